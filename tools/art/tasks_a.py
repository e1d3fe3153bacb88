#!/usr/bin/python3
"""Pictures of the log collection, fire keeping, water collection and rest screens.

Run: /usr/bin/python3 tools/art/tasks_a.py  (writes assets/pictures/*.svg)

Sizes follow how the screens place and scale each picture:
- Every task screen squeezes its layer to 0.88 of its height and raises it 46 points, so the
  window shows the rows 0 to 873 of a full-window drawing: they carry BLEED rows of scene above
  and below the 1024 x 768 drawing.
- Button-scaled pictures (the log screen's buttons and logs) are shown at 0.8 of their width and
  are drawn BTN_WIDE times wider, like the menus' buttons.
- The water screen squeezes its layer to 0.78 of its width and moves it 113 points right; its
  background is widened back by 1.285, so it is drawn WATER_BG_W wide to reach the window's left
  edge (its own x is then the window's x), and the coconuts are drawn 1 / 0.78 times wider.
"""

import math
import random

from kit import *  # noqa: F401,F403  (palette and helpers)
import jack
from menus import (BLEED, BTN_WIDE, BOTTOM, GREY, H, TOP, W, beach_details, fish_drawing, frond, glints,
                   icon_cross, palm_crown, palm_trunk, save, save_full, wave_marks, wide_picture)

SHARK = "#6F8796"          # the fin colour the popups' shark badge uses
SHARK_BELLY = "#DCE6EC"
SHALLOW = "#3FA7DD"
COCO = "#7A4A22"          # the palms' coconuts
COCO_FLESH = "#FBF6EA"
FRESH_WATER = "#63C3F0"
STONE = ROCK
ASH = "#8A8580"
EMBER = "#E2431B"


# The task screens squeeze their layer to SQUEEZE of its height about its middle and raise it RAISE
# points, so the top row of a full-window drawing is the window's top and the window's middle is
# the drawing's row WINDOW_MID_ROW.
SQUEEZE, RAISE = 0.88, 46
WINDOW_MID_ROW = H / 2.0 + RAISE / SQUEEZE


def sand_grains(rnd, n, x0, y0, x1, y1):
    return "".join(circle(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(1.5, 3), WET_SAND, outline=False,
                          opacity=0.7) for _ in range(n))


def pebble(x, y, r, fill=STONE):
    """A rounded stone of radius about r, flat side down, lit from the upper left."""
    return (blob([(x - r, y + r * 0.4), (x - r * 0.7, y - r * 0.5), (x + r * 0.15, y - r * 0.68),
                  (x + r, y - r * 0.08), (x + r * 0.85, y + r * 0.42)], fill) +
            highlight(x - r * 0.28, y - r * 0.3, r * 0.35, r * 0.15, opacity=0.4))


# ====================================================================== log collection

LC_SHORE = 700            # rows below this are beach: the buttons stand on it


def lc_sea():
    rnd = random.Random(31)
    glint = dict(rx=(30, 90), ry=(6, 14), color=lighter(SEA, 0.3), opacity=0.3)
    shore = [(-20, LC_SHORE + 8), (140, LC_SHORE - 6), (330, LC_SHORE + 10), (520, LC_SHORE - 4),
             (720, LC_SHORE + 12), (890, LC_SHORE - 2), (1044, LC_SHORE + 6), (1044, BOTTOM + 40),
             (-20, BOTTOM + 40)]
    items = [linear_gradient("lc_sea", [(0, DEEP_SEA), (0.55, SEA), (1, SHALLOW)], y1=TOP, y2=LC_SHORE,
                             user_space=True),
             rect(0, TOP, W, LC_SHORE - TOP + 40, "url(#lc_sea)", outline=False)]
    # dark patches of deep water and pale sand showing through the shallows
    for _ in range(7):
        items.append(ellipse(rnd.uniform(60, 960), rnd.uniform(TOP + 40, 300), rnd.uniform(80, 160),
                             rnd.uniform(30, 60), DEEP_SEA, outline=False, opacity=0.25))
    for _ in range(6):
        items.append(ellipse(rnd.uniform(60, 960), rnd.uniform(560, 670), rnd.uniform(70, 140),
                             rnd.uniform(16, 30), SAND, outline=False, opacity=0.16))
    items += [glints(rnd, 30, 0, TOP + 20, W, LC_SHORE - 30, **glint),
              wave_marks(rnd, 90, 0, TOP + 20, W, LC_SHORE - 20, size=(12, 28))]
    # the beach the player stands on, with its wet edge and foam
    for dy, fill, outline, opacity in ((-14, FOAM, False, 0.8), (-6, WET_SAND, False, 1),
                                       (0, SAND, darker(SAND, 0.8), 1)):
        pts = [(x, y + dy if y < H else y) for x, y in shore]
        items.append(blob(pts, fill, outline, opacity=opacity))
    items.append(lc_beach_details(rnd))
    return items


def lc_beach_details(rnd):
    shells = [(x, y, "shell") for x, y in ((70, 760), (300, 800), (610, 770), (840, 820), (460, 880), (980, 770),
                                           (150, 880))]
    stars = [(x, y, "star") for x, y in ((250, 740), (720, 860), (930, 900))]
    return beach_details(shells + stars) + sand_grains(rnd, 40, 0, LC_SHORE + 30, W, BOTTOM - 10)


def make_lc_bg():
    save_full("IG_LC_bg", *lc_sea())


def square_button(x, y, w, h, fill):
    """A rounded-square button face with a darker lip below."""
    lip = h * 0.1
    return "".join([
        rect(x, y + lip, w, h - lip, darker(fill, 0.7), rx=18, outline=darker(fill, 0.45), sw=OUTLINE),
        rect(x, y, w, h - lip, fill, rx=18, outline=darker(fill, 0.55), sw=OUTLINE),
        rect(x + 7, y + 7, w - 14, h - lip - 14, lighter(fill, 0.12), rx=13, outline=False),
        rect(x + 14, y + 9, w - 28, 9, WHITE, rx=4.5, outline=False, opacity=0.4),
    ])


def count_tag(cx, cy, w, h):
    """The cream plate the screen writes a count on."""
    return rect(cx - w / 2, cy - h / 2, w, h, PANEL, rx=h / 2, outline=DARK_WOOD, sw=2.5)


# The buttons are 96 x 104 as seen; the screen writes the fish stock 20 points and the spear count
# 35 points left of the picture's centre, 25 above it (in the picture's own, widened units).
LC_BTN_W, LC_BTN_H = 96, 104


def tag_centre(left_of_centre):
    return (LC_BTN_W / 2.0 - left_of_centre / BTN_WIDE, LC_BTN_H / 2.0 - 25)


def spear(x0, y0, x1, y1, shaft=TRUNK):
    """A wooden spear with a stone head pointing from (x0, y0) to (x1, y1)."""
    ln = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / ln, (y1 - y0) / ln
    nx, ny = -uy, ux
    bx, by = x1 - ux * 22, y1 - uy * 22
    head = [(x1, y1), (bx + nx * 9, by + ny * 9), (bx + ux * 5, by + uy * 5), (bx - nx * 9, by - ny * 9)]
    return "".join([
        line(x0, y0, bx + ux * 4, by + uy * 4, darker(shaft, 0.6), sw=8),
        line(x0, y0, bx + ux * 4, by + uy * 4, shaft, sw=4.5),
        polygon(head, STONE, outline=darker(STONE, 0.55), sw=2.5),
        line(bx - ux * 2 + nx * 5, by - uy * 2 + ny * 5, bx - ux * 2 - nx * 5, by - uy * 2 - ny * 5, "#C9A26B", sw=3),
    ])


def make_lc_buttons():
    w, h = LC_BTN_W, LC_BTN_H
    fx, fy = tag_centre(20)
    _, _, fish = fish_drawing(1)
    fish_btn = [square_button(2, 4, w - 4, h - 6, SEA),
                group(fish, "translate(%.1f %.1f) scale(0.34)" % (w * 0.24, h * 0.46)),
                count_tag(fx, fy, 44, 24)]
    wide_picture("IG_LC_Btn_fish", w, h, fish_btn)
    sx, sy = tag_centre(35)
    spear_btn = [square_button(2, 4, w - 4, h - 6, WOOD),
                 spear(w * 0.3, h * 0.8, w * 0.82, h * 0.3),
                 count_tag(sx + 2, sy, 30, 24)]
    wide_picture("IG_LC_Btn_spear", w, h, spear_btn)
    close_btn = [square_button(2, 4, w - 4, h - 6, DANGER), icon_cross(w / 2, h / 2 - 4, 1.1)]
    wide_picture("IG_LC_Btn_Clcose", w, h, close_btn)


def floating_log(w, h, x=0, y=0):
    """A driftwood log seen from above, lying across the picture, with the water lapping at it."""
    cy = y + h / 2.0
    r = h * 0.32
    out = [ellipse(x + w / 2, cy + 4, w * 0.5 - 4, h * 0.42, FOAM, outline=False, opacity=0.55),
           rect(x + 10, cy - r, w - 28, 2 * r, WOOD, rx=r, outline=DARK_WOOD),
           stroke("M%.1f %.1f q%.1f -5 %.1f 0 t%.1f 0" % (x + 22, cy - r * 0.3, w * 0.15, w * 0.3, w * 0.3),
                  DARK_WOOD, sw=2, opacity=0.6),
           stroke("M%.1f %.1f q%.1f 4 %.1f 0" % (x + 30, cy + r * 0.45, w * 0.2, w * 0.4), DARK_WOOD, sw=2,
                  opacity=0.6),
           # a stub of a branch and the cut end
           polygon([(x + w * 0.42, cy - r + 2), (x + w * 0.47, cy - r - 9), (x + w * 0.53, cy - r - 7),
                    (x + w * 0.52, cy - r + 2)], WOOD, outline=DARK_WOOD, sw=2.5),
           ellipse(x + w - 18, cy, r * 0.62, r, "#D9A86A", outline=DARK_WOOD, sw=2.5),
           ellipse(x + w - 18, cy, r * 0.3, r * 0.5, "none", outline=darker("#D9A86A", 0.75), sw=1.5),
           highlight(x + w * 0.4, cy - r * 0.5, w * 0.22, r * 0.22, opacity=0.3)]
    return "".join(out)


def make_lc_log():
    w, h = 112, 52
    wide_picture("IG_LC_log", w, h, [floating_log(w, h)])


def make_lc_bottle():
    w, h = 96, 56
    cx, cy = w / 2.0, h / 2.0
    glass = "#9ED9C4"
    body = [ellipse(cx, cy + 4, 42, 16, FOAM, outline=False, opacity=0.6),
            group([rect(cx - 30, cy - 13, 46, 26, glass, rx=12, outline=darker(glass, 0.55), opacity=0.9),
                   rect(cx + 12, cy - 6, 16, 12, glass, rx=4, outline=darker(glass, 0.55)),
                   rect(cx + 26, cy - 6, 9, 12, "#C9A26B", rx=3, outline=DARK_WOOD, sw=2),
                   # the rolled message inside
                   rect(cx - 22, cy - 6, 28, 12, PANEL, rx=5, outline=darker(PANEL, 0.7), sw=2),
                   line(cx - 12, cy - 6, cx - 12, cy + 6, DANGER, sw=2),
                   highlight(cx - 10, cy - 8, 14, 3, opacity=0.6)], rotate(-12, cx, cy))]
    save("IG_LC_Bottle", w, h, *body)


# A shark seen from above, nose up (the screen turns it towards where it swims).
SHARK_W, SHARK_H = 76, 136


def shark_drawing(bend, dead=False):
    """bend (-1..1) swings the tail end of the body; dead turns it belly up and pale."""
    w, h = SHARK_W, SHARK_H
    cx = w / 2.0
    body_c = mix(SHARK, GREY, 0.5) if dead else SHARK
    belly = SHARK_BELLY
    top = 10

    def spine(t):
        """Centre of the body at t (0 nose .. 1 tail), the tail swinging more the further back."""
        return (cx + bend * 16 * t ** 2, top + t * (h - 26))

    left, right = [], []
    for i in range(13):
        t = i / 12.0
        x, y = spine(t)
        half = max(3.0, 19 * math.sin(math.pi * t ** 0.7))
        left.append((x - half, y))
        right.append((x + half, y))
    tx, ty = spine(1.0)
    tail = [(tx, ty - 10), (tx - 18 + bend * 10, ty + 14), (tx + bend * 3, ty + 6), (tx + 18 + bend * 10, ty + 14)]
    fin_y = top + (h - 26) * 0.32
    fins = [[(cx - 14, fin_y), (cx - 34, fin_y + 26 - bend * 4), (cx - 10, fin_y + 14)],
            [(cx + 14, fin_y), (cx + 34, fin_y + 26 + bend * 4), (cx + 10, fin_y + 14)]]
    out = [ellipse(cx, h / 2 + 6, 30, h * 0.42, DEEP_SEA, outline=False, opacity=0.25)]
    out += [polygon(f, darker(body_c, 0.85), outline=darker(body_c, 0.55)) for f in fins]
    out.append(path(smooth(tail), darker(body_c, 0.85), outline=darker(body_c, 0.55)))
    out.append(path(smooth(left + right[::-1]), body_c, outline=darker(body_c, 0.55)))
    ex = 7
    if dead:
        out.append(path(smooth([(x + (cx - x) * 0.45, y) for x, y in left[1:9]] +
                               [(x - (x - cx) * 0.45, y) for x, y in right[1:9]][::-1]),
                        belly, outline=False, opacity=0.9))
        for sx in (-1, 1):
            x, y = cx + sx * ex, top + 16
            out.append(line(x - 4, y - 4, x + 4, y + 4, TEXT, sw=2.5))
            out.append(line(x - 4, y + 4, x + 4, y - 4, TEXT, sw=2.5))
        out.append(spear(cx + 30, top + 30, cx + 2, top + 62))
    else:
        # the dorsal fin, a dark wedge along the back, and the eyes
        a, b = spine(0.36), spine(0.58)
        out.append(polygon([(a[0], a[1]), (b[0] + 5, b[1]), (b[0] - 5, b[1])], darker(body_c, 0.7),
                           outline=darker(body_c, 0.5), sw=2))
        for sx in (-1, 1):
            out.append(circle(cx + sx * ex, top + 15, 3, TEXT, outline=False))
        out.append(highlight(cx - 8, top + 26, 3, 10, opacity=0.3))
        out.append(stroke("M%.1f %.1f q%.1f 10 %.1f 0" % (cx - 20, h - 6, 20, 40), FOAM, sw=2.5,
                          opacity=0.6))
    return out


def make_lc_sharks():
    for i in range(6):
        bend = math.sin(2 * math.pi * i / 6.0)
        save("IG_LC_Shark_%d" % (i + 1), SHARK_W, SHARK_H, *shark_drawing(bend))
    save("IG_LC_Shark_Dead", SHARK_W, SHARK_H, *shark_drawing(0.0, dead=True))


def make_lc_marker():
    s = 44
    c = s / 2.0
    tri = [(c, 4), (s - 3, s - 6), (3, s - 6)]
    save("IG_LC_udgarchi", s, s,
         path(rounded_poly(tri, 6), DANGER, outline=WHITE, sw=5),
         path(rounded_poly(tri, 6), DANGER, outline=darker(DANGER, 0.6), sw=2),
         rect(c - 3, 15, 6, 14, WHITE, rx=3, outline=False),
         circle(c, 33, 3.4, WHITE, outline=False))


def jaw(y_edge, down, shake, n=9):
    """One jaw reaching across the window: gum and a row of teeth pointing towards the middle."""
    sign = 1 if down else -1
    gum_y = y_edge + sign * 70
    out = []
    far = TOP - 20 if down else BOTTOM + 20
    gum = [(-30, far), (-30, gum_y), (W / 2, gum_y + sign * 40), (W + 30, gum_y), (W + 30, far)]
    out.append(polygon(gum, SHARK, outline=darker(SHARK, 0.55), sw=4))
    out.append(path(smooth([(-30, gum_y - sign * 6), (W / 2, gum_y + sign * 32), (W + 30, gum_y - sign * 6)],
                           closed=False) + " L%d %d L%d %d Z" % (W + 30, gum_y - sign * 40, -30, gum_y - sign * 40),
                    "#C85A6A", outline=False))
    for i in range(n):
        x = (i + 0.5) * W / n + shake
        base = gum_y + sign * (40 * (1 - ((x - W / 2) / (W / 2)) ** 2)) - sign * 10
        tip = base + sign * 80
        out.append(polygon([(x - 40, base), (x, tip), (x + 40, base)], WHITE, outline="#B9C4CC", sw=3))
    return "".join(out)


def make_lc_attack():
    for f in range(4):
        rnd = random.Random(40 + f)
        shake = (-6, 4, -2, 6)[f]
        close = (0, 14, 6, 20)[f]
        # the jaws close on the window's middle row
        items = [rect(0, TOP, W, BOTTOM - TOP, DANGER, outline=False, opacity=0.45),
                 jaw(WINDOW_MID_ROW - 370 + close, True, shake), jaw(WINDOW_MID_ROW + 370 - close, False, -shake)]
        for _ in range(14):
            x, y = rnd.uniform(120, 900), rnd.uniform(240, 560)
            items.append(circle(x, y, rnd.uniform(8, 22), FOAM, outline=lighter(SEA, 0.3), sw=2, opacity=0.85))
        save_full("IG_LC_SarkAttack_%d" % (f + 1), *items)


# The thrown fish, by picture number: (kind of fish, kilograms); bigger fish for more weight.
THROWN_FISH = {1: (1, 1.0), 2: (2, 1.2), 3: (3, 1.4), 4: (4, 0.7), 5: (5, 0.6), 6: (1, 0.5), 7: (5, 0.3)}


def make_lc_thrown_fish():
    for k, (kind, kg) in THROWN_FISH.items():
        fw, fh, d = fish_drawing(kind)
        s = 0.25 + 0.22 * kg
        w, h = int(math.ceil(fw * s)) + 4, int(math.ceil(fh * s)) + 4
        save("IG_LC_FishThr_%d" % k, w, h, group(d, "translate(2 2) scale(%.3f)" % s))


def make_log_collection():
    make_lc_bg()
    make_lc_buttons()
    make_lc_log()
    make_lc_bottle()
    make_lc_sharks()
    make_lc_marker()
    make_lc_attack()
    make_lc_thrown_fish()


# ====================================================================== fire keeping

FV_SHORE = 230            # rows above this are sea


def make_fv_water():
    rnd = random.Random(51)
    glint = dict(rx=(40, 110), ry=(6, 14), color=lighter(SEA, 0.3), opacity=0.3)
    items = [linear_gradient("fv_sea", [(0, DEEP_SEA), (1, SHALLOW)], y1=TOP, y2=FV_SHORE + 60, user_space=True),
             rect(0, TOP, W, BOTTOM - TOP, "url(#fv_sea)", outline=False),
             glints(rnd, 18, 0, TOP + 20, W, FV_SHORE + 40, **glint),
             wave_marks(rnd, 46, 0, TOP + 20, W, FV_SHORE + 30, size=(14, 30))]
    save_full("FV_water", *items)


def fv_shore(dy=0):
    pts = [(-20, FV_SHORE + 20), (160, FV_SHORE - 4), (380, FV_SHORE + 14), (600, FV_SHORE - 8),
           (820, FV_SHORE + 10), (1044, FV_SHORE - 6)]
    return [(x, y + dy) for x, y in pts] + [(1044, BOTTOM + 40), (-20, BOTTOM + 40)]


def make_fv_slide():
    """The wash of the waves on the beach: foam, a wet band and the lines of the last waves."""
    items = [blob(fv_shore(-16), FOAM, outline=False, opacity=0.85),
             blob(fv_shore(-6), WET_SAND, outline=False)]
    rnd = random.Random(52)
    for _ in range(8):
        x = rnd.uniform(20, 980)
        items.append(stroke("M%.1f %.1f q30 -8 60 0 q30 8 60 0" % (x, FV_SHORE - 36 - rnd.uniform(0, 30)),
                            FOAM, sw=3, opacity=0.6))
    save_full("FV_slide_animated", *items)


def make_fv_island():
    rnd = random.Random(53)
    items = [blob(fv_shore(), SAND, outline=darker(SAND, 0.8)),
             sand_grains(rnd, 70, 0, FV_SHORE + 30, W, BOTTOM - 10)]
    # a patch of grass with bushes behind the wood, rocks, shells and tufts along the beach
    items.append(blob([(-30, 520), (90, 470), (260, 500), (330, 560), (300, 640), (120, 660), (-30, 640)],
                      GRASS, outline=darker(GRASS, 0.7)))
    for x, y, sc in ((60, 540, 0.9), (230, 560, 0.75), (150, 630, 1.0)):
        items.append(blob([(x - 50 * sc, y + 24 * sc), (x - 40 * sc, y - 16 * sc), (x - 6 * sc, y - 34 * sc),
                           (x + 30 * sc, y - 24 * sc), (x + 50 * sc, y + 18 * sc)], darker(GRASS, 0.85)))
        items.append(highlight(x - 8 * sc, y - 16 * sc, 18 * sc, 6 * sc, opacity=0.3))
    items += [pebble(x, y, r) for x, y, r in ((560, 380, 26), (600, 396, 16), (980, 700, 30), (470, 760, 18))]
    items.append(beach_details([(x, y, "shell") for x, y in ((420, 300), (690, 700), (880, 330), (150, 760),
                                                              (350, 860))] +
                               [(x, y, "star") for x, y in ((520, 640), (240, 880), (780, 880))] +
                               [(x, y, "grass") for x, y in ((380, 520), (700, 470), (860, 800))]))
    # a flat spot of trodden sand where the logs lie
    items.append(ellipse(258, 338, 250, 34, WET_SAND, outline=False, opacity=0.35))
    save_full("FV_ISLAND", *items)


def log_side(x0, x1, y, r, fill=WOOD, charred=False):
    """A log lying across from x0 to x1, its cut end on the right, centred on row y."""
    bark = mix(fill, "#2A211C", 0.65) if charred else fill
    end = "#3A2C22" if charred else "#D9A86A"
    out = [rect(x0, y - r, x1 - x0, 2 * r, bark, rx=r, outline=darker(bark, 0.6)),
           stroke("M%.1f %.1f h%.1f" % (x0 + r, y - r * 0.25, (x1 - x0) * 0.45), darker(bark, 0.7), sw=2, opacity=0.7),
           stroke("M%.1f %.1f h%.1f" % (x0 + r * 1.8, y + r * 0.4, (x1 - x0) * 0.4), darker(bark, 0.7), sw=2,
                  opacity=0.7),
           ellipse(x1 - r * 0.7, y, r * 0.6, r * 0.95, end, outline=darker(bark, 0.6), sw=2.5)]
    if charred:
        out += [circle(x0 + (x1 - x0) * f, y + r * 0.1, 2.5, EMBER, outline=False) for f in (0.3, 0.55, 0.75)]
    else:
        out.append(ellipse(x1 - r * 0.7, y, r * 0.28, r * 0.45, "none", outline=darker(end, 0.75), sw=1.5))
        out.append(highlight((x0 + x1) / 2.0 - 6, y - r * 0.55, (x1 - x0) * 0.25, r * 0.2, opacity=0.35))
    return "".join(out)


def flame(cx, base, h, w, fill=FIRE, inner=FIRE_LIGHT):
    """A drawn flame standing on (cx, base)."""
    outer = [(cx, base - h), (cx + w * 0.35, base - h * 0.55), (cx + w * 0.5, base - h * 0.2),
             (cx + w * 0.3, base), (cx - w * 0.3, base), (cx - w * 0.5, base - h * 0.2),
             (cx - w * 0.3, base - h * 0.5), (cx - w * 0.12, base - h * 0.38)]
    core = [(cx, base - h * 0.6), (cx + w * 0.22, base - h * 0.22), (cx + w * 0.12, base),
            (cx - w * 0.12, base), (cx - w * 0.22, base - h * 0.22)]
    return blob(outer, fill, outline=darker(fill, 0.75), sw=2.5) + blob(core, inner, outline=False)


# The wood: 76 x 60, the log lying on the lower rows; the burning one is the same log, alight.
FV_WOOD_W, FV_WOOD_H = 76, 60


def make_fv_wood():
    w, h = FV_WOOD_W, FV_WOOD_H
    save("FV_Wood", w, h, shadow(w / 2, h - 6, 32, 5), log_side(4, w - 4, h - 20, 15))
    save("FV_wood_cut", w, h, flame(w * 0.36, h - 28, 30, 26), flame(w * 0.62, h - 28, 22, 20),
         log_side(4, w - 4, h - 20, 15, charred=True))


# The camp fire, 262 x 240: the flames of the particle file rise from (131, 135) counted from the
# lower left, the top of the wood pile.
FIRE_W, FIRE_H = 262, 240
FLAME_BASE = FIRE_H - 135


def ring_stones(cx, cy, rx, ry, front):
    out = []
    n = 12
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        if (y > cy) != front:
            continue
        out.append(pebble(x, y, 20 if front else 16, mix(STONE, WHITE, 0.12) if i % 2 else STONE))
    return "".join(out)


def wood_pile(level, cx, apex_y, foot_y):
    """Sticks leaning in to a point: more of them the fuller the fire; burnt-out sticks at level 0."""
    if level == 0:
        return (log_side(cx - 70, cx + 30, foot_y - 10, 11, charred=True) +
                group(log_side(cx - 40, cx + 60, foot_y - 14, 10, charred=True), rotate(-14, cx, foot_y)))
    out = []
    sticks = 2 + level
    for i in range(sticks):
        t = i / float(sticks - 1) - 0.5
        fx = cx + t * 150
        fy = foot_y - abs(t) * 12
        out.append(line(fx, fy, cx + t * 12, apex_y, darker(WOOD, 0.6), sw=16))
        out.append(line(fx, fy, cx + t * 12, apex_y, WOOD if i % 2 else lighter(WOOD, 0.12), sw=11))
        out.append(circle(fx, fy, 7, "#D9A86A", outline=DARK_WOOD, sw=2))
    return "".join(out)


def make_fv_fire():
    cx = FIRE_W / 2.0
    ring_y, foot_y = 180, 186
    for level in range(6):
        items = [shadow(cx, ring_y + 10, 118, 36), ring_stones(cx, ring_y, 104, 34, front=False),
                 ellipse(cx, ring_y, 96, 28, ASH if level == 0 else "#4A3A30", outline=darker(ASH, 0.6))]
        if level:
            items.append(ellipse(cx, ring_y - 4, 40 + 10 * level, 14 + 2 * level, FIRE_LIGHT, outline=False,
                                 opacity=0.35 + 0.08 * level))
        items.append(wood_pile(level, cx, FLAME_BASE, foot_y))
        if level:
            items.append(flame(cx, foot_y - 10, 40 + 14 * level, 40 + 10 * level))
            for i in range(level + 1):
                items.append(circle(cx - 50 + i * 100.0 / (level + 1), foot_y - 4, 4, EMBER, outline=False))
        else:
            items.append(stroke("M%.1f %.1f q-12 -20 0 -40 q12 -20 0 -40" % (cx, foot_y - 26), GREY, sw=5,
                                opacity=0.45))
        items.append(ring_stones(cx, ring_y, 104, 34, front=True))
        save("FV_Fire_%d" % level, FIRE_W, FIRE_H, *items)


def make_fire_keeping():
    make_fv_water()
    make_fv_slide()
    make_fv_island()
    make_fv_wood()
    make_fv_fire()


# ====================================================================== water collection

WATER_SQUEEZE = 0.78
WATER_BG_W = 1250         # centred on the window's x 625 at a scale of 1.0023: x here is x there
WV_HORIZON = 150


def make_wv_bg():
    rnd = random.Random(61)
    w = WATER_BG_W
    items = [linear_gradient("wv_sky", [(0, "#7CC8F0"), (1, "#CDEFFC")], y1=TOP, y2=WV_HORIZON, user_space=True),
             rect(0, TOP, w, WV_HORIZON - TOP, "url(#wv_sky)", outline=False),
             ellipse(300, 40, 70, 14, WHITE, outline=False, opacity=0.85),
             ellipse(340, 32, 40, 11, WHITE, outline=False, opacity=0.85),
             ellipse(860, -20, 60, 12, WHITE, outline=False, opacity=0.8),
             rect(0, WV_HORIZON, w, 90, SEA, outline=False),
             rect(0, WV_HORIZON, w, 4, FOAM, outline=False, opacity=0.7),
             wave_marks(rnd, 24, 0, WV_HORIZON + 14, w, WV_HORIZON + 70, size=(10, 22))]
    ground = [(-20, 228), (200, 214), (420, 232), (640, 210), (900, 226), (1270, 212), (1270, BOTTOM + 40),
              (-20, BOTTOM + 40)]
    items += [blob([(x, y - 12 if y < H else y) for x, y in ground], FOAM, outline=False, opacity=0.8),
              blob(ground, SAND, outline=darker(SAND, 0.8))]
    # a mossy rock with a spring trickling down it, beside the coconuts
    rock = [(40, 470), (20, 330), (80, 240), (190, 200), (300, 240), (360, 340), (350, 470)]
    items += [blob(rock, STONE), blob([(60, 300), (120, 240), (200, 226), (150, 262), (90, 320)],
                                      mix(GRASS, STONE, 0.3), outline=False),
              highlight(150, 260, 50, 14, opacity=0.3, angle=-20),
              stroke("M200 236 q-10 60 6 120 q8 60 -4 110", FRESH_WATER, sw=9),
              stroke("M200 236 q-10 60 6 120 q8 60 -4 110", WHITE, sw=3, opacity=0.6),
              ellipse(205, 485, 60, 16, FRESH_WATER, outline=darker(FRESH_WATER, 0.7)),
              highlight(190, 480, 26, 4, opacity=0.6)]
    items += [pebble(x, y, r) for x, y, r in ((330, 470, 24), (372, 482, 14), (40, 480, 18), (930, 640, 30))]
    # a fern at the front left
    items += [frond((110, 760), a, 120, 30, 20, c) for a, c in
              ((-160, darker(LEAF, 0.82)), (-20, darker(LEAF, 0.82)), (-130, LEAF), (-50, LEAF), (-90, LEAF))]
    # a palm at the side, grass and shells on the sand
    items += [palm_trunk((1090, 640), (1010, 120), (1120, 380), 46, 28),
              palm_crown((1010, 120), 1.1)]
    items.append(beach_details([(x, y, "grass") for x, y in ((420, 300), (930, 520), (580, 640), (300, 560),
                                                              (760, 720))] +
                               [(x, y, "shell") for x, y in ((480, 420), (870, 420), (380, 700), (700, 860),
                                                              (980, 800))]))
    items.append(sand_grains(rnd, 60, 0, 260, w, BOTTOM - 10))
    # where each coconut stands: (window x, row) of its centre, under it a hollow in the sand
    for x, y in ((502, 306), (650, 496), (800, 318)):
        items.append(ellipse(x, y + 62, 78, 16, WET_SAND, outline=False, opacity=0.6))
    Svg(w, H, bleed=BLEED).add(*items).save("IG_WV_bg")


# The opened coconut, 156 x 140 as seen, drawn widened against the screen's squeeze.  Its front,
# back and water share one frame: the water grows about the picture's centre, the middle of the
# opening, so the rim is centred on it.
COCO_W, COCO_H = 156, 140
RIM_RX, RIM_RY = 64, 22


def coco_save(name, items):
    w = int(round(COCO_W / WATER_SQUEEZE))
    Svg(w, COCO_H).add(stretch_x(items, 1 / WATER_SQUEEZE)).save(name)


def make_wv_coconut():
    cx, cy = COCO_W / 2.0, COCO_H / 2.0
    husk_dk = darker(COCO, 0.6)
    # the front: the shell below the opening, and the front half of the rim's white flesh
    front = ("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" % (
        cx - RIM_RX - 4, cy, RIM_RX + 4, RIM_RY + 2, cx + RIM_RX + 4, cy, RIM_RX + 4, COCO_H / 2.0 - 8, cx - RIM_RX - 4, cy))
    flesh = ("M%.1f %.1f A%.1f %.1f 0 0 0 %.1f %.1f L%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" % (
        cx - RIM_RX - 3, cy, RIM_RX + 3, RIM_RY + 2, cx + RIM_RX + 3, cy, cx + RIM_RX - 5, cy, RIM_RX - 5,
        RIM_RY - 5, cx - RIM_RX + 5, cy))
    fibres = "".join(stroke("M%.1f %.1f q%.1f %.1f %.1f %.1f" % (cx + dx, cy + 28 + abs(dx) * 0.05, dx * 0.1, 14,
                                                                 dx * 0.2, 28 - abs(dx) * 0.25),
                            husk_dk, sw=2, opacity=0.55) for dx in (-46, -26, -6, 14, 34))
    up = [shadow(cx, cy + 60, 64, 8), path(front, COCO, outline=husk_dk), fibres,
          highlight(cx - 24, cy + 26, 12, 6, opacity=0.3, angle=-30),
          path(flesh, COCO_FLESH, outline=darker(COCO_FLESH, 0.7), sw=2)]
    coco_save("WV_coco_up", up)
    # the back: the rim all round and the inside of the shell
    down = [ellipse(cx, cy, RIM_RX + 4, RIM_RY + 2, COCO, outline=husk_dk),
            ellipse(cx, cy, RIM_RX - 1, RIM_RY - 2, COCO_FLESH, outline=darker(COCO_FLESH, 0.7), sw=2),
            ellipse(cx, cy + 3, RIM_RX - 9, RIM_RY - 7, mix(COCO_FLESH, WET_SAND, 0.35), outline=False)]
    coco_save("WV_coco_down", down)
    water = [ellipse(cx, cy + 1, RIM_RX - 6, RIM_RY - 5, FRESH_WATER, outline=darker(FRESH_WATER, 0.7), sw=2),
             ellipse(cx - 12, cy - 2, 14, 3, WHITE, outline=False, opacity=0.6),
             stroke("M%.1f %.1f q8 -3 16 0" % (cx + 8, cy + 5), WHITE, sw=2, opacity=0.5)]
    coco_save("WV_water_2", water)


def make_water_collection():
    make_wv_bg()
    make_wv_coconut()


# ====================================================================== rest

# Jack asleep sitting against the palm, legs stretched out to the right, as big as the hub shows
# him.  The picture is centred on design (278, 353), so its own (x, y) is design (168 + x, 448 - y):
# the palm's trunk stands at design (212, 280), its right side leaning from (235, 280) to
# (222, 372), and the screen's snoring particles rise from design (194, 420), by his hat.
SLEPT_W, SLEPT_H = 220, 190
SLEPT_HIPS = (84, 156)
SLEPT_S = 1.2             # the hub's Jack: drawn at 1.5, shown at 0.8
SLEPT_LEAN = -10          # degrees: his back follows the trunk


def make_slept():
    hx, hy = SLEPT_HIPS
    lean = math.radians(-SLEPT_LEAN)

    def along(hip, d, up=0.0):
        """A point d along the ground from a hip, up px above it, in his own (unturned) coordinates."""
        return (hip[0] + d * math.cos(lean) + up * math.sin(lean), hip[1] + d * math.sin(lean) - up * math.cos(lean))

    near_hip, far_hip = (6, 82), (-4, 82)
    near_leg = [near_hip, along(near_hip, 40), along(near_hip, 86)]
    far_leg = [far_hip, along(far_hip, 40, 18), along(far_hip, 70, 3)]
    body = jack.jack(0, 0, legs=(far_leg, near_leg), torn=True, look=2, eyes="closed", mouth="o")
    # seen from the side the shorts reach along his thighs; his hands rest folded on top of them
    thighs = [limb([(hip[0], hip[1] - 6), knee], SEA, 22) for hip, knee in
              ((far_hip, along(far_hip, 18, 8)), (near_hip, along(near_hip, 18)))]
    arms = [[(-20, 32), (-26, 52), (-4, 64)], [(20, 32), (24, 52), (4, 62)]]
    hands = [limb(a, SKIN, 9) + circle(a[-1][0], a[-1][1], 6.5, SKIN) for a in arms]
    save("Char_slept", SLEPT_W, SLEPT_H,
         shadow(hx + 40, hy + 12, 82, 8),
         group([body] + thighs + hands, "%s %s scale(%s)" % (rotate(SLEPT_LEAN, hx, hy),
                                                             translate(hx, hy - 84 * SLEPT_S), SLEPT_S)))


def make_rest():
    make_slept()


def main():
    make_log_collection()
    make_fire_keeping()
    make_water_collection()
    make_rest()


if __name__ == "__main__":
    main()
