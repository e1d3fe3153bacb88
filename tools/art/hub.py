#!/usr/bin/python3
"""Pictures of the island hub: Jack at his two beach spots and on the finished raft, the
panda who waves him off, the camp fire, the rain, the six meters and their bars, the raft
button, the instruction pages with their arrows, the tsunami clock, wave and storm, the
rescue boat and the closing popups.

Run: /usr/bin/python3 tools/art/hub.py  (writes assets/pictures/*.svg)

The hub squeezes its layer to 0.88 of its height and raises it, as every squeezed screen does, so
its full-window pictures carry menus.BLEED rows above and below the 1024 x 768 drawing.  Sizes
follow where the hub places things inside a picture: the meter bar sits at x 90 of its icon, the
clock's time at (148, 21) from its lower left, the page buttons at fixed points of the page.
Those points are given from the lower left (y up); SVG rows grow downwards, so y is flipped."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import *  # noqa: F401,F403,E402  (palette and helpers)
from kit import _num  # noqa: E402
import jack  # noqa: E402
from menus import (  # noqa: E402
    BOTTOM, BTN_WIDE, GREEN, GREY, TOP, W, header_badge, icon_bottle, icon_button, icon_drop, icon_fish, icon_flame,
    icon_logs, icon_moon, icon_raft, rain, save, save_full, wave_marks,
)


def flip_y(h, y_up):
    """An SVG row of a picture h tall for a point given from its bottom edge."""
    return h - y_up


def mirrored(items, cx):
    """The drawing turned to face the other way about the column cx."""
    return group(items, "translate(%s 0) scale(-1 1)" % _num(float(2 * cx)))


# ====================================================================== Jack

# The hub shows Jack at 0.8 of these pictures' size, anchored at 40 % of the width on his soles,
# mirrored when he stands at the right-hand spot: the pictures face left, so the mirror turns him
# to the sea.  Every pose shares one size and foot point, so the blink lids fit them all.
CHAR_W, CHAR_H = 160, 240
CHAR_S = 1.5
CHAR_CX = 0.4 * CHAR_W


def _char_head():
    return jack.at_feet(CHAR_CX, CHAR_H - 4, CHAR_S)


def _char_picture(name, figure):
    body = [shadow(CHAR_CX, CHAR_H - 6, 38, 6), figure]
    Svg(CHAR_W, CHAR_H).add(mirrored(body, CHAR_CX)).save(name)


def make_char():
    x, y = _char_head()
    for name in ("Char_normal", "Char_stand"):
        _char_picture(name, jack.standing(x, y, CHAR_S))
    for k in range(1, 9):
        _char_picture("Char_Walk_%d" % k, jack.walking(x, y, k, s=CHAR_S))
    Svg(CHAR_W, CHAR_H).add(mirrored(jack.lids_at(x, y, CHAR_S, look=3), CHAR_CX)).save("Char_eye_close")


# On the raft picture the hub puts this one's centre at (280, 352) and scales it 1.4, which at the
# raft's 0.6 makes Jack as tall as on the beach and lands his soles on the deck.
RAFT_CHAR_W, RAFT_CHAR_H = 140, 232
RAFT_CHAR_S = 1.45


def make_char_on_raft():
    x, y = jack.at_feet(RAFT_CHAR_W / 2.0, RAFT_CHAR_H - 2, RAFT_CHAR_S)
    Svg(RAFT_CHAR_W, RAFT_CHAR_H).add(jack.waving(x, y, RAFT_CHAR_S)).save("Char_on_raft_1")
    Svg(RAFT_CHAR_W, RAFT_CHAR_H).add(jack.lids_at(x, y, RAFT_CHAR_S, look=0)).save("Char_on_raft_2")


# ====================================================================== the panda

PANDA_W, PANDA_H = 240, 340
PANDA_HEAD = (120, 152)
PANDA_INK = "#2B2B33"
PANDA_FUR = "#FAFAF7"
PANDA_EYES = ((-19, 2), (19, 2))
# shown at half size, so his lines are drawn twice as thick to match the rest of the island
PANDA_SW = 2 * OUTLINE


def _panda_eye_patch(dx, dy, side):
    cx, cy = PANDA_HEAD[0] + dx, PANDA_HEAD[1] + dy
    return group(ellipse(cx, cy, 15, 19, PANDA_INK, outline=False), rotate(28 * side, cx, cy))


def _panda_eyes(closed):
    out = []
    for side, (dx, dy) in zip((1, -1), PANDA_EYES):
        cx, cy = PANDA_HEAD[0] + dx, PANDA_HEAD[1] + dy
        out.append(_panda_eye_patch(dx, dy, side))
        if closed:
            out.append(stroke("M%.1f %.1f q7 6 14 0" % (cx - 7 + 2 * side, cy + 2), WHITE, sw=5))
        else:
            out += [circle(cx + 2 * side, cy + 2, 7, WHITE, outline=False),
                    circle(cx + 2.5 * side, cy + 3, 4.2, PANDA_INK, outline=False),
                    circle(cx + 1 * side, cy + 0.5, 1.6, WHITE, outline=False)]
    return "".join(out)


def _panda_arm(shoulder, angle, length=44):
    """A black arm from the shoulder, angle 0 hanging straight down, growing outwards to the side of x."""
    a = math.radians(angle)
    hand = (shoulder[0] + math.sin(a) * length, shoulder[1] + math.cos(a) * length)
    d = poly_path([shoulder, hand], closed=False)
    return (stroke(d, darker(PANDA_INK, 0.5), 24 + 2 * PANDA_SW) + stroke(d, PANDA_INK, 24)
            + circle(hand[0], hand[1], 14, PANDA_INK, sw=PANDA_SW))


def panda(wave=None):
    """The panda standing on the beach; wave is the angle of his raised right arm (None: both down)."""
    hx, hy = PANDA_HEAD
    by = PANDA_HEAD[1] + 112
    right = (hx + 36, by - 36)
    out = [shadow(hx, PANDA_H - 14, 66, 10),
           ellipse(hx - 30, PANDA_H - 30, 24, 17, PANDA_INK, sw=PANDA_SW),
           ellipse(hx + 30, PANDA_H - 30, 24, 17, PANDA_INK, sw=PANDA_SW),
           ellipse(hx, by, 58, 60, PANDA_FUR, outline=darker(PANDA_FUR, 0.55), sw=PANDA_SW),
           ellipse(hx, by + 14, 34, 36, lighter(PANDA_FUR, 0.6), outline=False),
           highlight(hx - 24, by - 30, 16, 7, opacity=0.6, angle=-30),
           _panda_arm((hx - 36, by - 36), 18)]
    out.append(_panda_arm(right, -18) if wave is None else _panda_arm(right, 180 - wave, 50))
    out += [circle(hx - 42, hy - 38, 19, PANDA_INK, sw=PANDA_SW), circle(hx + 42, hy - 38, 19, PANDA_INK, sw=PANDA_SW),
            ellipse(hx, hy, 58, 52, PANDA_FUR, outline=darker(PANDA_FUR, 0.55), sw=PANDA_SW),
            highlight(hx - 22, hy - 30, 18, 7, opacity=0.7, angle=-20),
            circle(hx - 34, hy + 20, 7, DANGER, outline=False, opacity=0.25),
            circle(hx + 34, hy + 20, 7, DANGER, outline=False, opacity=0.25),
            _panda_eyes(False),
            ellipse(hx, hy + 18, 8, 5.5, PANDA_INK, outline=False),
            stroke("M%.1f %.1f q6 8 12 0 q6 8 12 0" % (hx - 12, hy + 26), PANDA_INK, sw=5)]
    return "".join(out)


def make_panda():
    save("IG_PA_Panda_normal", PANDA_W, PANDA_H, panda())
    save("IG_PA_Panda_eyeclose", PANDA_W, PANDA_H, _panda_eyes(True))
    for k in range(1, 7):
        # the paw swings out and back over six frames
        angle = 40 + 45 * (0.5 - 0.5 * math.cos(2 * math.pi * (k - 1) / 6))
        save("IG_PA_Panda_Byby_%d" % k, PANDA_W, PANDA_H, panda(wave=angle))


# ====================================================================== rescue boat

SHIP_W, SHIP_H = 400, 210
HULL_RED = "#D9362B"
HULL_WHITE = "#F7FAFC"
GLASS = "#BFE6FA"


def make_ship():
    """A small rescue boat, bow to the left, waterline near the bottom."""
    water = 182
    hull = [(14, 118), (372, 118), (386, 112), (362, water), (70, water)]
    out = [ellipse(200, water + 6, 180, 10, DEEP_SEA, outline=False, opacity=0.3),
           path(rounded_poly(hull, 6), HULL_WHITE, outline=darker(GREY, 0.6)),
           polygon([(52, 160), (370, 160), (362, water), (70, water)], HULL_RED),
           rect(22, 118, 362, 10, darker(HULL_WHITE, 0.9), rx=4, outline=darker(GREY, 0.6), sw=2),
           highlight(150, 138, 90, 5, opacity=0.7)]
    # cabin with its windows and the mast on its roof
    out += [rect(196, 58, 150, 62, HULL_WHITE, rx=8, outline=darker(GREY, 0.6)),
            rect(186, 50, 170, 14, HULL_RED, rx=6),
            rect(250, 28, 6, 24, GREY, outline=darker(GREY, 0.6), sw=2),
            line(253, 28, 253, 4, DARK_WOOD, sw=4),
            polygon([(255, 6), (290, 14), (255, 24)], COIN, sw=2)]
    for x in (212, 250, 288):
        out.append(rect(x, 74, 28, 24, GLASS, rx=5, outline=darker(GREY, 0.5), sw=2.5))
        out.append(highlight(x + 9, 81, 6, 3, opacity=0.7))
    out += [circle(140, 140, 15, HULL_WHITE, outline=HULL_RED, sw=7),
            circle(140, 140, 15, "none", outline=darker(HULL_RED), sw=1.5),
            line(80, 118, 80, 96, GREY, sw=3), line(120, 118, 120, 96, GREY, sw=3), line(160, 118, 160, 96, GREY, sw=3),
            line(60, 96, 190, 96, GREY, sw=3)]
    foam = "M20 %d q20 -10 40 0 q20 10 40 0 q30 -8 60 0 q40 8 80 0 q40 -8 80 0 q30 8 60 0 q20 -6 40 0" % water
    out += [stroke(foam, FOAM, sw=6), stroke(foam, WHITE, sw=2, opacity=0.8),
            path("M8 %d q-6 -14 12 -22 q-4 12 8 22 z" % water, FOAM, outline=lighter(SEA, 0.3), sw=2)]
    # drawn a little low in its frame so the flag stays below the top of the window
    save("IG_PA_ship", SHIP_W, SHIP_H, group(out, translate(0, 8)))


# ====================================================================== camp fire

# The flames are a particle system the hub puts at (69, 66) from the picture's lower left, so the
# logs cross there; the picture only holds the stones, the wood and the glow.
FIRE_W, FIRE_H = 140, 140
FLAME = (69, flip_y(FIRE_H, 66))
# (foot, top) of each piece of wood, from the flame point: two lie crossed in the pit, the rest
# lean together over them, tips under the flames.
FIRE_LOGS = (((-34, 22), (30, 12)), ((32, 24), (-30, 12)), ((-40, 16), (-4, -10)), ((38, 14), (4, -10)),
             ((-12, 30), (2, -12)))


def fire_log(a, b, wood=mix(TRUNK, WOOD, 0.4), thick=15):
    """A piece of wood from a to b, its cut end at b."""
    (x0, y0), (x1, y1) = a, b
    ln = math.hypot(x1 - x0, y1 - y0)
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return group([rect(x0, y0 - thick / 2, ln, thick, wood, rx=thick / 2, outline=DARK_WOOD),
                  line(x0 + 8, y0 - 2, x0 + ln - 14, y0 - 2, darker(wood, 0.75), sw=2),
                  ellipse(x0 + ln - 4, y0, 4.5, thick / 2 - 0.5, "#D9A86A", outline=DARK_WOOD, sw=2)],
                 rotate(angle, x0, y0))


def fire_pit(logs):
    fx, fy = FLAME
    out = [shadow(fx, fy + 38, 60, 14, opacity=0.18),
           ellipse(fx, fy + 30, 46, 15, "#6E6A66", outline=darker("#6E6A66"))]
    # a ring of stones, the near ones larger; the far ones go behind the wood, the near ones in front
    ring = []
    for i in range(11):
        a = math.pi * 2 * i / 11
        ring.append((fx + math.cos(a) * 52, fy + 30 + math.sin(a) * 19, 11 + 1.5 * math.sin(a)))
    stones = [blob([(x - r, y + 2), (x - r * 0.6, y - r * 0.7), (x + r * 0.5, y - r * 0.8), (x + r, y + 1),
                    (x + r * 0.4, y + r * 0.7), (x - r * 0.5, y + r * 0.7)], ROCK)
              for x, y, r in sorted(ring, key=lambda p: p[1])]
    out += stones[:5]

    def at(p):
        return (fx + p[0], fy + p[1])

    if logs == 0:
        out += [ellipse(fx, fy + 26, 30, 9, "#9B958F", outline=False),
                fire_log(at((-26, 28)), at((22, 20)), wood="#3B2A1E"),
                stroke("M%.1f %.1f q-8 -12 0 -22 q8 -10 0 -20" % (fx + 4, fy + 12), GREY, sw=4, opacity=0.6)]
    else:
        out.append(ellipse(fx, fy + 26, 28 + 3 * logs, 9, FIRE, outline=False, opacity=0.85))
        out.append(ellipse(fx, fy + 24, 16 + 2 * logs, 5, FIRE_LIGHT, outline=False, opacity=0.9))
        for foot, top in FIRE_LOGS[:logs]:
            out.append(fire_log(at(foot), at(top)))
        out += [circle(fx + dx, fy + dy, 3.5, FIRE_LIGHT, outline=False) for dx, dy in ((-10, 22), (8, 24), (0, 16))]
    out += stones[5:]
    return out


def make_fire():
    for n in range(6):
        save("MP_Fire_%d" % n, FIRE_W, FIRE_H, *fire_pit(n))


# ====================================================================== rain

def make_rain():
    # the second frame is the first a half step further down the wind
    for k, (dx, dy) in enumerate(((0, 0), (-6, 16)), start=1):
        save_full("MP_Rain_%d" % k, group([rain(random.Random(41), 320, TOP - 40, BOTTOM)], translate(dx, dy)),
                  rect(0, TOP, W, BOTTOM - TOP, "#3A4A5A", outline=False, opacity=0.12))


# ====================================================================== meters

# Meter icons are button-scaled and their bar hangs at x 90 of the (wide) picture, the count at
# (width / 2 - 25, height / 2 + 25) from the lower left: the icon sits lower left of the plate,
# the count above it, the bar on the right.  Drawn 96 wide, widened to 120.
LIFE_W, LIFE_H = 120, 90
LIFE_NARROW = LIFE_W / BTN_WIDE


def icon_rest(cx, cy, s=1.0):
    return icon_moon(cx - 4 * s, cy + 2 * s, s)


LIFE_ICONS = {1: (icon_logs, WOOD), 2: (icon_bottle, "#4FA88A"), 3: (icon_drop, SEA), 4: (icon_fish, FIRE),
              5: (icon_flame, DANGER), 6: (icon_rest, "#8E5BD0")}


def meter_plate(ring):
    w, h = LIFE_NARROW, LIFE_H
    return "".join([rect(3, 7, w - 6, h - 10, BLACK, rx=18, outline=False, opacity=0.22),
                    rect(3, 3, w - 6, h - 10, WOOD, rx=18, outline=DARK_WOOD, sw=3),
                    rect(9, 9, w - 18, h - 22, PANEL, rx=13, outline=darker(ring, 0.8), sw=2.5),
                    rect(14, 12, w - 28, 8, WHITE, rx=4, outline=False, opacity=0.6)])


def make_meters():
    for i, (icon, ring) in LIFE_ICONS.items():
        if i == 2:
            # no bar on the bottle meter: the bottle takes its place beside the count
            art = icon(LIFE_NARROW / 2 + 8, 44, 0.95)
        else:
            art = icon(30, 52, 0.72)
        wide = stretch_x([meter_plate(ring), art], BTN_WIDE)
        save("MP_Life_%d" % i, LIFE_W, LIFE_H, wide)
    # the bar and its trough are children of the icon and so share its squeeze
    bw, bh = 30, 80
    trough = [rect(2, 2, bw / BTN_WIDE - 4, bh - 4, darker(WOOD, 0.55), rx=9, outline=DARK_WOOD, sw=3),
              rect(5, 5, bw / BTN_WIDE - 10, bh - 10, "#3B2A1E", rx=6, outline=False)]
    save("MP_Progress_BG", bw, bh, stretch_x(trough, BTN_WIDE))
    fw, fh = 20, 70
    for k, fill in enumerate((GREEN, COIN, FIRE, DANGER), start=1):
        bar = [rect(1, 1, fw / BTN_WIDE - 2, fh - 2, fill, rx=6, outline=darker(fill, 0.7), sw=2),
               rect(3.5, 5, 3.5, fh - 12, WHITE, rx=1.75, outline=False, opacity=0.45)]
        save("MP_Progress_%d" % k, fw, fh, stretch_x(bar, BTN_WIDE))


def make_raft_button():
    icon_button("IG_RM_raft", 38, GREEN, lambda x, y: icon_raft(x, y + 2, 1.05))


# ====================================================================== instruction pages

# A page is a 1024 x 768 picture laid over the hub's middle; its close button sits at (800, 620)
# from the lower left, the page buttons at (718, 163) and (305, 163), so the panel runs between.
PAGE_W, PAGE_H = 1024, 768
PAGE_BOX = (226, flip_y(PAGE_H, 620), 572, 494)   # x, y, w, h (SVG rows)
PAGES = 9


def icon_tsunami(cx, cy, s=1.0):
    d = ("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" % (
        cx - 30 * s, cy + 22 * s, cx - 26 * s, cy - 22 * s, cx + 6 * s, cy - 26 * s,
        cx + 30 * s, cy - 26 * s, cx + 26 * s, cy - 6 * s, cx + 8 * s, cy - 14 * s, cx + 6 * s, cy + 2 * s,
        cx + 30 * s, cy + 22 * s))
    return path(d, SEA) + stroke("M%.1f %.1f q10 -16 28 -16" % (cx - 16 * s, cy - 2 * s), FOAM, sw=4 * s)


def icon_jack(cx, cy, s=1.0):
    return jack.waving(cx, cy - 24 * s, 0.58 * s)


# page: (title, words, icon, badge ring)
PAGE_TEXT = [
    (words("Welcome, Castaway!"), words("Keep Jack alive and get him off the island before the tsunami."), icon_jack, LEAF),
    (words("Logs"), words("Collect drifting logs for the fire and the raft. Mind the sharks!"), icon_logs, WOOD),
    (words("Message Bottles"), words("Throw bottles into the sea. Enough of them may bring a rescue boat."), icon_bottle, "#4FA88A"),
    (words("Water"), words("Collect fresh water in coconuts. Jack needs it every day."), icon_drop, SEA),
    (words("Fish"), words("Spear fish to keep Jack fed."), icon_fish, FIRE),
    (words("Fire"), words("Put logs on the fire. If it goes out, Jack is lost."), icon_flame, DANGER),
    (words("Rest"), words("Sleep or play to get Jack's strength back."), icon_rest, "#8E5BD0"),
    (words("Raft"), words("Build a raft from logs and sail away!"), icon_raft, GREEN),
    (words("Days"), words("Every task takes a day. On day 30 the tsunami comes!"), icon_tsunami, SEA),
]


def page_dots(cx, cy, page):
    out = []
    for k in range(PAGES):
        x = cx + (k - (PAGES - 1) / 2.0) * 22
        on = k == page
        out.append(circle(x, cy, 7 if on else 5, COIN if on else lighter(DARK_WOOD, 0.5),
                          outline=DARK_WOOD if on else False, sw=2))
    return "".join(out)


def make_pages():
    x, y, w, h = PAGE_BOX
    cx = x + w / 2.0
    for page, (title, words, icon, ring) in enumerate(PAGE_TEXT):
        body = [panel(x, y, w, h),
                label(title, cx, y + 70, 52, fill=FIRE_LIGHT, outline=DARK_WOOD, ow=6, fit=w - 90),
                circle(cx, y + 176, 62, ring, outline=darker(ring, 0.55), sw=4),
                circle(cx, y + 176, 52, PANEL, outline=darker(ring, 0.7), sw=2),
                icon(cx, y + 176, 1.25),
                lines(wrap(words, 36, w - 90), cx, y + 322, 36, leading=1.2, fill=TEXT, outline=False, fit=w - 90),
                page_dots(cx, flip_y(PAGE_H, 163), page)]
        save("PA_IS_popup_%d" % page, PAGE_W, PAGE_H, *body)


def page_button(name, forward):
    w, h = 120, 70
    arrow = [(-26, 0), (-2, -22), (-2, -9), (24, -9), (24, 9), (-2, 9), (-2, 22)]
    pts = [(w / 2 + (-px if forward else px), h / 2 - 4 + py) for px, py in arrow]
    save(name, w, h, pill_button(4, 4, w - 8, h - 6, GREEN), path(rounded_poly(pts, 3), WHITE, outline=TEXT))


def make_page_buttons():
    page_button("PA_IS_Next", True)
    page_button("PA_IS_Pre", False)


# The arrow pictures hang at design (694, 426) under the page; each points from the page's edge at
# the part of the hub its page tells of.  One size for all, wide enough to reach both edges.
ARROW_W, ARROW_H = 1400, 760
ARROW_AT = (694, 426)
LIFE_Y = (657, 559, 461, 363, 265, 167)
# page: (tail, tip) in design points, or None
ARROW_PATHS = [None] + [((830, y), (905, y)) for y in LIFE_Y] + [((135, 300), (135, 190)), ((512, 628), (512, 688))]


def arrow_point(p):
    return (p[0] - ARROW_AT[0] + ARROW_W / 2.0, ARROW_AT[1] - p[1] + ARROW_H / 2.0)


def pointer(tail, tip):
    (x0, y0), (x1, y1) = tail, tip
    ln = math.hypot(x1 - x0, y1 - y0)
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    shape = [(0, -9), (ln - 30, -9), (ln - 30, -22), (ln, 0), (ln - 30, 22), (ln - 30, 9), (0, 9)]
    pts = [(x0 + px, y0 + py) for px, py in shape]
    return group([path(rounded_poly(pts, 3), FIRE_LIGHT, outline=DARK_WOOD, sw=4),
                  line(x0 + 6, y0 - 3, x0 + ln - 34, y0 - 3, WHITE, sw=3, opacity=0.5)], rotate(ang, x0, y0))


def make_arrows():
    for page, ends in enumerate(ARROW_PATHS):
        items = [pointer(arrow_point(ends[0]), arrow_point(ends[1]))] if ends else []
        save("PA_IS_Arroq_%d" % page, ARROW_W, ARROW_H, *items)


# ====================================================================== popups

def icon_ship(cx, cy, s=1.0):
    return "".join([
        path(rounded_poly([(cx - 30 * s, cy), (cx + 30 * s, cy), (cx + 22 * s, cy + 16 * s), (cx - 20 * s, cy + 16 * s)],
                          3 * s), HULL_RED),
        rect(cx - 4 * s, cy - 16 * s, 24 * s, 16 * s, HULL_WHITE, rx=3 * s, outline=darker(GREY, 0.6), sw=2),
        line(cx + 6 * s, cy - 16 * s, cx + 6 * s, cy - 30 * s, DARK_WOOD, sw=3),
        polygon([(cx + 7 * s, cy - 30 * s), (cx + 22 * s, cy - 26 * s), (cx + 7 * s, cy - 22 * s)], COIN, sw=2),
        stroke("M%.1f %.1f q8 -5 16 0 q8 5 16 0 q8 -5 16 0 q8 5 16 0" % (cx - 32 * s, cy + 20 * s), SEA, sw=4 * s),
    ])


def popup(w, h, icon, ring, rows):
    """A panel with an icon badge on top; rows are (words, size, colour, outlined), centred together
    in the panel below the badge."""
    out = [panel(0, 36, w - 4, h - 44), header_badge(w / 2 - 2, 42, icon, ring)]
    gap = 16
    wrapped = [(wrap(words, size, w - 90), size, fill, outlined) for words, size, fill, outlined in rows]
    total = sum(len(r) * size * 1.2 for r, size, _, _ in wrapped) + gap * (len(rows) - 1)
    top = (84 + h - 24) / 2.0 - total / 2.0
    for broken, size, fill, outlined in wrapped:
        for row in broken:
            out.append(label(row, w / 2 - 2, top + size * 0.6, size, fill=fill,
                             outline=DARK_WOOD if outlined else False, ow=5, fit=w - 90))
            top += size * 1.2
        top += gap
    return out


HINT = mix(TEXT, PANEL, 0.45)


def make_popups():
    save("IG_PA_Gamecomplate", 620, 400, *popup(620, 400, icon_raft, GREEN, [
        (words("You Escaped!"), 56, FIRE_LIGHT, True), (words("Jack is off the island at last."), 34, TEXT, False),
        (words("Tap to go on"), 26, HINT, False)]))
    save("PA_IS_Boat", 620, 400, *popup(620, 400, icon_ship, SEA, [
        (words("A Boat Is Here!"), 56, FIRE_LIGHT, True), (words("Drag Jack onto the boat to be rescued."), 34, TEXT, False),
        (words("Tap to go on"), 26, HINT, False)]))
    # the game-over words are a label the hub lays over the middle: five lines of 50 points
    w, h = 580, 500
    save("IG_CP_pop", w, h, panel(0, 40, w - 4, h - 44), header_badge(w / 2 - 2, 44, icon_tsunami, SEA))


# ====================================================================== tsunami

# The clock sits beside the day card at the top; the hub puts its time at (148, 21) from the
# lower left.
TIMER_W, TIMER_H = 300, 62
TIMER_TEXT = (148, flip_y(TIMER_H, 21))


def make_timer():
    tx, ty = TIMER_TEXT
    board = (tx - 110, ty - 34, 220, 53)
    out = [wood_board(*board, rx=14, planks=1, nails=False),
           rect(tx - 48, ty - 17, 96, 33, PANEL, rx=8, outline=DARK_WOOD, sw=2.5),
           icon_tsunami(tx - 80, ty - 8, 0.55), icon_flame(tx + 80, ty - 8, 0.42)]
    save("IG_TS_Timer", TIMER_W, TIMER_H, *out)


FLOAT_W, FLOAT_H = 380, 200


def make_floating():
    """Jack clinging to a plank once the sea has swallowed the island, his hat drifting off."""
    s = 1.1
    hx, hy = 165, 70
    arms = ([(-20, 32), (-42, 52), (-60, 66)], [(20, 32), (44, 52), (66, 64)])
    plank = mix(WOOD, TRUNK, 0.3)
    out = [ellipse(hx + 10, 160, 160, 22, DEEP_SEA, outline=False, opacity=0.35),
           jack.jack(hx, hy, s, arms=(), legs=False, hat=False, wet=True, eyes="wide", mouth="o", brows="worried"),
           group([rect(35, 128, 280, 34, plank, rx=14, outline=DARK_WOOD),
                  line(55, 138, 215, 136, darker(plank, 0.75), sw=2.5), line(135, 150, 295, 151, darker(plank, 0.75), sw=2),
                  rect(47, 131, 200, 6, WHITE, rx=3, outline=False, opacity=0.2)], rotate(-4, 175, 145))]
    for arm in arms:
        pts = [(hx + px * s, hy + py * s) for px, py in arm]
        out.append(limb(pts, SKIN, 9 * s))
        out.append(circle(pts[-1][0], pts[-1][1], 6.5 * s, SKIN))
    foam = "M0 170" + " q20 -10 40 0 q20 10 40 0" * 5
    out += [stroke(foam, FOAM, sw=7), stroke(foam, WHITE, sw=2.5, opacity=0.8),
            ellipse(75, 186, 16, 4, FOAM, outline=False, opacity=0.7), ellipse(265, 190, 20, 4, FOAM, outline=False, opacity=0.7),
            group([ellipse(0, 0, 30, 7, SAND), rect(-14, -18, 28, 16, SAND, rx=7),
                   rect(-14, -8, 28, 5, DANGER, outline=False)], "translate(344 166) rotate(-10)")]
    save("IG_TS_floating", FLOAT_W, FLOAT_H, *out)


TSUNAMI_FRAMES = 28
RISE, COVERED = 6, 14  # the wave rises until this frame, has covered everything by that one


def wave_front(front_x, crest_y, k, c=1.0):
    """The water behind a breaking front at front_x: a lip curling over to the left at crest_y, a
    hollow under it, the face running down to a foaming foot.  c sizes the lip."""
    rnd = random.Random(100 + k)
    foot = BOTTOM + 20

    def at(dx, dy):
        return (front_x + dx * c, crest_y + dy * c)

    back = [(W + 90, foot), (W + 90, crest_y + 30 * c), at(420, 10), at(240, -30), at(110, -52)]
    lip = [at(10, -40), at(-70, -4), at(-96, 44), at(-60, 40), at(-26, 30), at(6, 60), at(40, 120)]
    face = [at(34, 240), (front_x + 10 * c, min(crest_y + 380 * c, foot - 60)), (front_x - 30 * c, foot)]
    body = path(smooth(back + lip + face), SEA, outline=DEEP_SEA, sw=4)
    shade = path(smooth([at(240, 30), (W + 90, crest_y + 110 * c), (W + 90, foot), (front_x + 200 * c, foot),
                         at(140, 220)]), DEEP_SEA, outline=False, opacity=0.35)
    face_light = path(smooth([at(18, 64), at(70, 40), at(120, 160), (front_x + 80 * c, foot), (front_x + 10 * c, foot),
                              at(30, 220)]), lighter(SEA, 0.25), outline=False, opacity=0.6)
    hollow = path(smooth([at(-40, 36), at(2, 26), at(30, 70), at(8, 66)]), DEEP_SEA, outline=False, opacity=0.7)
    crest = "M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f" % (
        at(380, 4) + at(230, -40) + at(110, -50) + at(0, -46) + at(-60, -8) + at(-90, 20) + at(-92, 40))
    out = [body, shade, face_light, hollow, stroke(crest, darker(FOAM, 0.85), sw=14 + 10 * c),
           stroke(crest, FOAM, sw=8 + 8 * c)]
    for _ in range(16):
        x, y = at(-60 + rnd.uniform(-70, 80), -10 + rnd.uniform(-80, 90))
        out.append(circle(x, y, rnd.uniform(5, 13) * c, FOAM, outline=False, opacity=0.9))
    for _ in range(10):
        x, y = front_x + rnd.uniform(120, 700) * c, rnd.uniform(crest_y + 60 * c, BOTTOM)
        out.append(stroke("M%.1f %.1f q40 -14 90 0" % (x, y), FOAM, sw=5, opacity=0.55))
    bumps = [(front_x + (-60 + 40 * i) * c + rnd.uniform(-8, 8), foot - 40 - rnd.uniform(0, 26)) for i in range(9)]
    out.append(path(smooth([(front_x - 90 * c, foot + 10)] + bumps + [(front_x + 300 * c, foot + 10)]), FOAM,
                    outline=lighter(SEA, 0.3), sw=3, opacity=0.9))
    return out


def tsunami_frame(k):
    if k <= RISE:
        t = k / float(RISE)
        front = W + 120 - 360 * t
        crest = 620 - 420 * t
        return wave_front(front, crest, k, c=0.6 + 0.6 * t)
    if k <= COVERED:
        t = (k - RISE) / float(COVERED - RISE)
        front = W - 240 - (W + 200) * t
        crest = 200 - 140 * t
        out = wave_front(front, crest, k, c=1.2 + t)
        if k == COVERED:
            out.insert(0, rect(0, TOP, W, BOTTOM - TOP, SEA, outline=False))
        return out
    # the flood settles into the open sea, thinning frame by frame down to a few drifting streaks
    t = (k - COVERED) / float(TSUNAMI_FRAMES - COVERED)
    rnd = random.Random(300 + k)
    out = [rect(0, TOP, W, BOTTOM - TOP, SEA, outline=False, opacity=round(0.95 * (1 - t) ** 1.5, 3))]
    out.append(wave_marks(rnd, int(50 * (1 - t)) + 4, 0, TOP, W, BOTTOM, opacity=round(0.6 * (1 - t) + 0.05, 3),
                          size=(30, 60)))
    return out


def make_tsunami():
    for k in range(1, TSUNAMI_FRAMES + 1):
        save_full("IG_LC_TsunamiEffect_%d" % k, *tsunami_frame(k))


STORM_W, STORM_H = 1024, 400
STORM_CLOUD = "#4B5563"


def storm_frame(k):
    rnd = random.Random(500)
    drift = 12 * math.sin(2 * math.pi * (k - 1) / 8)
    out = [rect(0, 0, STORM_W, STORM_H, "#2E3744", outline=False, opacity=0.35)]
    for _ in range(26):
        x, y, r = rnd.uniform(-40, STORM_W + 40), rnd.uniform(40, 300), rnd.uniform(50, 110)
        out.append(circle(x + drift * (y / 300.0), y, r, mix(STORM_CLOUD, "#1F2630", rnd.uniform(0, 0.6)),
                          outline=False))
    if k in (3, 6):
        x = 300 if k == 3 else 720
        bolt = [(x, 180), (x - 30, 270), (x - 6, 270), (x - 40, 390), (x + 30, 250), (x + 4, 250), (x + 30, 180)]
        out += [rect(0, 0, STORM_W, STORM_H, WHITE, outline=False, opacity=0.15),
                polygon(bolt, FIRE_LIGHT, outline=FIRE, sw=3)]
    for _ in range(60):
        x, y = rnd.uniform(0, STORM_W), rnd.uniform(200, STORM_H) + (k * 17) % 40
        out.append(line(x, y, x - 8, y + 24, "#C9D6E2", sw=2, opacity=0.4))
    return out


def make_storm():
    for k in range(1, 9):
        save("IG_TS_Storm_%d" % k, STORM_W, STORM_H, *storm_frame(k))


def main():
    make_char()
    make_char_on_raft()
    make_panda()
    make_ship()
    make_fire()
    make_rain()
    make_meters()
    make_raft_button()
    make_pages()
    make_page_buttons()
    make_arrows()
    make_popups()
    make_timer()
    make_floating()
    make_tsunami()
    make_storm()


if __name__ == "__main__":
    make_in_every_language(main)
