#!/usr/bin/python3
"""Pictures of the raft workshop and the message bottles (run through tasks_b.py).

Full-window pictures are drawn with y down; layer row y of these squeezed screens is drawing
row 768 - y (see tasks_b.py)."""

import random

from kit import *  # noqa: F401,F403  (palette and helpers)
import menus
from menus import W, H, TOP, BOTTOM, save, save_full, wide_picture, bottle
import raft

GLASS = "#7FC8A9"
ROPE = raft.ROPE
PAPER = "#FBF3DF"
METAL = "#B8C4CE"


def row(y):
    """The drawing row of a full-window picture where layer row y is."""
    return H - y


def bled_gradient(gid, stops, y0=TOP, y1=BOTTOM):
    """The whole bled picture filled with one vertical gradient that runs from row y0 to row y1."""
    return (linear_gradient(gid, stops, y1=y0, y2=y1, user_space=True) +
            rect(0, TOP, W, BOTTOM - TOP, "url(#%s)" % gid, outline=False))


def day_sky(gid, horizon):
    return [bled_gradient(gid, [(0, "#6FC0EE"), (1, "#CDEFFC")], TOP, horizon),
            circle(860, 110, 46, "#FFF3B0", outline="#F5D76E", sw=3),
            ellipse(300, 120, 80, 16, WHITE, outline=False, opacity=0.85),
            ellipse(350, 108, 44, 13, WHITE, outline=False, opacity=0.85),
            ellipse(640, 170, 60, 12, WHITE, outline=False, opacity=0.8)]


def calm_sea(gid, top, bottom):
    rnd = random.Random(gid)
    return [linear_gradient(gid, [(0, "#4FB3EA"), (1, SEA)], y1=top, y2=bottom, user_space=True),
            rect(0, top, W, bottom - top, "url(#%s)" % gid, outline=False),
            rect(0, top, W, 4, FOAM, outline=False, opacity=0.7),
            menus.wave_marks(rnd, 22, 0, top + 12, W, bottom - 10, opacity=0.3)]


def sand_ground(top_points, fill=SAND):
    """Sand from a wavy edge down past the bottom of the bleed."""
    pts = list(top_points) + [(W + 40, BOTTOM + 40), (-40, BOTTOM + 40)]
    return blob(pts, fill, outline=darker(fill, 0.8))


# ====================================================================== raft workshop

RAFT_AT = (683, row(423))     # where the raft stands
TRAY_AT = (195, row(660))     # where an offered part rests


def make_workshop_backgrounds():
    horizon = row(560)
    back = day_sky("rm_sky", horizon) + [menus.far_island(180, horizon, 200, 30, [0]),
                                         menus.far_island(560, horizon, 120, 20, [])]
    back += calm_sea("rm_sea", horizon, BOTTOM)
    save_full("IG_RM_BG1", *back)
    # the beach the raft is built on, with the wet edge towards the sea
    rnd = random.Random(37)
    shore = [(-40, row(470)), (200, row(488)), (420, row(478)), (640, row(500)), (860, row(486)), (1064, row(496))]
    mid = [sand_ground([(x, y - 14) for x, y in shore], WET_SAND), sand_ground(shore)]
    mid.append(ellipse(RAFT_AT[0], RAFT_AT[1] + 150, 330, 46, WET_SAND, outline=False, opacity=0.45))
    mid.append(menus.beach_details([(80, row(300), "shell"), (420, row(150), "star"), (960, row(120), "shell"),
                                    (360, row(380), "rock"), (120, row(40), "grass"), (600, row(-60), "shell"),
                                    (900, row(-110), "star")]))
    for _ in range(14):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(row(420), row(-140))
        mid.append(ellipse(x, y, rnd.uniform(3, 6), rnd.uniform(2, 3), darker(SAND, 0.85), outline=False,
                           opacity=0.6))
    save_full("IG_RM_BG2", *mid)
    save_full("IG_RM_BG3", *workshop_front())


def workshop_front():
    """A palm at the left holding the hanging shelf parts are offered on, and spare tools."""
    tx, ty = TRAY_AT
    shelf_y = ty + 40
    items = [menus.palm_trunk((60, row(-130)), (30, -60), (110, row(250)), 62, 36, rings=17),
             menus.frond((40, -40), 20, 360, 50, 50), menus.frond((40, -30), 70, 260, 40, 40),
             menus.frond((40, -40), 160, 200, 36, 40)]
    for x in (tx - 110, tx + 110):
        items.append(stroke("M%d %d L%d %d" % (x, TOP, x, shelf_y), darker(ROPE, 0.6), sw=6))
        items.append(stroke("M%d %d L%d %d" % (x, TOP, x, shelf_y), ROPE, sw=3))
    items.append(wood_board(tx - 130, shelf_y - 4, 260, 26, rx=8, planks=1, nails=False))
    # an axe and a coil of rope lying by the raft
    items += [line(300, row(60), 380, row(20), DARK_WOOD, sw=12), line(300, row(60), 380, row(20), TRUNK, sw=7),
              polygon([(288, row(46)), (312, row(84)), (328, row(60)), (306, row(44))], METAL),
              ellipse(470, row(30), 44, 18, ROPE, outline=darker(ROPE, 0.6)),
              ellipse(470, row(30), 28, 10, "none", outline=darker(ROPE, 0.6), sw=3),
              ellipse(470, row(30), 12, 4, "none", outline=darker(ROPE, 0.6), sw=3)]
    return items



def lying_log(w, h, ends=True):
    r = h / 2.0
    bark = menus.mix(TRUNK, WOOD, 0.4)
    out = [rect(4, 4, w - 8, h - 8, bark, rx=r - 4, outline=DARK_WOOD),
           line(24, h * 0.42, w - 40, h * 0.38, darker(bark, 0.78), sw=2.5, opacity=0.8),
           rect(18, 10, w - 50, 6, WHITE, rx=3, outline=False, opacity=0.22)]
    if ends:
        out += [ellipse(w - r, h / 2, r * 0.55, r - 5, lighter(WOOD, 0.45), outline=DARK_WOOD),
                ellipse(w - r, h / 2, r * 0.3, r * 0.5, "none", outline=darker(lighter(WOOD, 0.45), 0.75), sw=2)]
    return out


def make_parts():
    save("IG_RM_Option_1", 210, 60, *lying_log(210, 60))
    # the mast, lying in the shelf with its yard tied alongside
    pole = "#9A6431"
    save("IG_RM_Option_2", 230, 54,
         rect(4, 22, 222, 22, pole, rx=11, outline=DARK_WOOD),
         rect(20, 8, 170, 12, pole, rx=6, outline=DARK_WOOD),
         rect(14, 26, 190, 5, WHITE, rx=2.5, outline=False, opacity=0.25),
         *[line(x - 4, 4, x + 4, 48, ROPE, sw=4) for x in (60, 150)])
    # the sail, rolled up and tied
    save("IG_RM_Option_3", 200, 80,
         rect(6, 18, 188, 50, raft.SAIL, rx=25, outline=darker(raft.SAIL, 0.55)),
         path("M20 30 q40 -26 80 -8 q40 16 80 -6", "none", outline=darker(raft.SAIL, 0.75), sw=2.5),
         ellipse(176, 43, 14, 24, lighter(raft.SAIL, 0.3), outline=darker(raft.SAIL, 0.55)),
         path("M176 30 a8 13 0 1 0 1 0", "none", outline=darker(raft.SAIL, 0.75), sw=2),
         *[line(x, 14, x + 6, 72, darker(ROPE, 0.6), sw=6) for x in (56, 126)],
         *[line(x, 14, x + 6, 72, ROPE, sw=3) for x in (56, 126)])


def make_log_counter():
    # the stage count label ("16 Out of 16", size 35) is written over the middle of this plate
    w, h = 290, 72
    save("IG_RM_log_counter", w, h, panel(2, 2, w - 6, h - 10, frame=10, rx=20))


def make_raft_workshop():
    make_workshop_backgrounds()
    make_parts()
    make_log_counter()
    for stage in range(raft.STAGES + 1):
        raft.save_stage(stage)


# ====================================================================== message bottles

BOTTLE_AT = (270, row(386))
CARD_W, CARD_H = 170, 180


def notice_board():
    """The board the four message cards are pinned on (their tops at layer rows 340 to 543)."""
    x0, x1, y0, y1 = 400, 890, row(600), row(135)
    out = []
    for x in (x0 + 40, x1 - 40):
        out.append(rect(x - 14, y0 + 20, 28, row(-120) - y0, WOOD, rx=6, outline=DARK_WOOD))
    out.append(wood_board(x0, y0, x1 - x0, y1 - y0, rx=18, planks=5))
    out.append(rect(x0 + 22, y0 + 22, x1 - x0 - 44, y1 - y0 - 44, "#C79A5E", rx=10, outline=DARK_WOOD, sw=3))
    return out


def make_bottle_desk():
    horizon = row(600)
    items = day_sky("bv_sky", horizon) + calm_sea("bv_sea", horizon, row(470))
    items.append(sand_ground([(-40, row(480)), (240, row(470)), (520, row(490)), (800, row(476)), (1064, row(486))]))
    items.append(menus.beach_details([(60, row(120), "shell"), (340, row(20), "star"), (960, row(60), "grass"),
                                      (150, row(-80), "rock"), (700, row(-100), "shell")]))
    # the flat rock the bottle stands on
    bx, by = BOTTLE_AT[0], BOTTLE_AT[1] + 150
    items.append(blob([(bx - 140, by + 20), (bx - 120, by - 16), (bx, by - 26), (bx + 124, by - 14), (bx + 146, by + 22),
                       (bx, by + 40)], ROCK))
    items.append(highlight(bx - 40, by - 14, 50, 6, opacity=0.35))
    items += notice_board()
    save_full("IG_BV_BG", *items)


def big_bottle(w, h, message):
    """A bottle standing upright, cork beside it when empty, a rolled message inside when full."""
    cx = w / 2.0
    glass_dk = darker(GLASS, 0.55)
    body_top = h * 0.38
    out = [shadow(cx, h - 8, w * 0.4, 8),
           path(rounded_poly([(cx - 24, 30), (cx + 24, 30), (cx + 24, body_top - 20), (cx + w / 2 - 10, body_top + 30),
                              (cx + w / 2 - 10, h - 14), (cx - w / 2 + 10, h - 14), (cx - w / 2 + 10, body_top + 30),
                              (cx - 24, body_top - 20)], 18), GLASS, outline=glass_dk, fill_opacity=0.75),
           rect(cx - 28, 22, 56, 14, lighter(GLASS, 0.3), rx=6, outline=glass_dk)]
    if message:
        out += [rect(cx - 22, body_top + 40, 44, h - body_top - 80, PAPER, rx=16, outline=darker(PAPER, 0.6)),
                line(cx - 22, body_top + 70, cx + 22, body_top + 70, DANGER, sw=4),
                rect(cx - 20, 0, 40, 32, "#C9A26B", rx=6, outline=DARK_WOOD)]
    out.append(highlight(cx - w / 2 + 28, body_top + 80, 8, 50, opacity=0.5))
    return out


def make_bottles():
    w, h = 160, 300
    save("IG_BV_Bottle_1", w, h, *big_bottle(w, h, False))
    save("IG_BV_Bottle_2", w, h, *big_bottle(w, h, True))


def scroll(w, h):
    """A rolled message tied with red string."""
    return [rect(6, 10, w - 12, h - 20, PAPER, rx=(h - 20) / 2, outline=darker(PAPER, 0.6)),
            ellipse(w - 6 - (h - 20) / 2, h / 2, (h - 20) / 4, (h - 20) / 2 - 2, lighter(PAPER, 0.3),
                    outline=darker(PAPER, 0.6)),
            rect(w / 2 - 6, 6, 12, h - 12, DANGER, rx=4, outline=darker(DANGER)),
            highlight(w / 2 - 30, 20, 20, 4, opacity=0.6)]


def pinned_card(doodle):
    out = [rect(6, 12, CARD_W - 12, CARD_H - 18, BLACK, rx=8, outline=False, opacity=0.2),
           rect(4, 6, CARD_W - 12, CARD_H - 18, PAPER, rx=8, outline=darker(PAPER, 0.6))]
    out += doodle
    out.append(circle(CARD_W / 2 - 2, 18, 8, DANGER, outline=darker(DANGER)))
    out.append(circle(CARD_W / 2 - 4, 16, 2.5, WHITE, outline=False))
    return out


def make_message_cards():
    cx = CARD_W / 2 - 2
    sos = [label("SOS", cx, 80, 58, fill=DANGER, outline=False),
           stroke("M30 130 q50 -14 100 0", TEXT, sw=3), stroke("M40 148 q40 -8 80 0", TEXT, sw=3)]
    help_ = [label(words("HELP!"), cx, 62, 40, fill=TEXT, outline=False, fit=CARD_W - 40),
             path("M40 140 q44 -40 88 0 z", SAND, outline=darker(SAND, 0.6), sw=2.5),
             stroke("M84 122 q4 -24 -2 -40", TRUNK, sw=5),
             polygon([(62, 86), (84, 78), (106, 88), (84 + 2, 84)], LEAF, sw=2),
             stroke("M24 148 q16 -6 32 0 q16 6 32 0 q16 -6 32 0 q16 6 26 0", SEA, sw=3)]
    mapx = [path("M24 40 L64 32 L104 42 L144 34 L144 150 L104 158 L64 148 L24 156 Z", "#F6E3B4",
                 outline=darker("#F6E3B4", 0.6), sw=2.5),
            blob([(56, 110), (70, 80), (100, 72), (120, 96), (108, 126), (76, 130)], SAND,
                 outline=darker(SAND, 0.6), sw=2.5),
            stroke("M36 140 q14 -16 30 -6 q14 10 26 -4", DANGER, sw=2.5, stroke_dasharray="5 5"),
            line(82, 92, 98, 108, DANGER, sw=5), line(98, 92, 82, 108, DANGER, sw=5)]
    boat = [path("M40 120 L130 120 L116 142 L54 142 Z", WOOD, outline=DARK_WOOD, sw=2.5),
            line(84, 120, 84, 56, DARK_WOOD, sw=4),
            polygon([(88, 60), (126, 110), (88, 110)], WHITE, outline=darker(WHITE, 0.6), sw=2.5),
            stroke("M24 152 q16 -6 32 0 q16 6 32 0 q16 -6 32 0 q16 6 26 0", SEA, sw=3),
            label("?", 44, 76, 36, fill=TEXT, outline=False)]
    for n, doodle in enumerate((sos, help_, mapx, boat), start=1):
        save("IG_BV_Message_%d" % n, CARD_W, CARD_H, *pinned_card(doodle))
    save("IG_BV_massage", 140, 76, *scroll(140, 76))


# The throwing screen: the bottle lands near layer row 380 and bobs there between two water
# layers; each water picture repeats every 1024 points, as its strips are laid end to end.
BACK_WATER = row(430)
TOP_WATER = row(356)


def wrapped(rnd, n, y0, y1, draw):
    """n marks spread over one strip, each drawn again a strip to either side so the strips join
    without a seam; draw(x, y, k) gets the same k (0 to 1, its size) for every copy."""
    out = []
    for _ in range(n):
        x, y, k = rnd.uniform(0, W), rnd.uniform(y0, y1), rnd.random()
        for dx in (-W, 0, W):
            out.append(draw(x + dx, y, k))
    return "".join(out)


def crest(y, amp, period, fill, opacity=1.0, sw=4):
    """Water from a wavy top line down past the bleed; only the wave line is outlined, so strips
    laid end to end show no seam at their sides."""
    top = "M0 %d" % y
    for i in range(int(W / period)):
        top += " q%.1f %.1f %.1f 0" % (period / 2, -amp * (2 if i % 2 else 1.4), period)
    body = path(top + " L%d %d L0 %d Z" % (W, BOTTOM + 20, BOTTOM + 20), fill, outline=False, opacity=opacity)
    return body + stroke(top, lighter(SEA, 0.5), sw=sw, opacity=opacity)


def make_throwing_sea():
    save_full("IG_BV_Sky_BG", *(day_sky("bt_sky", BACK_WATER) +
                                [menus.far_island(760, BACK_WATER + 2, 200, 30, [10]),
                                 rect(0, BACK_WATER, W, BOTTOM - BACK_WATER, SEA, outline=False)]))
    rnd = random.Random(38)

    def wave(x, y, k):
        s = 14 + 16 * k
        return stroke("M%.1f %.1f q%.1f %.1f %.1f 0 q%.1f %.1f %.1f 0" % (x, y, s / 2, -s / 3, s, s / 2, s / 3, s),
                      FOAM, sw=3, opacity=0.35)
    save_full("IG_BV_Water_Back",
              crest(BACK_WATER, 7, 64, "#3FA3DD"),
              wrapped(rnd, 30, BACK_WATER + 20, BOTTOM - 10, wave))
    save_full("IG_BV_Water_Top",
              linear_gradient("bt_front", [(0, SEA), (1, DEEP_SEA)], y1=TOP_WATER, y2=BOTTOM, user_space=True),
              crest(TOP_WATER, 12, 128, "url(#bt_front)", sw=5),
              wrapped(rnd, 26, TOP_WATER + 30, BOTTOM - 10, wave),
              wrapped(rnd, 8, TOP_WATER + 60, BOTTOM - 40,
                      lambda x, y, k: ellipse(x, y, 40 + 60 * k, 8 + 8 * k, lighter(SEA, 0.25),
                                           outline=False, opacity=0.3)))


def make_thrown_bottle():
    # shown at 0.8 of its width (button-scaled), so drawn wider to look right; the bottle lies
    # tilted, as it floats, and spins about the picture's middle in the throw
    nw, h = 104, 132
    wide_picture("IG_BT_bottle", nw, h, bottle(nw / 2 + 4, h / 2 + 6, 1.45))


def make_bottle_screens():
    make_bottle_desk()
    make_bottles()
    make_message_cards()
    make_throwing_sea()
    make_thrown_bottle()


def main():
    make_raft_workshop()
    make_bottle_screens()
