#!/usr/bin/python3
"""Draws the splash screen and the four opening-story scenes.

    /usr/bin/python3 tools/art/story.py

The story scenes are stacks of full-window layers drawn at the window centre,
so most pictures keep the 1024 x 768 canvas and draw their subject where it
sits on screen; small sprites (birds, sun, fish, flags, smoke, bubbles) have
their own size.  SVG y grows downwards: a screen point (x, y) of the game is
(x, 768 - y) here.  A child sprite placed at local (x, y) in a full-canvas
parent lands at (x, 768 - y) of that parent's drawing.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import (  # noqa: E402
    BLACK, COIN, DANGER, DARK_WOOD, DEEP_SEA, FIRE, FIRE_LIGHT, FOAM, LEAF,
    PANEL, ROCK, SAND, SEA, SKIN, SKY, TEXT, TRUNK, WET_SAND, WHITE, WOOD, Svg, blob,
    circle, darker, ellipse, group, highlight, label, lighter, line, lines, mix,
    path, polygon, rect, rotate, smooth, stroke, translate, _num, limb, make_in_every_language, rows, words,
)
from jack import ARMS_GRIP, ARMS_WAVE, jack, jack_head, lids  # noqa: E402

W, H = 1024, 768
HORIZON = 430          # sea line of the ship scenes
BEACH_HORIZON = 232    # sea line of the landing scene
FRAME_TURN = 2 * math.pi

SEA_STOPS = ((0.0, "#6BBBE6"), (0.35, SEA), (1.0, DEEP_SEA))
GLASS = "#BFE6FA"
HULL = "#F7FAFC"
SMOKE = "#EEF1F4"
STORM = "#5E6B7A"


# ---------------------------------------------------------------- helpers

def screen_gradient(gid, y1, y2, stops, dy=0):
    """A vertical gradient fixed to screen rows, so separate layers that both
    paint sea match where they meet.  dy is where the picture's top sits on
    screen (for pictures smaller than the screen).  A stop is (offset, colour)
    or (offset, colour, opacity)."""
    out = []
    for st in stops:
        extra = ' stop-opacity="%s"' % _num(float(st[2])) if len(st) > 2 else ""
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (_num(float(st[0])), st[1], extra))
    return ('<defs><linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">'
            '%s</linearGradient></defs>' % (gid, _num(float(y1 - dy)), _num(float(y2 - dy)), "".join(out)))


def sea_colour(y, top=HORIZON):
    """The sea band's colour at screen row y."""
    t = (y - top) / float(H - top)
    for (o0, c0), (o1, c1) in zip(SEA_STOPS, SEA_STOPS[1:]):
        if t <= o1:
            return mix(c0, c1, max(0.0, (t - o0) / (o1 - o0)))
    return SEA_STOPS[-1][1]


def sea_gradient(gid, top, dy=0):
    return screen_gradient(gid, top, H, SEA_STOPS, dy)


def poly_d(pts, closed=False):
    d = "M" + " L".join("%s %s" % (_num(float(x)), _num(float(y))) for x, y in pts)
    return d + (" Z" if closed else "")


def puffs(circles, fill, edge, sw=3, **extra):
    """Overlapping discs drawn as one shape: every outline first, every fill on top,
    so only the outer edge shows (clouds, smoke, foam)."""
    under = "".join(circle(x, y, r + sw / 2.0, edge, outline=False, **extra) for x, y, r in circles)
    over = "".join(circle(x, y, r - sw / 2.0, fill, outline=False, **extra) for x, y, r in circles)
    return under + over


def regular(cx, cy, r, n=18):
    return [(cx + r * math.cos(FRAME_TURN * k / n), cy + r * math.sin(FRAME_TURN * k / n)) for k in range(n)]


def box(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def clip_above(pts, level):
    """The part of a polygon above a horizontal line (smaller y)."""
    out = []
    for i, a in enumerate(pts):
        b = pts[(i + 1) % len(pts)]
        a_in, b_in = a[1] <= level, b[1] <= level
        if a_in:
            out.append(a)
        if a_in != b_in:
            t = (level - a[1]) / (b[1] - a[1])
            out.append((a[0] + t * (b[0] - a[0]), level))
    return out


def clip_below(pts, level):
    flipped = clip_above([(x, -y) for x, y in pts], -level)
    return [(x, -y) for x, y in flipped]


def band(pts, top, bottom):
    return clip_below(clip_above(pts, bottom), top)


def wave_line(x0, x1, y, amp, length, phase, step=8):
    pts = []
    x = x0
    while x <= x1 + step:
        pts.append((x, y + amp * math.sin(FRAME_TURN * x / length + phase)))
        x += step
    return pts


def drops(spots, fill=FOAM, edge=None):
    """Spray: small water drops as (x, y, r)."""
    edge = edge or darker(SEA, 0.9)
    return "".join(circle(x, y, r, fill, outline=edge, sw=2) for x, y, r in spots)


def bubble(w, h, text, size, tip_x):
    """A speech bubble whose tail tip touches the bottom edge at tip_x; the words
    are centred in the body."""
    tail_h = 34
    body_h = h - tail_h
    edge = mix(PANEL, TEXT, 0.6)
    fill = lighter(PANEL, 0.5)
    base_l, base_r = tip_x + 16, tip_x + 52
    tail = [(base_l, body_h - 6), (base_r, body_h - 6), (tip_x, h - 3)]
    p = Svg(w, h)
    p.add(rect(4, 6, w - 8, body_h - 6, BLACK, rx=26, outline=False, opacity=0.12),
          rect(3, 3, w - 6, body_h - 6, fill, rx=26, outline=edge),
          polygon(tail, fill, outline=False),
          stroke(poly_d([(base_l, body_h - 4.5), (tip_x, h - 3), (base_r, body_h - 4.5)]), edge, 3),
          highlight(w * 0.28, 16, w * 0.18, 6, opacity=0.6),
          lines(rows(text), w / 2.0, body_h / 2.0, size, leading=1.2, fill=TEXT, outline=None, fit=w - 30))
    return p


# ---------------------------------------------------------------- Jack's sweat

def sweat(x, y, r=5):
    return path("M%s %s Q%s %s %s %s A%s %s 0 1 1 %s %s Z" % (
        x, y - 2.2 * r, x + r, y - 0.6 * r, x + r * 0.95, y, r, r, x - r * 0.95, y), "#BFE6FA",
        outline=darker(SEA, 0.9), sw=2)


# ---------------------------------------------------------------- sky, sea, land

def sky():
    p = Svg(W, H)
    p.add(screen_gradient("sky", 0, H, ((0.0, "#EAF7FF"), (0.14, "#DDF2FF"), (0.42, "#A9DDF8"),
                                        (0.6, "#C6E9FA"), (1.0, "#DDF3FD"))),
          rect(0, 0, W, H, "url(#sky)", outline=False))
    return p


def sea(i, n, top, rows=9, spacing=170):
    """A sea band from the horizon down; the foam marks slide by one spacing
    over the n frames, so the loop has no seam."""
    p = Svg(W, H)
    p.add(sea_gradient("sea", top), rect(-2, top, W + 4, H - top + 2, "url(#sea)", outline=False),
          line(0, top + 1, W, top + 1, FOAM, sw=2.5, opacity=0.7))
    p.add(waves(i, n, top, H, rows, spacing))
    return p


def waves(i, n, top, bottom, rows, spacing, x0=0, x1=W, seed=0):
    """Rows of foam marks that slide by one spacing over the n frames.  A mark's
    height, size and strength follow its place on the screen, not its number,
    so the last frame still leads into the first; each row keeps to a stretch
    of the sea and wanders up and down, so no row reads as a line across it."""
    rnd = random.Random(seed * 7919 + rows * 31 + int(spacing))
    out = []
    for r in range(rows):
        f = (r + 1.0) / rows
        y = top + (bottom - top) * f ** 1.5 - 6
        s = 0.35 + 0.65 * f
        gap = spacing * s
        shift = gap * i / float(n) * (1 if r % 2 else -1)
        start = x0 - gap + ((r * 53 + seed) % int(gap)) + shift
        ph = [rnd.uniform(0, 2 * math.pi) for _ in range(3)]
        span = (x1 - x0) * rnd.uniform(0.45, 0.8)
        a = x0 + rnd.uniform(-0.15, 1.0) * (x1 - x0 - span * 0.7)
        b = a + span
        wander = (bottom - top) / rows * 0.45
        x = start
        while x < x1 + gap:
            fade = min(1.0, (x - a) / 90.0, (b - x) / 90.0)
            if fade > 0.1:
                yy = y + wander * (math.sin(x / 97.0 + ph[0]) + 0.6 * math.sin(x / 41.0 + ph[1])) / 1.6
                w = 34 * s * (0.75 + 0.35 * math.sin(x / 63.0 + ph[2]))
                out.append(stroke("M%s %s Q%s %s %s %s" % (_num(x - w), _num(yy), _num(float(x)), _num(yy - 7 * s),
                                                            _num(x + w), _num(yy)), FOAM, 2 + 2 * s,
                                  opacity=0.8 * fade))
            x += gap
    return "".join(out)


def mountains():
    far = mix(LEAF, SKY, 0.62)
    near = mix(LEAF, SKY, 0.42)
    p = Svg(W, H)
    p.add(blob([(560, HORIZON + 25), (610, 390), (690, 352), (760, 318), (820, 340), (880, 300),
                (950, 332), (1010, 310), (1060, 360), (1060, HORIZON + 25)], far),
          highlight(770, 338, 30, 8, opacity=0.25, angle=-25),
          blob([(-40, HORIZON + 25), (-40, 330), (30, 300), (100, 258), (170, 296), (230, 280),
                (300, 330), (370, 372), (440, 405), (480, HORIZON + 25)], near),
          highlight(80, 285, 34, 9, opacity=0.3, angle=-30),
          blob([(720, HORIZON + 25), (770, 395), (850, 362), (930, 385), (980, 405), (1000, HORIZON + 25)], near),
          highlight(835, 376, 22, 6, opacity=0.3, angle=-10))
    return p


def sun(size=160):
    c = size / 2.0
    p = Svg(size, size)
    p.add(circle(c, c, 76, WHITE, outline=False, opacity=0.35))
    for k in range(12):
        a = FRAME_TURN * k / 12
        tip = (c + 74 * math.cos(a), c + 74 * math.sin(a))
        l = (c + 52 * math.cos(a - 0.16), c + 52 * math.sin(a - 0.16))
        r_ = (c + 52 * math.cos(a + 0.16), c + 52 * math.sin(a + 0.16))
        p.add(polygon([l, tip, r_], COIN if k % 2 else FIRE_LIGHT, sw=2.5))
    p.add(circle(c, c, 46, FIRE_LIGHT), circle(c, c, 37, lighter(FIRE_LIGHT, 0.25), outline=False),
          highlight(c - 15, c - 18, 14, 7, opacity=0.55, angle=-35))
    return p


def cloud(w, h, bumps, fill=WHITE, edge="#B7CFE0"):
    p = Svg(w, h)
    p.add(puffs(bumps, fill, edge))
    p.add(highlight(bumps[1][0] - 8, bumps[1][1] - bumps[1][2] * 0.5, bumps[1][2] * 0.45, 5, opacity=0.9))
    return p


def bird(up):
    """A gull flying left; wings up or down."""
    p = Svg(80, 52)
    edge = "#8A9AA8"
    if up:
        wing_far = "M44 27 Q50 10 66 4 Q58 16 54 29 Z"
        wing_near = "M32 28 Q30 8 14 2 Q36 6 48 27 Z"
    else:
        wing_far = "M44 31 Q52 42 66 48 Q56 36 54 29 Z"
        wing_near = "M32 30 Q28 44 14 50 Q36 46 48 31 Z"
    p.add(path(wing_far, "#DCE4EA", outline=edge, sw=2.5),
          ellipse(40, 30, 22, 8, WHITE, outline="#8A9AA8", sw=2.5),
          polygon([(60, 28), (74, 23), (70, 33)], "#DCE4EA", sw=2.5),
          circle(20, 26, 8, WHITE, outline="#8A9AA8", sw=2.5),
          polygon([(13, 25), (4, 28), (13, 30)], FIRE, sw=2),
          circle(18, 24, 1.8, TEXT, outline=False),
          path(wing_near, WHITE, outline=edge, sw=2.5))
    return p


def fish(cx, cy, angle, s=1.0):
    """An orange fish nose-right, turned by angle degrees around its middle."""
    body = "".join([
        polygon([(-26, 0), (-44, -14), (-40, 0), (-44, 14)], FIRE_LIGHT, sw=2.5),
        polygon([(-4, -12), (6, -22), (12, -11)], FIRE_LIGHT, sw=2.5),
        ellipse(0, 0, 28, 13, FIRE, sw=2.5),
        stroke("M10 -9 Q4 0 10 9", darker(FIRE), 2),
        circle(17, -3, 3.5, WHITE, outline=TEXT, sw=1.5), circle(18, -3, 1.7, TEXT, outline=False),
        highlight(-3, -6, 12, 3.5, opacity=0.45),
    ])
    return group(body, "%s rotate(%s) scale(%s)" % (translate(cx, cy), _num(float(angle)), _num(float(s))))


def ripple(x, y, rx, opacity=0.9):
    return (ellipse(x, y, rx, rx * 0.24, "none", outline=FOAM, sw=3, opacity=opacity)
            + ellipse(x, y, rx * 0.55, rx * 0.13, "none", outline=FOAM, sw=2.5, opacity=opacity))


FISH_W, FISH_H, FISH_SURFACE = 180, 200, 172


def fish_frame(k):
    """Frame k (1..5) of a fish leaping left to right: ripple, rise, top of the
    arc, dive with spray, fading ring (the last frame stays on screen)."""
    s = FISH_SURFACE
    p = Svg(FISH_W, FISH_H)
    if k == 1:
        p.add(ripple(60, s, 24, 0.7))
    elif k == 2:
        p.add(ripple(58, s, 30), fish(66, s - 48, -60), drops([(46, s - 10, 4), (74, s - 14, 3.5), (38, s - 22, 3)]))
    elif k == 3:
        p.add(ripple(58, s, 36, 0.5), fish(96, 60, 0),
              drops([(52, 104, 3), (60, 80, 2.5), (70, 62, 2)]))
    elif k == 4:
        p.add(fish(126, s - 40, 62),
              drops([(108, s - 8, 4), (142, s - 10, 4), (100, s - 24, 3), (150, s - 26, 3), (124, s - 4, 5)]),
              ripple(124, s, 30))
    else:
        p.add(ripple(126, s, 34, 0.6))
    return p


# ---------------------------------------------------------------- the cruise ship

def _hull_outline():
    bow = [(135 + 125 * t * t, 472 + 128 * t) for t in [k / 8.0 for k in range(9)]]
    return [(200, 488), (300, 497), (905, 497), (893, 600)] + list(reversed(bow))[:-1] + [(135, 472)]


def ship_parts(wreck=False):
    """The cruise ship as polygons and lines, upright, waterline at y 600.  The
    wreck reuses it turned and cut at the sea."""
    hull = _hull_outline()
    glass = darker(GLASS, 0.55) if wreck else GLASS
    parts = [("poly", hull, HULL), ("poly", band(hull, 575, 610), DANGER),
             ("poly", band(hull, 514, 522), SEA)]
    for x in range(300, 880, 38):
        parts.append(("poly", regular(x, 546, 7), glass))
    parts.append(("poly", [(345, 497), (357, 459), (868, 459), (880, 497)], HULL))
    for x in range(372, 850, 30):
        parts.append(("poly", box(x, 468, 18, 18), glass))
    parts.append(("poly", [(420, 459), (432, 420), (628, 420), (640, 459)], HULL))
    for x in range(442, 610, 36):
        parts.append(("poly", box(x, 428, 26, 18), glass))
    parts.append(("poly", [(258, 499), (318, 499), (338, 444), (284, 444)], DANGER))
    parts.append(("poly", [(270, 476), (326, 476), (330, 466), (274, 466)], HULL))
    parts.append(("poly", [(284, 444), (338, 444), (335, 453), (281, 453)], darker(TEXT, 0.9)))
    if not wreck:
        parts.append(("rail", [(357, 446), (868, 446)], "#8EA3B5"))
    mast_top = 128 if not wreck else 459 - 170
    parts.append(("line", [(666, 459), (666, mast_top)], WOOD))
    return parts


def _pennants(a, b, count, hang=14):
    """Festive flags on a sagging string from a to b."""
    out = []
    pts = []
    for k in range(count + 1):
        t = k / float(count)
        pts.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t + 40 * math.sin(math.pi * t)))
    out.append(stroke(poly_d(pts), "#6D5A48", 1.5))
    colours = (DANGER, COIN, SEA, LEAF)
    for k in range(1, count, 1):
        x0, y0 = pts[k]
        x1, y1 = pts[k + 1] if k + 1 < len(pts) else pts[k]
        mx, my = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        out.append(polygon([(x0, y0), ((x0 + mx) / 2.0 + (x1 - x0) * 0.1, (y0 + my) / 2.0 + hang), (mx, my)],
                           colours[k % 4], sw=1.5))
    return "".join(out)


def draw_parts(parts, place=lambda p: p, water=None):
    out = []
    for kind, pts, colour in parts:
        pts = [place(p) for p in pts]
        if water is not None and kind != "line":
            pts = clip_above(pts, water)
            if len(pts) < 3 and kind == "poly":
                continue
        if kind == "poly":
            out.append(polygon(pts, colour))
        elif kind == "rail":
            (x0, y0), (x1, y1) = pts
            out.append(line(x0, y0, x1, y1, colour, sw=3))
            x = x0
            while x <= x1:
                out.append(line(x, y0, x, 459, colour, sw=2.5))
                x += 22
        else:
            (x0, y0), (x1, y1) = pts
            if water is not None and y0 > water:
                t = (water - y0) / (y1 - y0)
                x0, y0 = x0 + t * (x1 - x0), water
            out.append(limb([(x0, y0), (x1, y1)], colour, 5))
    return "".join(out)


def bow_wave(phase):
    """Foam pushed up along the lower bow: the hull curve and, outside it, a
    bumpy crest."""
    inner = [(135 + 125 * t * t, 472 + 128 * t) for t in [0.5 + k * 0.05 for k in range(11)]]
    outer = []
    for k, (x, y) in enumerate(inner):
        bump = 7 + 4 * math.sin(phase + k * 1.3)
        outer.append((x - bump, y + bump * 0.6))
    return inner + [(270, 612)] + list(reversed(outer))


def ship_frame(i, n):
    dy = 2.0 * math.sin(FRAME_TURN * i / n)
    phase = FRAME_TURN * i / n
    body = [ellipse(575, 606, 340, 11, DEEP_SEA, outline=False, opacity=0.35),
            _pennants((666, 132), (140, 470), 13), _pennants((666, 132), (905, 492), 8),
            draw_parts(ship_parts()),
            highlight(520, 506, 220, 4, opacity=0.7), highlight(470, 424, 60, 2.5, opacity=0.7)]
    foam = wave_line(250, 900, 601, 3, 60, -phase)
    body.append(path(poly_d(foam + [(900, 612), (250, 612)], True), FOAM, outline=darker(SEA, 0.9), sw=2.5))
    body.append(path(poly_d(bow_wave(phase), True), FOAM, outline=darker(SEA, 0.9), sw=2.5))
    body.append(drops([(168 + 4 * math.sin(phase), 566, 4), (152, 552 - 3 * math.cos(phase), 3), (182, 548, 2.5)]))
    for k in range(4):
        x = 915 + k * 28 + 10 * ((i / float(n) + k * 0.37) % 1.0)
        body.append(line(x, 604 + k * 3, x + 22 - 3 * k, 604 + k * 3, FOAM, sw=3, opacity=0.8 - 0.15 * k))
    p = Svg(W, H)
    p.add(group(body, translate(0, dy)))
    return p


# The wreck: the same ship leaning 22 degrees, stern under, the broken mast's
# top at its flag's place.
WRECK_TILT = 22.0
WRECK_MAST = 170.0
WRECK_FLAG = (641.0, 768 - 391.0)
WRECK_WATER = 586


def wreck_place(tilt):
    a = math.radians(tilt)
    ca, sa = math.cos(a), math.sin(a)
    bx = WRECK_FLAG[0] - WRECK_MAST * sa
    by = WRECK_FLAG[1] + WRECK_MAST * ca

    def place(p):
        x, y = p[0] - 666, p[1] - 459
        return (bx + x * ca - y * sa, by + x * sa + y * ca)
    return place


def wreck_frame(i, n):
    phase = FRAME_TURN * i / n
    tilt = WRECK_TILT + 0.8 * math.sin(phase)
    place = wreck_place(tilt)
    p = Svg(W, H)
    p.add(draw_parts(ship_parts(wreck=True), place, WRECK_WATER))
    crack = [place(q) for q in [(420, 500), (440, 526), (428, 548), (452, 575)]]
    p.add(stroke(poly_d(crack), darker(TEXT, 0.9), 3))
    # where the ship enters the sea: churned foam along the cut
    cut = [x for kind, pts, _ in ship_parts(wreck=True) if kind == "poly"
           for x, y in clip_above([place(q) for q in pts], WRECK_WATER) if y == WRECK_WATER]
    x0, x1 = min(cut) - 30, max(cut) + 30
    foam = wave_line(x0, x1, WRECK_WATER, 3, 40, phase)
    p.add(path(poly_d(foam + [(x1, WRECK_WATER + 12), (x0, WRECK_WATER + 12)], True), FOAM,
               outline=darker(SEA, 0.9), sw=2.5))
    for k in range(5):
        t = (i / float(n) + k / 5.0) % 1.0
        bx = x0 + 30 + k * (x1 - x0 - 60) / 4.0 + 6 * math.sin(phase + k)
        p.add(circle(bx, WRECK_WATER - 4 - 40 * t, 3 + 3 * (1 - t), lighter(GLASS, 0.4),
                     outline=darker(SEA, 0.9), sw=2, opacity=1 - t))
    return p


def flag_frame(i, n):
    """The ship's pennant flying right from the mast top (the pole runs through the middle)."""
    p = Svg(140, 80)
    phase = FRAME_TURN * i / n
    top = [(70 + 60 * t, 14 + 4 * math.sin(phase + 5 * t) + 6 * t) for t in [k / 10.0 for k in range(11)]]
    bottom = [(x, y + 30 - 14 * (x - 70) / 60.0) for x, y in top]
    p.add(limb([(70, 80), (70, 10)], WOOD, 5), circle(70, 8, 5, COIN, sw=2))
    p.add(polygon(top + list(reversed(bottom)), DANGER))
    stripe = [(x, y + 11 - 5 * (x - 70) / 60.0) for x, y in top]
    p.add(stroke(poly_d(stripe[1:]), COIN, 4))
    return p


def wreck_flag_frame(i, n):
    """The torn flag on the broken mast's stub; the stub runs from the picture
    centre along the wreck's lean."""
    p = Svg(140, 90)
    a = math.radians(WRECK_TILT)
    ux, uy = math.sin(a), -math.cos(a)
    base = (70 - ux * 20, 45 - uy * 20)
    tip = (70 + ux * 36, 45 + uy * 36)
    p.add(limb([base, tip], WOOD, 5))
    phase = FRAME_TURN * i / n
    hoist = [(70 + ux * (34 - 26 * t), 45 + uy * (34 - 26 * t)) for t in (0.0, 1.0)]
    ragged = []
    for k in range(7):
        t = k / 6.0
        ragged.append((hoist[1][0] + 50 + 8 * (k % 2) + 3 * math.sin(phase + k),
                       hoist[0][1] + (hoist[1][1] - hoist[0][1]) * (1 - t) + 6 * math.sin(phase + 2 * t)))
    top_edge = [(hoist[0][0] + (ragged[-1][0] - hoist[0][0]) * t, hoist[0][1] + (ragged[-1][1] - hoist[0][1]) * t
                 + 3 * math.sin(phase + 4 * t)) for t in (0.3, 0.7)]
    bottom_edge = [(hoist[1][0] + (ragged[0][0] - hoist[1][0]) * t, hoist[1][1] + (ragged[0][1] - hoist[1][1]) * t
                    + 3 * math.sin(phase + 4 * t + 1)) for t in (0.3, 0.7)]
    p.add(polygon([hoist[0]] + top_edge + list(reversed(ragged)) + list(reversed(bottom_edge)) + [hoist[1]],
                  darker(DANGER, 0.85)))
    return p


def smoke_frame(i, n):
    """A puff that swells and thins; it grows from the bottom-right corner,
    which is where the game hangs it."""
    t = i / float(n - 1)
    p = Svg(160, 120)
    r = 20 + 14 * t
    cx, cy = 116 - 24 * t, 86 - 22 * t
    bumps = [(cx, cy, r), (cx - r * 0.9, cy + r * 0.25, r * 0.75), (cx + r * 0.7, cy + r * 0.3, r * 0.62),
             (cx - r * 0.2, cy - r * 0.55, r * 0.7)]
    p.add(group(puffs(bumps, SMOKE, "#AEB8C2"), opacity=1.0 - 0.35 * t))
    p.add(highlight(cx - r * 0.3, cy - r * 0.7, r * 0.35, r * 0.14, opacity=0.8))
    return p


# ---------------------------------------------------------------- Jack's pictures

JACK_W, JACK_H = 120, 150          # on deck, feet at the bottom
SCARED_W, SCARED_H = 120, 170      # on deck in the storm, room above for sweat and spikes


def jack_on_deck(eyes="open"):
    p = Svg(JACK_W, JACK_H)
    p.add(jack(60, 40, arms=ARMS_WAVE, eyes=eyes, mouth="grin"))
    return p


def deck_lids(w, h, x, y):
    p = Svg(w, h)
    p.add(group(lids(), translate(x, y)))
    return p


SCARED_HEAD = (68, 60)


def jack_scared(k):
    """k = 0 is the storm pose before the scare; 1..4 shake with fright."""
    hx, hy = SCARED_HEAD
    p = Svg(SCARED_W, SCARED_H)
    if k == 0:
        p.add(jack(hx, hy, arms=ARMS_GRIP, eyes="open", mouth="frown", brows="worried"))
        return p
    jig = (-1.5, 1.5, -1, 1)[k - 1]
    lift = (0, -2, 0, -1)[k - 1]
    hands = ([(-20, 32), (-34, 22), (-27, 4)], [(20, 32), (34, 22), (27, 4)])
    p.add(jack(hx + jig, hy + lift, arms=hands, eyes="wide", mouth=("shout", "wavy", "shout", "wavy")[k - 1],
               brows="worried"))
    for n_, (dx, dy) in enumerate(((-30, -30), (32, -24), (-36, -10))):
        if (n_ + k) % 2:
            p.add(sweat(hx + dx + jig, hy + dy + (k % 2) * 3, 4.5))
    for dx, tilt in ((-18, -5), (0, 0), (18, 5)):
        base = hy - 48 - (k % 2) * 2
        p.add(stroke(poly_d([(hx + dx + jig, base), (hx + dx + tilt + jig, base - 10)]), TEXT, 2.5))
    return p


DROWN_HEAD = (480, 612)
SWIM_HEAD = (467, 620)
SURFACE_Y = 652


def drown_frame(k):
    """Jack in the sea behind the wreck, arms thrashing; his hat floats off."""
    hx, hy = DROWN_HEAD
    p = Svg(W, H)
    up = k % 2 == 0
    arms = ([(-20, 32), (-40, 6 if up else 16), (-44, -22 if up else -8)],
            [(20, 32), (40, 16 if up else 6), (46, -8 if up else -24)])
    bob = (0, -3, -1, -4)[k - 1]
    p.add(jack(hx, hy + bob, s=1.15, arms=arms, legs=False, hat=False, wet=True, eyes="squeeze" if k > 2 else "wide",
               mouth="shout", brows="worried"))
    spray = [(hx - 62, SURFACE_Y - 10, 4), (hx + 66, SURFACE_Y - 14, 4), (hx - 40, SURFACE_Y - 24, 3),
             (hx + 48, SURFACE_Y - 30, 3), (hx - 74, SURFACE_Y - 30, 2.5), (hx + 80, SURFACE_Y - 34, 2.5)]
    p.add(drops(spray[k % 2::2]))
    hat_x, hat_y = 318 + 3 * math.sin(k), 648 + 2 * math.cos(k * 1.7)
    p.add(group([ellipse(0, 0, 34, 7, SAND), rect(-16, -22, 32, 22, SAND, rx=8),
                 rect(-16, -8, 32, 6, DANGER, outline=False), highlight(-6, -16, 5, 2.5, opacity=0.5)],
                "%s rotate(%s)" % (translate(hat_x, hat_y), _num(float(8 * math.sin(k * 1.3))))))
    p.add(ripple(hat_x, hat_y + 6, 46, 0.6))
    return p


def swim_frame(k, n=8):
    """One stroke of Jack's crawl to the right: the arms take turns sweeping
    over the water from behind him to ahead (behind his head, which faces us),
    he breathes on every other stroke, and his kicks splash behind."""
    hx, hy = SWIM_HEAD
    phase = FRAME_TURN * (k - 1) / n
    water = (SURFACE_Y - hy) / 1.15
    shoulder = (6, water - 4)

    def arm(a):
        if not 0 <= a <= math.pi:
            return ""
        hand = (shoulder[0] - 56 * math.cos(a), shoulder[1] - 64 * math.sin(a) + 6)
        elbow = ((shoulder[0] + hand[0]) / 2.0 - 10 * math.cos(a), (shoulder[1] + hand[1]) / 2.0 - 10 * math.sin(a))
        return limb([shoulder, elbow, hand], SKIN, 9) + circle(hand[0], hand[1], 6.5, SKIN)
    near, far = phase % FRAME_TURN, (phase + math.pi) % FRAME_TURN
    breathe = 0 <= near <= math.pi
    head = group(jack_head(hat=False, wet=True, eyes="open", mouth="o" if breathe else "line", brows="firm"),
                 rotate(-14 if breathe else 6))
    p = Svg(W, H)
    p.add(group([arm(far), arm(near), head], "%s scale(1.15)" % translate(hx, hy)))
    kick = [(hx - 70, SURFACE_Y - 8, 4), (hx - 92, SURFACE_Y - 16, 3), (hx - 58, SURFACE_Y - 20, 3),
            (hx - 104, SURFACE_Y - 6, 3.5)]
    p.add(drops(kick[k % 2::2]))
    if 2.6 < near or 2.6 < far:
        p.add(drops([(hx + 64, SURFACE_Y - 10, 3.5), (hx + 78, SURFACE_Y - 18, 2.5)]))
    p.add(ripple(hx - 20, SURFACE_Y + 6, 70, 0.55))
    return p


def swim_surface():
    """The sea surface in front of Jack's waist, across his way to the right
    edge; it paints the same sea rows as the sea band so it melts into it."""
    p = Svg(W, H)
    top = SURFACE_Y
    edge = wave_line(380, W + 10, top, 3, 46, 0)
    shape = [(280, top + 62), (320, top + 36), (356, top + 12)] + edge + [(W + 10, top + 62)]
    p.add(sea_gradient("sea", HORIZON), path(smooth(shape), "url(#sea)", outline=False),
          stroke(smooth([(360, top + 9)] + edge[:-1], closed=False), FOAM, 3.5),
          waves(0, 1, top + 16, top + 60, 2, 150, 400, W, seed=19))
    return p


# ---------------------------------------------------------------- the storm

def lightning_frame(k):
    """Storm light over the sky: the sky darkens under rolling clouds (the band
    under the captions stays pale); frames 2-7 are two strikes and their
    after-glow, frames 1 and 8 are calm so the wait between strikes is dark."""
    p = Svg(W, H)
    p.add(screen_gradient("dim", 0, HORIZON, (
        (0.0, "#3A4658", 0.1), (0.22, "#3A4658", 0.28), (1.0, "#3A4658", 0.58))),
        rect(0, 0, W, H, "url(#dim)", outline=False))
    for cx, cy, s in ((120, 170, 1.0), (420, 156, 1.2), (700, 180, 1.0), (960, 162, 1.1)):
        bumps = [(cx + bx * s, cy + by * s, r * s) for bx, by, r in
                 ((-70, 20, 34), (-30, 0, 46), (22, -8, 52), (74, 12, 40), (110, 26, 28), (0, 30, 40))]
        p.add(puffs(bumps, mix(STORM, SKY, 0.25), darker(STORM, 0.8)))
    flash = {2: 0.42, 3: 0.2, 5: 0.34, 6: 0.14, 7: 0.06}.get(k, 0)
    if flash:
        p.add(rect(0, 0, W, HORIZON + 20, WHITE, outline=False, opacity=flash))
    # both strike in open sky, clear of the squall, the mast, Jack's bubble and the hills' ridge
    bolt_a = [(600, 150), (574, 224), (602, 230), (560, 300), (586, 304), (548, 366)]
    bolt_b = [(986, 150), (1004, 204), (980, 208), (1008, 262), (988, 265), (1012, 318)]
    for frames, pts, w in (((2, 3), bolt_a, 1.0), ((5, 6), bolt_b, 0.85)):
        if k in frames:
            strong = k == frames[0]
            p.add(stroke(poly_d(pts), lighter(FIRE_LIGHT, 0.6), (16 if strong else 9) * w, opacity=0.45))
            p.add(stroke(poly_d(pts), FIRE_LIGHT, (8 if strong else 4) * w))
            p.add(stroke(poly_d(pts), WHITE, (3.5 if strong else 2) * w))
    return p


STORM_W, STORM_H = 460, 560
STORM_AT = (207, 768 - 122)  # bottom centre on screen


def storm():
    """A black squall over the sun at the left with rain under it and a wave
    breaking over the bow; its lower part is painted with the sea's own rows."""
    dx, dy = STORM_AT[0] - STORM_W / 2.0, STORM_AT[1] - STORM_H
    p = Svg(STORM_W, STORM_H)

    def at(x, y):
        return (x - dx, y - dy)
    for k in range(17):
        x0, y0 = at(10 + k * 26, 300 + (k * 37) % 40)
        length = 170 + (k * 53) % 140
        p.add(line(x0, y0, x0 - 46, y0 + length, "#C9D6E2", sw=3, opacity=0.6))
    bumps = [(36, 230, 52), (110, 190, 64), (196, 166, 72), (290, 190, 70), (368, 226, 58),
             (396, 270, 34), (80, 280, 46), (180, 268, 70), (300, 274, 62), (240, 228, 64)]
    p.add(puffs([at(x, y) + (r,) for x, y, r in bumps], STORM, darker(STORM, 0.7), sw=4))
    crest = [at(x, y) for x, y in ((-30, 600), (80, 582), (180, 562), (260, 550), (320, 556), (370, 584),
                                   (400, 620), (420, 646))]
    body = [at(-30, 646)] + crest + [at(437, 646)]
    foot = sea_colour(STORM_AT[1])
    p.add(screen_gradient("swell", 548, STORM_AT[1], ((0.0, darker(SEA, 0.7)), (1.0, foot)), dy),
          path(poly_d(body, True), "url(#swell)", outline=False))
    p.add(stroke(smooth(crest, closed=False), FOAM, 6))
    for x, y, w in ((40, 612, 30), (130, 596, 34), (230, 584, 26), (300, 600, 22), (90, 630, 24)):
        x0, y0 = at(x, y)
        p.add(stroke("M%s %s Q%s %s %s %s" % tuple(_num(float(v)) for v in (x0 - w, y0, x0, y0 - 6, x0 + w, y0)),
                     FOAM, 3, opacity=0.55))
    p.add(puffs([at(x, y - 3) + (r,) for x, y, r in ((200, 558, 9), (236, 552, 11), (272, 550, 12), (306, 553, 11),
                                                    (336, 562, 9), (360, 576, 7))], FOAM, darker(SEA, 0.9), sw=2.5))
    p.add(drops([at(x, y) + (r,) for x, y, r in ((352, 546, 5), (380, 560, 4), (330, 530, 3),
                                                (250, 526, 4), (290, 520, 3.5), (400, 590, 3))]))
    return p


# ---------------------------------------------------------------- the landing

def palm(base, top, lean, leaf_len=120, fronds=6):
    """A palm from base to top: ringed trunk, drooping fronds, coconuts."""
    out = []
    mid = ((base[0] + top[0]) / 2.0 + lean, (base[1] + top[1]) / 2.0)
    spine = []
    for k in range(13):
        t = k / 12.0
        spine.append(((1 - t) ** 2 * base[0] + 2 * t * (1 - t) * mid[0] + t * t * top[0],
                      (1 - t) ** 2 * base[1] + 2 * t * (1 - t) * mid[1] + t * t * top[1]))
    for k in range(len(spine) - 1):
        w = 13 - 6 * k / 12.0
        out.append(limb([spine[k], spine[k + 1]], TRUNK, w * 1.6))
    for k in range(1, len(spine) - 1, 2):
        x, y = spine[k]
        out.append(line(x - 8, y, x + 8, y - 2, darker(TRUNK, 0.7), sw=2.5))
    (ax, ay), (bx, by) = spine[5], spine[7]
    out.append(highlight(spine[6][0] - 4, spine[6][1], 2.5, math.hypot(bx - ax, by - ay) * 0.6, opacity=0.3,
                         angle=math.degrees(math.atan2(ax - bx, by - ay))))
    tx, ty = top
    for f in range(fronds):
        a = math.radians(-170 + f * 160.0 / (fronds - 1))
        end = (tx + leaf_len * math.cos(a), ty + leaf_len * math.sin(a) * 0.6 + leaf_len * 0.45)
        ctrl = (tx + leaf_len * 0.6 * math.cos(a), ty - leaf_len * 0.28 + leaf_len * 0.6 * math.sin(a) * 0.5)
        nx, ny = -(end[1] - ty), end[0] - tx
        nl = math.hypot(nx, ny) or 1
        nx, ny = nx / nl * 14, ny / nl * 14
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(_num(float(v)) for v in (
            tx, ty, ctrl[0] + nx, ctrl[1] + ny, end[0], end[1], ctrl[0] - nx, ctrl[1] - ny, tx, ty))
        out.append(path(d, LEAF if f % 2 else mix(LEAF, "#7CC26B", 0.5)))
        out.append(stroke("M%s %s Q%s %s %s %s" % tuple(_num(float(v)) for v in (tx, ty, ctrl[0], ctrl[1], end[0], end[1])),
                          darker(LEAF, 0.7), 2))
    for cx, cy in ((tx - 9, ty + 8), (tx + 7, ty + 10), (tx - 1, ty + 18)):
        out.append(circle(cx, cy, 8, TRUNK))
    out.append(highlight(tx - 11, ty + 5, 3, 2, opacity=0.5))
    return "".join(out)


def starfish(cx, cy, r, angle=0):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.45
        a = math.radians(angle - 90 + k * 36)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, FIRE, sw=2.5) + circle(cx, cy, r * 0.18, FIRE_LIGHT, outline=False)


def shore(i, n):
    p = Svg(W, H)
    p.add(sea_gradient("sea", BEACH_HORIZON), rect(-2, BEACH_HORIZON, W + 4, H - BEACH_HORIZON + 2, "url(#sea)", outline=False),
          line(0, BEACH_HORIZON + 1, W, BEACH_HORIZON + 1, FOAM, sw=2.5, opacity=0.7),
          waves(i, n, BEACH_HORIZON, H, 10, 180, seed=7))
    return p


SAND_EDGE = [(60, 800), (70, 660), (130, 590), (230, 530), (360, 494), (520, 478), (680, 480), (820, 498),
             (930, 526), (1040, 548), (1040, 800)]
LAND_JACK = (590, 432)


def land():
    """The island seen from its beach: jungle hill and a palm behind, sand in front,
    Jack standing ashore, soaked but on his feet."""
    p = Svg(W, H)
    hill = [(240, 530), (220, 440), (280, 360), (380, 318), (470, 300), (560, 318), (650, 356), (730, 420),
            (780, 520)]
    p.add(blob(hill, mix(LEAF, "#2E7D3E", 0.4)), highlight(420, 322, 50, 10, opacity=0.25, angle=-8))
    for x, y, r in ((230, 470, 40), (300, 440, 46), (380, 430, 42), (470, 436, 50), (560, 440, 44),
                    (650, 452, 42), (720, 470, 36)):
        p.add(circle(x, y, r, LEAF), highlight(x - r * 0.3, y - r * 0.45, r * 0.35, r * 0.14, opacity=0.3))
    p.add(palm((318, 500), (236, 238), -40, 118, 7))
    foam_edge = [(x - 14 if x < 500 else x + 14, y - 14) for x, y in SAND_EDGE]
    wet = [(x - 6 if x < 500 else x + 6, y - 6) for x, y in SAND_EDGE]
    p.add(blob(foam_edge, FOAM, outline=darker(SEA, 0.9), sw=2.5), blob(wet, WET_SAND, outline=False),
          blob(SAND_EDGE, SAND))
    for x, y, r in ((960, 560, 30), (1000, 540, 24), (120, 640, 22)):
        p.add(blob([(x - r, y + r * 0.4), (x - r * 0.8, y - r * 0.4), (x - r * 0.1, y - r * 0.8),
                    (x + r * 0.8, y - r * 0.4), (x + r, y + r * 0.4)], ROCK),
              highlight(x - r * 0.25, y - r * 0.45, r * 0.35, r * 0.14, opacity=0.4))
    p.add(starfish(760, 640, 20, 12), starfish(330, 700, 16, -20))
    p.add(path("M420 620 Q432 600 444 620 Q432 628 420 620 Z", "#F7B7A3", sw=2.5))
    for k in range(5):
        x, y = 380 + k * 42, 720 - k * 34
        p.add(ellipse(x + (8 if k % 2 else -8), y, 8, 4.5, WET_SAND, outline=False, opacity=0.8))
    hx, hy = LAND_JACK
    p.add(ellipse(hx, hy + 112, 40, 8, BLACK, outline=False, opacity=0.18))
    p.add(jack(hx, hy, arms=([(-20, 32), (-36, 46), (-22, 62)], [(20, 32), (36, 46), (22, 62)]),
               hat=False, wet=True, torn=True, eyes="open", mouth="grin", brows="firm"))
    p.add(sweat(hx - 34, hy - 14, 4), sweat(hx + 36, hy + 2, 3.5), sweat(hx - 28, hy + 60, 3.5))
    return p


# ---------------------------------------------------------------- splash

def splash(w, h, horizon, title, title_size, title_y, island_scale=1.0):
    """The title card: the island at sunset.  The game draws it twice, the
    second copy squeezed to 0.8 width over the first, so everything that is not
    a plain horizontal band is drawn 1.25 wider about the middle (it reads true
    once squeezed) and kept off the outer strips that the first copy shows: in
    the drawing's own units, inside 0.18 .. 0.82 of the width."""
    cx = w / 2.0
    wide = "translate(%s 0) scale(1.25 1) translate(%s 0)" % (_num(cx), _num(-cx))
    p = Svg(w, h)
    p.add(screen_gradient("dusk", 0, horizon, ((0.0, "#E9735C"), (0.45, "#FF9A4D"), (1.0, "#FFD983"))),
          rect(0, 0, w, horizon + 2, "url(#dusk)", outline=False))
    p.add(group([circle(cx, horizon, 150, lighter(FIRE_LIGHT, 0.5), outline=False, opacity=0.35),
                 circle(cx, horizon, 118, FIRE_LIGHT, outline=darker(FIRE_LIGHT, 0.8), sw=3),
                 highlight(cx - 40, horizon - 70, 34, 10, opacity=0.45, angle=-20)], wide))
    p.add(screen_gradient("dusk_sea", horizon, h, ((0.0, "#4C8FC0"), (0.4, SEA), (1.0, DEEP_SEA))),
          rect(0, horizon, w, h - horizon, "url(#dusk_sea)", outline=False),
          line(0, horizon + 1, w, horizon + 1, lighter(FIRE_LIGHT, 0.3), sw=3, opacity=0.8))
    for k in range(5):
        y = horizon + 30 + k * (h - horizon) / 5.5
        p.add(line(0, y, w, y, lighter(SEA, 0.3), sw=2, opacity=0.25))
    scene = []
    for k in range(9):
        x = cx - 240 + (k * 137) % 480
        y = horizon + 40 + (k * 53) % (h - horizon - 80)
        scene.append(stroke("M%s %s Q%s %s %s %s" % tuple(_num(float(v)) for v in (x - 22, y, x, y - 6, x + 22, y)),
                            FOAM, 3, opacity=0.55))
    for k in range(5):
        y = horizon + 10 + k * 12
        half = 120 - k * 20
        scene.append(line(cx - half, y, cx + half, y, lighter(FIRE_LIGHT, 0.35), sw=5, opacity=0.8 - k * 0.08))
    iy = horizon + 120
    scene.append(ellipse(cx, iy + 10, 290, 44, FOAM, outline=darker(SEA, 0.9), sw=2.5))
    scene.append(ellipse(cx, iy + 3, 272, 38, WET_SAND, outline=False))
    scene.append(path(smooth([(cx - 268, iy + 6), (cx - 190, iy - 34), (cx - 50, iy - 58), (cx + 90, iy - 54),
                              (cx + 214, iy - 30), (cx + 272, iy + 4), (cx, iy + 28)]), SAND))
    scene.append(highlight(cx - 40, iy - 40, 100, 8, opacity=0.45))
    for x, y, r in ((cx - 150, iy - 42, 30), (cx - 108, iy - 56, 36), (cx + 120, iy - 46, 28), (cx + 160, iy - 30, 22)):
        scene.append(circle(x, y, r, LEAF))
        scene.append(highlight(x - r * 0.3, y - r * 0.45, r * 0.35, r * 0.14, opacity=0.3))
    scene.append(palm((cx - 46, iy - 50), (cx - 130, iy - 290), -34, 124, 7))
    scene.append(palm((cx + 44, iy - 46), (cx + 118, iy - 236), 28, 104, 6))
    scene.append(starfish(cx + 70, iy + 2, 13, 10))
    for bx, by, s in ((cx - 256, horizon - 170, 1.0), (cx + 196, horizon - 196, 0.8), (cx + 250, horizon - 150, 0.9)):
        scene.append(stroke("M%s %s Q%s %s %s %s Q%s %s %s %s" % tuple(_num(float(v)) for v in (
            bx - 18 * s, by, bx - 9 * s, by - 10 * s, bx, by, bx + 9 * s, by - 10 * s, bx + 18 * s, by)),
            mix(TEXT, FIRE, 0.3), 3.5))
    scene = [group(scene, "translate(%s %s) scale(%s) translate(%s %s)" % tuple(
        _num(float(v)) for v in (cx, horizon, island_scale, -cx, -horizon)))]
    size = title_size
    title_rows = rows(title)
    top = title_y - (len(title_rows) - 1) * size * 1.1 / 2.0
    for k, row in enumerate(title_rows):
        y = top + k * size * 1.1
        scene.append(group(label(row, cx + 5, y + 7, size, fill=BLACK, outline=BLACK, ow=size * 0.09, fit=w - 160),
                           opacity=0.25))
        scene.append(label(row, cx, y, size, fill=COIN, outline=DARK_WOOD, ow=size * 0.09, fit=w - 160))
    p.add(group(scene, wide))
    return p


# ---------------------------------------------------------------- all of it

def pictures():
    # TRANSLATORS: the game's name on the splash, as on the menu's two boards, one a line.
    yield "SpaceScreenLandscape", splash(1024, 768, 500, words("Island\nSurvival"), 100, 150)
    yield "SpaceScreenPortrait", splash(768, 1024, 700, words("Island\nSurvival"), 104, 230, island_scale=0.78)
    yield "IG_SV_bg", sky()
    yield "IG_SV_Bird_1", bird(True)
    yield "IG_SV_Bird_2", bird(False)
    yield "IG_SV_sun", sun()
    yield "IG_SV_mountains", mountains()
    for i in range(9):
        yield "IG_SV_Water_%d" % (i + 1), sea(i, 9, HORIZON)
        yield "IG_SV_Ship_%d" % (i + 1), ship_frame(i, 9)
        yield "IG_SV_ShipSmok_%d" % (i + 1), smoke_frame(i, 9)
        yield "IG_SV3_Ship_%d" % (i + 1), wreck_frame(i, 9)
        yield "IG_SV4_WaterAni_%d" % (i + 1), shore(i, 9)
    for k in range(1, 6):
        yield "IG_SV_Fish_%d" % k, fish_frame(k)
    yield "IG_SV_cloud_1", cloud(220, 110, [(50, 74, 32), (96, 52, 42), (150, 62, 36), (186, 80, 24), (110, 82, 28)])
    yield "IG_SV_cloud_2", cloud(300, 130, [(56, 90, 34), (110, 60, 46), (170, 52, 48), (226, 74, 38),
                                            (264, 96, 24), (150, 96, 30)])
    for i in range(4):
        yield "IG_SV_ShipFlag_%d" % (i + 1), flag_frame(i, 4)
        yield "IG_SV3_ShipFlag_%d" % (i + 1), wreck_flag_frame(i, 4)
    yield "IG_SV_Char_1", jack_on_deck()
    yield "IG_SV_Char_2", deck_lids(JACK_W, JACK_H, 60, 40)
    yield "IG_SV_Charyass", bubble(260, 124, words("What a\nlovely day!"), 30, 62)
    for k in range(1, 9):
        yield "IG_SV2_Vijadi_%d" % k, lightning_frame(k)
    yield "IG_SV2_Char_Normal", jack_scared(0)
    yield "IG_SV2_Char_EB", deck_lids(SCARED_W, SCARED_H, *SCARED_HEAD)
    for k in range(1, 5):
        yield "IG_SV2_Char_Warm_%d" % k, jack_scared(k)
    yield "IG_SV2_Char_popup", bubble(260, 124, words("Oh no!\nA storm!"), 32, 62)
    yield "IG_SV2_storm", storm()
    yield "IG_SV3_Char_popup", bubble(200, 112, words("Help!\nI must swim!"), 24, 14)
    for k in range(1, 5):
        yield "IG_SV3_Char_die_%d" % k, drown_frame(k)
    for k in range(1, 9):
        yield "IG_SV3_Char_Swim_%d" % k, swim_frame(k)
    yield "IG_SV3_Char_Swim_UpPart", swim_surface()
    yield "IG_SV4_Land", land()
    yield "IG_SV4_popup", bubble(300, 124, words("Land! I must\nsurvive here."), 30, 62)


def main():
    for name, picture in pictures():
        picture.save(name)


if __name__ == "__main__":
    make_in_every_language(main)
