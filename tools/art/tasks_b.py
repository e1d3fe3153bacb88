#!/usr/bin/python3
"""Pictures of the spear-fishing screen and the cloud-hopping game; tasks_b_shore.py has the raft
workshop and the message bottles.

Run: /usr/bin/python3 tools/art/tasks_b.py  (writes assets/pictures/*.svg)

These screens squeeze their layer to 0.88 of its height and raise it 46 points, like the menus:
a layer row y shows at window row 430 + (y - 384) * 0.88, so layer row 768 is the window's top
and rows down to about -105 show at its bottom.  In a full-window picture (drawn with y down)
layer row y is drawing row 768 - y; its bleed rows below the drawing are on screen, those above
are not."""

import random

from kit import *  # noqa: F401,F403  (palette and helpers)
import jack
import menus
from menus import W, TOP, BOTTOM, save, save_full, fish_drawing, panda_paw, spear
import raft
import tasks_b_shore
from tasks_b_shore import row, bled_gradient

CLOUD = "#FFFFFF"
STONE = "#9AA5B1"
MOSS = "#7DBB5A"
PANDA_FUR = "#2B2B2B"
PAD = "#F2A7B5"
METAL = tasks_b_shore.METAL
ROPE = raft.ROPE


def bubbles(rnd, n, x0, y0, x1, y1):
    out = []
    for _ in range(n):
        x, y, r = rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(3, 9)
        out.append(circle(x, y, r, FOAM, outline=lighter(SEA, 0.5), sw=1.5, fill_opacity=0.25))
        out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.3, WHITE, outline=False, opacity=0.7))
    return "".join(out)


def seaweed(x, base, height, sway, fill=MOSS, width=22):
    pts = ribbon((x, base), (x + sway, base - height * 0.55), (x - sway * 0.4, base - height),
                 lambda t: width * (1 - t * 0.75), None, steps=18)
    return path(poly_path(pts), fill, outline=darker(fill, 0.65))


def cloud_puff(cx, cy, w, h, fill=CLOUD, opacity=1.0, outline=True):
    """A flat-bottomed cartoon cloud of humps."""
    pts = [(cx - w / 2, cy + h * 0.3), (cx - w * 0.42, cy - h * 0.05), (cx - w * 0.28, cy - h * 0.32),
           (cx - w * 0.1, cy - h * 0.5), (cx + w * 0.12, cy - h * 0.42), (cx + w * 0.3, cy - h * 0.22),
           (cx + w * 0.46, cy + h * 0.02), (cx + w / 2, cy + h * 0.3), (cx, cy + h * 0.42)]
    paint = mix(fill, SEA, 0.35) if outline else False
    return blob(pts, fill, outline=paint, opacity=opacity)


# ====================================================================== spear fishing

SURFACE = row(490)   # the water line, just above the top lane (layer 400) of fish


def fishing_sky():
    return [bled_gradient("fv_sky", [(0, "#7CC8F0"), (1, "#CDEFFC")], TOP, SURFACE),
            menus.far_island(820, SURFACE, 240, 40, [-40, 30]),
            menus.far_island(140, SURFACE, 130, 22, [0]),
            cloud_puff(330, 150, 170, 46, opacity=0.9, outline=False),
            cloud_puff(640, 110, 120, 34, opacity=0.85, outline=False),
            circle(930, 120, 40, "#FFF3B0", outline="#F5D76E", sw=3)]


def fishing_sea():
    rnd = random.Random(302)
    items = [linear_gradient("fv_sea", [(0, "#4FB3EA"), (0.45, SEA), (1, DEEP_SEA)],
                             y1=SURFACE, y2=BOTTOM, user_space=True),
             rect(0, SURFACE, W, BOTTOM - SURFACE, "url(#fv_sea)", outline=False)]
    # light falling through the surface, fanned and of uneven widths so it never reads as bands
    for x, w, lean in ((120, 60, 90), (300, 34, 120), (470, 80, 150), (700, 44, 170), (860, 70, 210)):
        items.append(polygon([(x, SURFACE), (x + w, SURFACE), (x + w + lean + 60, BOTTOM - 120),
                              (x + lean, BOTTOM - 120)], WHITE, outline=False, opacity=0.07))
    items.append(menus.wave_marks(rnd, 26, 0, SURFACE + 30, W, BOTTOM - 160, color=FOAM, opacity=0.18))
    items.append(bubbles(rnd, 14, 20, SURFACE + 40, W - 20, BOTTOM - 140))
    # the sea floor, its sand running down the bleed
    floor = [(-20, 830), (160, 812), (360, 826), (560, 808), (760, 822), (1044, 806), (1044, BOTTOM + 20),
             (-20, BOTTOM + 20)]
    items.append(blob([(x, y) for x, y in floor], mix(SAND, SEA, 0.35), outline=mix(WET_SAND, SEA, 0.45)))
    for x, h, s in ((60, 210, 26), (230, 150, -20), (400, 120, 18), (610, 170, -24), (900, 190, 22)):
        items.append(seaweed(x, 840, h, s, mix(MOSS, SEA, 0.35)))
    for x, y in ((300, 860), (520, 880), (780, 850)):
        items.append(blob([(x - 40, y + 14), (x - 30, y - 16), (x + 6, y - 26), (x + 36, y - 8), (x + 42, y + 14)],
                          mix(ROCK, SEA, 0.3)))
    # the foam line of the surface
    d = "M-10 %d" % SURFACE
    for i in range(22):
        d += " q%d %d %d 0" % (25, -8 if i % 3 else -12, 50)
    items.append(stroke(d, FOAM, sw=6, opacity=0.9))
    return items


def fishing_overhang():
    """Palm leaves reaching in over the top corners, where the spear hangs from."""
    return [menus.frond((-30, -30), 40, 300, 44, 60), menus.frond((-30, -10), 70, 200, 36, 40),
            menus.frond((W + 30, -30), 140, 300, 44, 60), menus.frond((W + 30, -10), 110, 210, 36, 40)]


def make_fishing_backgrounds():
    save_full("IG_FV_bg_1", *(fishing_sky() + fishing_sea() + fishing_overhang()))
    # Drawn over the fish: coral and weed at the bottom corners the fish pass behind, and the
    # ledge the tool buttons (layer row 145) stand on. The left rock rises high enough to cover
    # the small mark the game keeps at the layer's bottom-left corner (layer rows -32 to 32).
    front = [seaweed(30, BOTTOM + 10, 470, 30, width=34), seaweed(80, BOTTOM + 10, 330, -22, width=28),
             seaweed(990, BOTTOM + 10, 430, -30, width=34),
             blob([(-20, 716), (44, 700), (100, 728), (170, 786), (230, 850), (250, BOTTOM + 20),
                   (-20, BOTTOM + 20)], ROCK),
             highlight(50, 722, 34, 8, opacity=0.3),
             blob([(640, BOTTOM + 20), (660, 700), (740, 668), (880, 662), (1000, 672), (1044, 700),
                   (1044, BOTTOM + 20)], mix(ROCK, SAND, 0.3)),
             highlight(800, 682, 110, 8, opacity=0.3)]
    for x, y, c in ((180, 800, "#F08A5D"), (700, 700, "#E86A92"), (960, 690, "#F5A623")):
        front.append(coral(x, y, c))
    front.append(polygon(star(140, 880, 20, 9), "#F08A5D", sw=2.5))
    save_full("IG_FV_bg_2", *front)


def coral(x, base, fill):
    out = []
    for dx, h, lean in ((-22, 70, -18), (0, 96, 4), (22, 62, 20)):
        pts = ribbon((x + dx, base), (x + dx + lean * 0.3, base - h * 0.6), (x + dx + lean, base - h),
                     lambda t: 16 * (1 - t * 0.5), None, steps=10)
        out.append(path(poly_path(pts), fill, outline=darker(fill, 0.65)))
        out.append(circle(x + dx + lean, base - h, 8, lighter(fill, 0.2), outline=darker(fill, 0.65)))
    return "".join(out)


# Two more kinds join the five of the menu sea: small fish that weigh little.
menus.FISH[6] = ((150, 86), "#8E7CC3", "#E2DAF5", "#5E4A9A", "dots")    # violet dottyback
menus.FISH[7] = ((124, 76), "#2FB8B0", "#C8F2EE", "#1D7F7A", "band")    # teal chromis


def make_small_fish():
    for kind in (6, 7):
        for frame, wag in enumerate((0.0, 1.0, 0.0, -1.0), start=1):
            fw, fh, d = fish_drawing(kind, wag)
            save("IG_MS_fish_%d_%d" % (kind, frame), fw, fh, d)
        fw, fh, d = fish_drawing(kind, 0.0, dead=True)
        save("IG_MS_fish_%d_dead" % kind, fw, fh, d)


# The spears hang from a pivot 80 % up the picture and point down.  A caught fish is shown
# 50 rows (first kind) or 0 rows (second kind) above the bottom, so each tip ends inside it.
SPEAR_H = 400
SPEAR_PIVOT = SPEAR_H * 0.2


def spear_shaft(cx, y0, y1):
    """The wooden shaft with a cord from the top down to the pivot it swings on."""
    return [line(cx, y0, cx, y1, DARK_WOOD, sw=14), line(cx, y0, cx, y1, TRUNK, sw=8),
            line(cx - 2, y0 + 20, cx - 2, y1 - 20, WHITE, sw=2, opacity=0.25),
            stroke("M%.1f 0 L%.1f %.1f" % (cx, cx, SPEAR_PIVOT), darker(ROPE, 0.6), sw=6),
            stroke("M%.1f 0 L%.1f %.1f" % (cx, cx, SPEAR_PIVOT), ROPE, sw=3),
            circle(cx, SPEAR_PIVOT, 9, ROPE, outline=darker(ROPE, 0.6))]


def binding(cx, y, half):
    out = []
    for k in (0, 7, 14):
        out.append(line(cx - half, y + k, cx + half, y + k + 5, darker(ROPE, 0.6), sw=6))
        out.append(line(cx - half, y + k, cx + half, y + k + 5, ROPE, sw=3))
    return out


def stone_head(cx):
    """The first spear's chipped stone point, as on its shop card."""
    pts = [(cx, SPEAR_H - 3), (cx + 20, SPEAR_H - 62), (cx + 11, SPEAR_H - 96), (cx - 11, SPEAR_H - 96),
           (cx - 20, SPEAR_H - 62)]
    return [polygon(pts, ROCK), line(cx, SPEAR_H - 20, cx, SPEAR_H - 84, darker(ROCK, 0.75), sw=2.5),
            highlight(cx - 8, SPEAR_H - 66, 4, 18, opacity=0.45)] + binding(cx, SPEAR_H - 108, 11)


def trident_head(cx):
    """The second spear's three barbed metal prongs."""
    bar = SPEAR_H - 84
    out = [line(cx - 34, bar, cx + 34, bar, darker(METAL), sw=9), line(cx - 34, bar, cx + 34, bar, METAL, sw=5)]
    for dx in (-32, 0, 32):
        x = cx + dx
        out += [line(x, bar, x, SPEAR_H - 22, darker(METAL), sw=8), line(x, bar, x, SPEAR_H - 22, METAL, sw=4),
                polygon([(x - 9, SPEAR_H - 26), (x, SPEAR_H - 2), (x + 9, SPEAR_H - 26), (x, SPEAR_H - 20)], METAL,
                        outline=darker(METAL), sw=2.5)]
    return out + binding(cx, bar - 30, 10)


def make_spears():
    for name, width, head in (("IG_FV_spear_1", 60, stone_head), ("IG_FV_spear_2", 92, trident_head)):
        cx = width / 2.0
        save(name, width, SPEAR_H, *(spear_shaft(cx, 10, SPEAR_H - 80) + head(cx)))


# The panda's arm reaches down from above the window; its grip point is 10 % up the picture,
# and a held fish is drawn 50 rows above the bottom, just under the grip.
HAND_W, HAND_H = 170, 600
GRIP = HAND_H * 0.9


def panda_arm():
    """A furry black arm, a little thicker towards the paw; its edge is tufted, not smooth."""
    cx = HAND_W / 2
    arm = ribbon((cx + 6, -20), (cx - 8, GRIP * 0.5), (cx, GRIP - 40), 78, 98, steps=40, jag=0.07)
    return [path(poly_path(arm), PANDA_FUR, outline=BLACK),
            path(poly_path(ribbon((cx - 22, 30), (cx - 34, GRIP * 0.5), (cx - 26, GRIP - 110), 12, 8)), WHITE,
                 outline=False, opacity=0.14)]


def paw_open():
    """The paw spread wide, pads to us, reaching for a fish."""
    cx, cy = HAND_W / 2, GRIP - 14
    out = [ellipse(cx, cy, 54, 44, PANDA_FUR, outline=BLACK)]
    for dx, dy in ((-50, 24), (-22, 46), (14, 48), (44, 28)):
        out.append(ellipse(cx + dx, cy + dy, 15, 17, PANDA_FUR, outline=BLACK))
        out.append(ellipse(cx + dx, cy + dy + 3, 8, 9, PAD, outline=False))
    out.append(ellipse(cx, cy + 4, 26, 20, PAD, outline=darker(PAD, 0.7), sw=2))
    out.append(highlight(cx - 24, cy - 20, 14, 6, opacity=0.3, angle=-30))
    return out


def paw_closed_front():
    """The fingers curled round the fish, in front of it."""
    cx, cy = HAND_W / 2, GRIP + 6
    out = [ellipse(cx, cy - 30, 50, 34, PANDA_FUR, outline=BLACK)]
    for dx in (-33, -11, 11, 33):
        out.append(ellipse(cx + dx, cy + 8, 13, 20, PANDA_FUR, outline=BLACK))
        out.append(ellipse(cx + dx, cy + 18, 7, 6, PAD, outline=False))
    out.append(highlight(cx - 22, cy - 44, 14, 5, opacity=0.3, angle=-25))
    return out


def paw_closed_back():
    """The palm and thumb behind the fish; only what the fish does not cover shows."""
    cx, cy = HAND_W / 2, GRIP + 10
    return [ellipse(cx, cy, 62, 40, darker(PANDA_FUR, 0.8), outline=BLACK),
            ellipse(cx + 60, cy - 6, 16, 22, darker(PANDA_FUR, 0.8), outline=BLACK),
            ellipse(cx - 60, cy - 4, 14, 20, darker(PANDA_FUR, 0.8), outline=BLACK)]


def make_panda_hands():
    save("IG_FV_Panda_Hand_1", HAND_W, HAND_H, *(panda_arm() + paw_open()))
    save("IG_FV_Panda_Hand_2", HAND_W, HAND_H, *(panda_arm() + paw_closed_front()))
    save("IG_FV_Panda_Hand_3", HAND_W, HAND_H, *paw_closed_back())


# The tool buttons stand 116 points apart; each count label sits at the top left of its button,
# 40 (panda) or 35 (spears) left of the middle and 25 above it, on a badge drawn there.
TOOL = 110


def tool_button(icon):
    r = 46
    cx, cy = TOOL / 2 + 2, TOOL / 2 + 4
    return [round_button(cx, cy, r, "#4FB3EA"), icon,
            circle(18, 30, 17, PANEL, outline=DARK_WOOD, sw=3)]


def make_tool_buttons():
    save("IG_FV_Btn_panda", TOOL, TOOL, *tool_button(panda_paw(59, 62, 0.85)))
    save("IG_FV_Btn_spear", TOOL, TOOL, *tool_button(spear(28, 90, 72, 44, "stone")))
    save("IG_FV_Btn_spear2", TOOL, TOOL, *tool_button(spear(30, 90, 68, 50, "trident")))


def make_fishing():
    make_fishing_backgrounds()
    make_small_fish()
    make_spears()
    make_panda_hands()
    make_tool_buttons()


# ====================================================================== cloud hopping

# Clouds and stones are one size, so a bonus placed on a cloud's top edge sits right on either.
# The tower's clouds are 182 apart in a row; a 150-wide cloud and the 100-wide hopper overlap
# only the cloud they land on (the hopper drifts at most 40 from a stone's middle, and stands
# at least 142 from the next one).  The hopper's feet are 8 above a stone's middle: the stone's
# top is drawn there.
CLOUD_W, CLOUD_H = 150, 80
STONE_TOP = CLOUD_H / 2 - 8


def hump_cloud():
    """Round humps on a flat base, drawn edge colour first so only the outside is outlined."""
    humps = [(30, 52, 20), (56, 38, 26), (92, 34, 28), (122, 50, 20)]
    edge = mix(CLOUD, SEA, 0.45)
    base = (10, 44, CLOUD_W - 20, 28)
    out = [rect(base[0] - 3, base[1] - 3, base[2] + 6, base[3] + 6, edge, rx=17, outline=False)]
    out += [circle(x, y, r + 3, edge, outline=False) for x, y, r in humps]
    out.append(rect(*base, CLOUD, rx=14, outline=False))
    out += [circle(x, y, r, CLOUD, outline=False) for x, y, r in humps]
    out.append(rect(base[0] + 10, base[1] + base[3] - 8, base[2] - 20, 5, mix(CLOUD, SKY, 0.6), rx=2.5,
                    outline=False))
    return out


def make_cloud_and_stone():
    save("IG_MG_2_Cloud", CLOUD_W, CLOUD_H, *hump_cloud(),
         highlight(52, 30, 18, 6, opacity=0.7), highlight(92, 24, 12, 5, opacity=0.6))
    top, x0, x1 = STONE_TOP, 8, CLOUD_W - 8
    rock = [(x0, top + 6), (x0 + 18, top - 2), (75, top - 5), (x1 - 16, top - 2), (x1, top + 6),
            (x1 - 12, top + 26), (100, CLOUD_H - 4), (52, CLOUD_H - 6), (x0 + 12, top + 24)]
    save("IG_MG_2_Stone", CLOUD_W, CLOUD_H,
         cloud_puff(75, 58, 150, 40, fill=lighter(SKY, 0.5), opacity=0.8, outline=False),
         blob(rock, STONE),
         path("M%d %.1f Q75 %.1f %d %.1f" % (x0 + 8, top + 4, top - 10, x1 - 8, top + 4), MOSS,
              outline=darker(MOSS, 0.65), sw=2.5),
         line(50, top + 22, 64, top + 34, darker(STONE, 0.7), sw=2.5),
         highlight(48, top + 12, 20, 5, opacity=0.35))


def clock_face(cx, cy, r):
    return "".join([
        rect(cx - 6, cy - r - 8, 12, 8, DANGER, rx=3, outline=darker(DANGER)),
        circle(cx, cy, r, DANGER, sw=3),
        circle(cx, cy, r * 0.76, WHITE, outline=darker(DANGER, 0.7), sw=2),
        line(cx, cy, cx, cy - r * 0.55, TEXT, sw=3), line(cx, cy, cx + r * 0.4, cy + r * 0.1, TEXT, sw=3),
        circle(cx, cy, 2.5, TEXT, outline=False),
        highlight(cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.14, opacity=0.6, angle=-35),
    ])


def make_bonuses():
    save("IG_MG_2_Earn_Obj_1", 60, 60, coin(30, 30, 26))
    save("IG_MG_2_Earn_Obj_2", 60, 60, clock_face(30, 34, 24))
    save("IG_MG_2_Time", 48, 48, clock_face(24, 27, 19))


# The time bar: its clock sits at (19, 23) from the lower left, on the frame's left end, and the
# bar's picture is laid on the middle of the frame's, so both are centred on x 160.
BAR_W, BAR_H = 320, 48
TROUGH = (36, 284, 12, 36)     # x0, x1, y0, y1


def make_time_bar():
    x0, x1, y0, y1 = TROUGH
    save("IG_MG_2_ProgresBG", BAR_W, BAR_H,
         rect(14, y0 - 7, BAR_W - 28, y1 - y0 + 14, DARK_WOOD, rx=(y1 - y0 + 14) / 2, outline=darker(DARK_WOOD, 0.6)),
         rect(x0, y0, x1 - x0, y1 - y0, darker(DARK_WOOD, 0.7), rx=(y1 - y0) / 2, outline=False))
    bw = x1 - x0
    save("IG_MG_2_Progres", bw, BAR_H,
         rect(2, y0 + 2, bw - 4, y1 - y0 - 4, "#6BCB4F", rx=(y1 - y0 - 4) / 2, outline=darker("#6BCB4F", 0.6)),
         rect(12, y0 + 5, bw - 26, 5, WHITE, rx=2.5, outline=False, opacity=0.45))


def make_hop_sky():
    rnd = random.Random(306)
    items = [bled_gradient("mg_sky", [(0, "#5FB4EC"), (0.7, "#BFE8FA"), (1, "#E8F8FF")])]
    items.append(circle(880, 130, 54, "#FFF3B0", outline="#F5D76E", sw=3))
    for _ in range(9):
        x, y = rnd.uniform(0, W), rnd.uniform(60, 700)
        items.append(cloud_puff(x, y, rnd.uniform(120, 240), rnd.uniform(34, 60), opacity=0.35, outline=False))
    # far below: the sea and the island the hopper started from
    sea_top = 790
    items += [rect(0, sea_top, W, BOTTOM - sea_top, mix(SEA, SKY, 0.3), outline=False),
              menus.far_island(500, sea_top + 4, 380, 50, [-80, 40, 120]),
              rect(0, sea_top, W, 4, FOAM, outline=False, opacity=0.7)]
    save_full("IG_MG_2_BG", *items)


# The hopper stands with his soles on the picture's bottom edge (its anchor) and his head in the
# same place in every frame, so the blink picture laid over the middle fits all three; he faces
# right and is mirrored for a hop to the left.
HOPPER_W, HOPPER_H = 100, 160
HOPPER_LOOK = 3
HOPPER_HEAD = jack.at_feet(HOPPER_W / 2, HOPPER_H - 1)
ARMS_BACK = ([(-20, 32), (-30, 46), (-38, 58)], [(20, 32), (10, 48), (2, 62)])
LEGS_CROUCH = ([(-6, 84), (4, 96), (-8, 104)], [(4, 84), (16, 94), (6, 104)])
LEGS_TUCKED = ([(-6, 84), (8, 90), (-2, 98)], [(4, 84), (20, 86), (12, 96)])


def hopper(arms, legs, **face):
    x, y = HOPPER_HEAD
    return jack.jack(x, y, arms=arms, legs=legs, torn=True, look=HOPPER_LOOK, **face)


def make_hopper():
    save("IG_MG_2_Char_1", HOPPER_W, HOPPER_H, hopper(jack.ARMS_DOWN, True))
    save("IG_MG_2_Char_2", HOPPER_W, HOPPER_H, hopper(ARMS_BACK, LEGS_CROUCH, brows="firm", mouth="line"))
    save("IG_MG_2_Char_3", HOPPER_W, HOPPER_H, hopper(jack.ARMS_UP, LEGS_TUCKED, mouth="grin"))
    jack.blink_picture(HOPPER_W, HOPPER_H, HOPPER_W / 2, 1.0, look=HOPPER_LOOK).save("IG_MG_2_Char_1EB")


def make_hop_game():
    make_hop_sky()
    make_hopper()
    make_cloud_and_stone()
    make_bonuses()
    make_time_bar()


# ====================================================================== message panel

# The plain panel the fishing miss, the hop game's instructions and the sent bottle write their
# words on: a 400-wide text centred at x 251 fits inside its frame, and the instructions' close
# button at (450, 484) from the lower left sits on its top right corner.
MESSAGE_W, MESSAGE_H = 502, 520


def make_message_panel():
    top = MESSAGE_H - 484
    save("PA_IS_popup", MESSAGE_W, MESSAGE_H,
         panel(0, top, MESSAGE_W - 4, MESSAGE_H - top - 8),
         menus.frond((14, top + 10), -6, 120, 24, 8), menus.frond((14, top + 10), 70, 74, 20, 4),
         nail(MESSAGE_W - 42, top + 30), nail(38, MESSAGE_H - 46), nail(MESSAGE_W - 42, MESSAGE_H - 46))


def main():
    make_message_panel()
    make_fishing()
    make_hop_game()
    tasks_b_shore.main()


if __name__ == "__main__":
    make_in_every_language(main)
