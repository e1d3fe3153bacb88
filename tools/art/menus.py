#!/usr/bin/python3
"""Pictures of the main menu, the quit dialog, the death and results screens,
the item shop, the guide hand and the shared popups and buttons.

Run: /usr/bin/python3 tools/art/menus.py  (writes assets/pictures/*.svg)

Button-scaled pictures are shown at 0.8 of their width, so they are drawn
1.25 times wider than they should look (BTN_WIDE).

The menu, death and results screens squeeze their layer to 0.88 of its height
and raise it 95 points, so a 768-row backdrop would stop short of the window's
bottom; their full-window pictures carry BLEED more rows of the scene above and
below the 1024 x 768 drawing (1090 rows in all)."""

import math
import random

from kit import *  # noqa: F401,F403  (palette and helpers)
import jack

W, H = 1024, 768
BTN_WIDE = 1.25
GREEN = "#4CB85C"
RED = DANGER
GREY = "#9AA3AB"
NIGHT = "#1B2A4A"
SHELL = "#F7C6B5"


BLEED = 161
TOP, BOTTOM = -BLEED, H + BLEED  # the edges of a bled picture, in drawing coordinates


def save(name, w, h, *items):
    Svg(w, h).add(*items).save(name)


def save_full(name, *items):
    """A full-window picture of a squeezed screen: the drawing plus its bleed rows."""
    Svg(W, H, bleed=BLEED).add(*items).save(name)


def sky_above(gid, far, near):
    """The sky above the drawing, shaded from far at the picture's top edge down to near, the
    colour the drawing's own sky shows: nanosvg reads a boxed gradient's 0..1 ends as pixels, so
    below its first row that sky is its last colour."""
    return (linear_gradient(gid, [(0, far), (1, near)], y1=TOP, y2=0, user_space=True) +
            rect(0, TOP, W, BLEED, "url(#%s)" % gid, outline=False))


def whole_picture(fill):
    """Fills every row of a bled picture, under the drawing (seas that carry on past its edges)."""
    return rect(0, TOP, W, BOTTOM - TOP, fill, outline=False)


def wide_picture(name, narrow_w, h, items):
    """A button-scaled picture: drawn in a narrow frame, then widened to its real width."""
    w = int(round(narrow_w * BTN_WIDE))
    save(name, w, h, stretch_x(items, BTN_WIDE))


# ====================================================================== palms

def palm_trunk(base, top, bend, w_base, w_top, rings=12):
    pts = ribbon(base, bend, top, w_base, w_top, steps=24)
    out = [path(poly_path(pts), TRUNK, sw=3)]
    for i in range(1, rings):
        t = i / float(rings)
        x, y = bezier(base, bend, top, t)
        a = bezier(base, bend, top, t - 0.01)
        b = bezier(base, bend, top, t + 0.01)
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy)
        nx, ny = -dy / ln, dx / ln
        hw = (w_base + (w_top - w_base) * t) / 2.0 - 2
        sag = 5
        out.append(stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (
            x + nx * hw, y + ny * hw, x + dx / ln * sag, y + dy / ln * sag + sag,
            x - nx * hw, y - ny * hw), darker(TRUNK, 0.7), sw=2.5))
    # one highlight along the lit side
    hl = ribbon((base[0] - w_base * 0.22, base[1] - 20), (bend[0] - w_base * 0.2, bend[1]),
                (top[0] - w_top * 0.2, top[1] + 20), w_base * 0.16, w_top * 0.12, steps=16)
    out.append(path(poly_path(hl), WHITE, outline=False, opacity=0.22))
    return "".join(out)


def frond(hub, angle, length, width, droop, color=LEAF):
    a = math.radians(angle)
    tip = (hub[0] + math.cos(a) * length, hub[1] + math.sin(a) * length + droop)
    ctrl = (hub[0] + math.cos(a) * length * 0.55, hub[1] + math.sin(a) * length * 0.55 - abs(droop) * 0.35)

    def wid(t):
        return width * math.sin(math.pi * min(1.0, t ** 0.8)) + 2

    pts = ribbon(hub, ctrl, tip, wid, None, steps=18, jag=0.45)
    mid = "M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (hub[0], hub[1], ctrl[0], ctrl[1], tip[0], tip[1])
    return path(poly_path(pts), color, sw=3) + stroke(mid, darker(color, 0.7), sw=2.5)


def palm_crown(hub, scale=1.0, east=1.0):
    """Fronds around the hub point with coconuts in the middle; east scales the fronds that
    reach right (the menu's crown keeps clear of the title board)."""
    s = scale
    back = [(-150, 150, 34, 60), (-30, 150, 34, 60), (-95, 120, 30, 10)]
    front = [(-178, 165, 36, 85), (-2, 165, 36, 85), (-125, 140, 32, 30), (-55, 140, 32, 30),
             (160, 120, 30, 60), (20, 120, 30, 60)]
    out = []
    def reach(ang, ln):
        return ln * s * (east if -60 < ang < 60 else 1.0)
    for ang, ln, wd, dr in back:
        out.append(frond(hub, ang, reach(ang, ln), wd * s, dr * s, darker(LEAF, 0.82)))
    for ang, ln, wd, dr in front:
        out.append(frond(hub, ang, reach(ang, ln), wd * s, dr * s))
    for dx, dy in ((-14, 8), (12, 10), (0, 20)):
        out.append(ball(hub[0] + dx * s, hub[1] + dy * s, 13 * s, "#7A4A22"))
    out.append(highlight(hub[0] - 40 * s, hub[1] - 40 * s, 40 * s, 10 * s, opacity=0.25, angle=-25))
    return "".join(out)


# ====================================================================== fish

# kind: (size, body, belly, fin, pattern)
FISH = {
    1: ((190, 110), "#FF8A2A", "#FFD2A0", "#E5661A", "stripes"),   # clownfish
    2: ((200, 120), "#2F6FE0", "#8FC2FF", "#F5C518", "tang"),      # blue tang
    3: ((210, 140), "#F5C518", "#FFF0A8", "#E59A10", "band"),      # butterflyfish
    4: ((170, 90), "#3FB57A", "#C6F0C0", "#2A8A5A", "spots"),      # mackerel
    5: ((150, 100), "#D9487A", "#FFC2D6", "#A8305A", "dots"),      # small snapper
}


def fish_drawing(kind, wag=0.0, dead=False):
    """A fish facing left; wag (-1..1) swings the tail and fins."""
    (fw, fh), body, belly, fin, pattern = FISH[kind]
    if dead:
        body, belly, fin = mix(body, GREY, 0.45), mix(belly, GREY, 0.3), mix(fin, GREY, 0.45)
    cx, cy = fw * 0.44, fh * 0.54
    rx, ry = fw * 0.34, fh * 0.33
    tail_x = cx + rx - 6
    sway = wag * fh * 0.12
    tail = [(tail_x, cy), (fw - 6, cy - fh * 0.34 + sway), (fw - 18, cy + sway * 0.5),
            (fw - 6, cy + fh * 0.34 + sway)]
    top_fin = [(cx - rx * 0.5, cy - ry * 0.8), (cx - rx * 0.1, cy - ry - fh * 0.13),
               (cx + rx * 0.55, cy - ry * 1.0 - fh * 0.06 + sway * 0.3), (cx + rx * 0.75, cy - ry * 0.55)]
    low_fin = [(cx + rx * 0.05, cy + ry * 0.8), (cx + rx * 0.35, cy + ry + fh * 0.09 + sway * 0.3),
               (cx + rx * 0.65, cy + ry * 0.6)]
    out = [blob(tail, fin), blob(top_fin, fin), polygon(low_fin, fin),
           ellipse(cx, cy, rx, ry, body)]
    out.append(path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        cx - rx + 6, cy + ry * 0.15, cx, cy + ry * 0.35, cx + rx - 4, cy + ry * 0.1,
        cx + rx * 0.2, cy + ry * 1.05, cx - rx + 6, cy + ry * 0.15), belly, outline=False, opacity=0.85))
    dk = darker(body, 0.65)
    if pattern == "stripes":
        for k, off in enumerate((-0.45, 0.05, 0.5)):
            x = cx + rx * off
            out.append(path("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                x - 7, cy - ry * 0.92, x - 13, cy, x - 7, cy + ry * 0.92, x + 7, cy + ry * 0.92,
                x + 1, cy, x + 7, cy - ry * 0.92), WHITE, outline=dk, sw=2.5))
    elif pattern == "tang":
        out.append(path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f" % (
            cx - rx * 0.3, cy - ry * 0.3, cx + rx * 0.3, cy - ry * 0.9, cx + rx * 0.8, cy - ry * 0.1,
            cx + rx * 0.2, cy + ry * 0.2, cx - rx * 0.3, cy - ry * 0.3), "#13306E", outline=False))
    elif pattern == "band":
        out.append(path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            cx - rx * 0.55, cy - ry * 0.8, cx - rx * 0.3, cy - ry * 0.95, cx - rx * 0.3, cy + ry * 0.95,
            cx - rx * 0.55, cy + ry * 0.8), "#3A2A1A", outline=False, opacity=0.85))
    elif pattern == "spots":
        for i in range(4):
            x = cx - rx * 0.15 + i * rx * 0.26
            out.append(stroke("M%.1f %.1f q-8 %.1f 0 %.1f" % (x, cy - ry * 0.9, ry * 0.3, ry * 0.75),
                              dk, sw=5))
    elif pattern == "dots":
        rnd = random.Random(kind)
        for i in range(6):
            out.append(circle(cx + rnd.uniform(-0.3, 0.6) * rx, cy + rnd.uniform(-0.55, 0.1) * ry,
                              rnd.uniform(3, 5), lighter(body, 0.5), outline=False))
    # gill and eye
    out.append(stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (
        cx - rx * 0.45, cy - ry * 0.55, cx - rx * 0.3, cy, cx - rx * 0.45, cy + ry * 0.55), dk, sw=2.5))
    ex, ey, er = cx - rx * 0.66, cy - ry * 0.22, fh * 0.085
    if dead:
        out.append(circle(ex, ey, er * 1.2, WHITE, outline=dk, sw=2))
        out.append(line(ex - er * 0.7, ey - er * 0.7, ex + er * 0.7, ey + er * 0.7, TEXT, sw=3))
        out.append(line(ex - er * 0.7, ey + er * 0.7, ex + er * 0.7, ey - er * 0.7, TEXT, sw=3))
    else:
        out.append(circle(ex, ey, er * 1.2, WHITE, outline=dk, sw=2))
        out.append(circle(ex - er * 0.25, ey, er * 0.7, TEXT, outline=False))
        out.append(circle(ex - er * 0.45, ey - er * 0.3, er * 0.25, WHITE, outline=False))
    out.append(path("M%.1f %.1f q6 4 12 0" % (cx - rx + 2, cy + ry * 0.22), "none", outline=dk, sw=2.5))
    out.append(highlight(cx - rx * 0.1, cy - ry * 0.55, rx * 0.45, ry * 0.16, opacity=0.35, angle=-8))
    items = "".join(out)
    if dead:
        # belly up
        items = group(items, "translate(0 %d) scale(1 -1)" % fh)
    return fw, fh, items


def make_fish():
    for kind in FISH:
        for frame, wag in enumerate((0.0, 1.0, 0.0, -1.0), start=1):
            fw, fh, d = fish_drawing(kind, wag)
            save("IG_MS_fish_%d_%d" % (kind, frame), fw, fh, d)
        fw, fh, d = fish_drawing(kind, 0.0, dead=True)
        save("IG_MS_fish_%d_dead" % kind, fw, fh, d)


# ====================================================================== menu scenery

def sea_gradient(gid, top, bottom):
    return linear_gradient(gid, [(0, top), (1, bottom)])


def wave_marks(rnd, n, x0, y0, x1, y1, color=FOAM, opacity=0.35, size=(14, 30)):
    out = []
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        s = rnd.uniform(*size)
        out.append(stroke("M%.1f %.1f q%.1f %.1f %.1f 0 q%.1f %.1f %.1f 0" % (
            x, y, s / 2, -s / 3, s, s / 2, s / 3, s), color, sw=3, opacity=opacity))
    return "".join(out)


def glints(rnd, n, x0, y0, x1, y1, rx, ry, color, opacity):
    """Pale patches of light on the water."""
    return "".join(ellipse(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(*rx), rnd.uniform(*ry), color,
                           outline=False, opacity=opacity) for _ in range(n))


def bleed_strips(margin):
    """The (top, bottom) of the rows above and below the drawing, kept margin away from it."""
    return ((TOP, -margin), (H + margin, BOTTOM))


def make_menu_sea():
    rnd = random.Random(11)
    glint = dict(rx=(40, 110), ry=(8, 18), color=lighter(SEA, 0.25), opacity=0.35)
    items = [sea_gradient("sea", "#1A78B8", "#3FA7DD"),
             whole_picture("#3FA7DD"),
             rect(0, 0, W, H, SEA, outline=False, fill_opacity=1),
             '<rect x="0" y="0" width="1024" height="768" fill="url(#sea)"/>',
             glints(rnd, 26, 0, 60, W, H, **glint),
             wave_marks(rnd, 70, 0, 70, W, H)]
    bleed = random.Random(12)
    for (g0, g1), (w0, w1) in zip(bleed_strips(20), bleed_strips(8)):
        items += [glints(bleed, 6, 0, g0, W, g1, **glint), wave_marks(bleed, 16, 0, w0, W, w1)]
    save_full("IG_MS_BG_1", *items)


def bled_blob(points, tail, fill, outline=True, sw=OUTLINE, **extra):
    """A blob that runs off the drawing's bottom edge, carried on down the bleed through tail."""
    return path(smooth_cut(points, H, tail), fill, outline, sw, **extra)


def beach(points, seaward, shells, shore, corners):
    """Sand with wet sand and foam pushed seaward along its shore.  Below the drawing the shore
    runs on through the shore points (foam and wet sand beside it) and the outlines close round
    the corner points, out of sight."""
    def layer(d):
        return offset_shore(points, d), [(x + d[0], y) for x, y in shore] + corners

    half = (seaward[0] / 2, seaward[1] / 2)
    return "".join([bled_blob(*layer(seaward), FOAM, outline=False, opacity=0.8),
                    bled_blob(*layer(half), WET_SAND, outline=False),
                    bled_blob(*layer((0, 0)), SAND, outline=darker(SAND, 0.8), sw=3),
                    beach_details(shells)])


def beach_details(shells):
    """Shells, starfish, rocks and grass tufts: (x, y, kind) each."""
    out = []
    for x, y, kind in shells:
        if kind == "star":
            out.append(polygon(star(x, y, 14, 6), "#F08A5D", sw=2.5))
        elif kind == "shell":
            out.append(path("M%d %d q12 -22 24 0 z" % (x - 12, y + 6), SHELL, sw=2.5))
            out.append(line(x, y - 10, x, y + 5, darker(SHELL), sw=1.5))
        elif kind == "rock":
            out.append(blob([(x - 30, y + 10), (x - 22, y - 14), (x + 4, y - 20), (x + 28, y - 6),
                             (x + 30, y + 12)], ROCK))
            out.append(highlight(x - 8, y - 10, 12, 5, opacity=0.4))
        elif kind == "grass":
            for dx, h in ((-10, 26), (0, 36), (10, 24)):
                out.append(path("M%d %d q%d %d %d %d q%d %d %d %d z" % (
                    x + dx - 4, y, dx * 0.3, -h * 0.6, dx * 0.6 + 3, -h, -1, h * 0.5, 8, h),
                    GRASS, sw=2.5))
    return "".join(out)


def offset_shore(points, d):
    """Push the shore points of a beach out into the water (for wet sand and foam)."""
    out = []
    for x, y in points:
        if y >= H or x <= 0 or x >= W:
            out.append((x, y))
        else:
            out.append((x + d[0], y + d[1]))
    return out


def make_menu_island():
    left = [(-10, 490), (110, 498), (230, 525), (335, 580), (410, 660), (445, 790), (-10, 790)]
    right = [(1034, 395), (915, 400), (800, 432), (700, 500), (628, 600), (590, 790), (1034, 790)]
    items = [
        beach(left, (18, -16),
              [(60, 560, "shell"), (250, 650, "star"), (150, 720, "shell"), (40, 520, "grass"),
               (330, 690, "grass"), (90, 880, "grass"), (250, 830, "shell"), (370, 905, "star")],
              [(425, 960), (405, 1060)], [(-60, 1060), (-60, 830)]),
        beach(right, (-18, -16),
              [(700, 690, "star"), (960, 470, "grass"), (990, 700, "shell"), (660, 740, "shell"),
               (930, 640, "rock"), (800, 880, "rock"), (960, 830, "star"), (690, 900, "shell")],
              [(640, 960), (665, 1060)], [(1090, 1060), (1090, 830)]),
    ]
    # footprints towards the castaway's spot
    for i, (x, y) in enumerate(((690, 720), (720, 680), (745, 640), (775, 605), (795, 570))):
        items.append(ellipse(x + (8 if i % 2 else -8), y, 7, 11, WET_SAND, outline=False, opacity=0.8))
    save_full("IG_MS_BG_2", *items)


def far_island(x, y, w, h, palms):
    out = [blob([(x - w / 2, y + 4), (x - w * 0.35, y - h * 0.6), (x - w * 0.1, y - h),
                 (x + w * 0.2, y - h * 0.85), (x + w * 0.42, y - h * 0.4), (x + w / 2, y + 4)],
                mix(LEAF, SKY, 0.35), outline=mix(darker(LEAF), SKY, 0.3))]
    for px in palms:
        tx, ty = x + px, y - h * 0.9
        out.append(stroke("M%.1f %.1f q4 -12 2 -24" % (tx, ty + 6), mix(TRUNK, SKY, 0.3), sw=3))
        out.append(polygon([(tx - 14, ty - 14), (tx + 2, ty - 22), (tx + 16, ty - 12), (tx + 2, ty - 18)],
                           mix(LEAF, SKY, 0.3), sw=2))
    return "".join(out)


def make_menu_horizon():
    items = [linear_gradient("sky", [(0, "#7CC8F0"), (1, "#CDEFFC")]),
             '<rect x="0" y="0" width="1024" height="62" fill="url(#sky)"/>',
             far_island(150, 62, 180, 30, [10]),
             far_island(620, 62, 120, 20, []),
             far_island(880, 62, 220, 36, [-30, 20]),
             ellipse(380, 22, 60, 12, WHITE, outline=False, opacity=0.85),
             ellipse(415, 16, 34, 10, WHITE, outline=False, opacity=0.85),
             ellipse(760, 28, 48, 9, WHITE, outline=False, opacity=0.8),
             rect(0, 60, W, 5, FOAM, outline=False, opacity=0.7),
             # the sky deepens higher up, above the drawing
             sky_above("sky_up", "#7CC8F0", "#CDEFFC")]
    for x, y, rx, ry in ((170, -72, 70, 14), (212, -80, 38, 11), (630, -124, 56, 11), (900, -44, 44, 9)):
        items.append(ellipse(x, y, rx, ry, WHITE, outline=False, opacity=0.85))
    save_full("IG_MS_BG_3", *items)


def make_menu_palm():
    # the crown attaches at (151, 452) measured from the trunk picture's lower left
    tw, th = 240, 460
    trunk = palm_trunk((92, th - 6), (151, th - 452), (20, 250), 50, 32, rings=14)
    save("IG_MS_tree_thad", tw, th, trunk)
    cw, ch = 440, 300
    hub = (cw / BTN_WIDE / 2, ch * 0.7)
    wide_picture("IG_MS_leaves", cw / BTN_WIDE, ch, palm_crown(hub, 1.05, east=0.72))


# ====================================================================== castaway

def make_castaway():
    # Jack waving beside the title; the game grows him up from the bottom centre (his soles).
    nw, h = 170, 400
    jack_scale = 2.2
    x, y = jack.at_feet(nw / 2 - 2, h - 4, jack_scale)
    wide_picture("IG_MS_Main_Char", nw, h, shadow(nw / 2 - 2, h - 6, 50, 8) + jack.waving(x, y, jack_scale, look=-2))


# ====================================================================== round buttons

def speaker(cx, cy, s, color):
    return polygon([(cx - 22 * s, cy - 10 * s), (cx - 10 * s, cy - 10 * s), (cx + 6 * s, cy - 24 * s),
                    (cx + 6 * s, cy + 24 * s), (cx - 10 * s, cy + 10 * s), (cx - 22 * s, cy + 10 * s)],
                   color, outline=TEXT, sw=2.5)


def sound_waves(cx, cy, s, color):
    return (stroke("M%.1f %.1f q10 %.1f 0 %.1f" % (cx + 13 * s, cy - 12 * s, 12 * s, 24 * s), color, sw=5 * s) +
            stroke("M%.1f %.1f q18 %.1f 0 %.1f" % (cx + 20 * s, cy - 22 * s, 22 * s, 44 * s), color, sw=5 * s))


def note(cx, cy, s, color):
    return "".join([
        ellipse(cx - 14 * s, cy + 16 * s, 10 * s, 8 * s, color, outline=TEXT, sw=2.5),
        ellipse(cx + 14 * s, cy + 10 * s, 10 * s, 8 * s, color, outline=TEXT, sw=2.5),
        polygon([(cx - 6 * s, cy + 15 * s), (cx - 6 * s, cy - 20 * s), (cx + 22 * s, cy - 26 * s),
                 (cx + 22 * s, cy + 9 * s), (cx + 18 * s, cy + 9 * s), (cx + 18 * s, cy - 14 * s),
                 (cx - 2 * s, cy - 10 * s), (cx - 2 * s, cy + 15 * s)], color, outline=TEXT, sw=2.5),
    ])


def slash(cx, cy, r):
    return (line(cx - r, cy + r, cx + r, cy - r, WHITE, sw=11) +
            line(cx - r, cy + r, cx + r, cy - r, RED, sw=6))


def icon_button(name, r, fill, icon, narrow=True):
    size = int(2 * r + 12)
    cx = cy = size / 2.0
    body = round_button(cx, cy - 2, r, fill) + icon(cx, cy - 2)
    if narrow:
        wide_picture(name, size, size + 4, body)
    else:
        save(name, size, size + 4, body)


def make_toggles():
    r = 36
    icon_button("IG_MS_sound_on", r, SEA, lambda x, y: speaker(x - 6, y, 0.85, WHITE) + sound_waves(x - 6, y, 0.85, WHITE))
    icon_button("IG_MS_sound_off", r, GREY, lambda x, y: speaker(x - 6, y, 0.85, WHITE) + slash(x, y, 22))
    icon_button("IG_MS_Music_on", r, "#8E5BD0", lambda x, y: note(x, y, 0.85, WHITE))
    icon_button("IG_MS_Music_off", r, GREY, lambda x, y: note(x, y, 0.85, WHITE) + slash(x, y, 22))


def play_icon(cx, cy, s):
    pts = [(cx - 22 * s, cy - 32 * s), (cx + 34 * s, cy), (cx - 22 * s, cy + 32 * s)]
    return path(rounded_poly(pts, 9 * s), WHITE, outline=darker(GREEN, 0.55), sw=4)


def make_play():
    n = 190
    c = n / 2.0
    body = "".join([
        shadow(c, c + 8, 86, 84, opacity=0.25),
        circle(c, c + 6, 84, DARK_WOOD, outline=darker(DARK_WOOD, 0.7)),
        circle(c, c, 84, WOOD, outline=DARK_WOOD, sw=4),
        circle(c, c + 5, 66, darker(GREEN, 0.65), outline=False),
        circle(c, c, 66, GREEN, outline=darker(GREEN)),
        highlight(c - 22, c - 36, 30, 12, opacity=0.45, angle=-20),
        play_icon(c + 4, c, 1.0),
        highlight(c - 30, c - 70, 18, 5, opacity=0.3, angle=-35),
    ])
    wide_picture("IG_MS_play", n, n + 6, body)


def cart(cx, cy, s, color=WHITE):
    return "".join([
        stroke("M%.1f %.1f l%.1f 0 l%.1f %.1f" % (cx - 34 * s, cy - 22 * s, 10 * s, 8 * s, 34 * s), TEXT, sw=5 * s),
        polygon([(cx - 22 * s, cy - 14 * s), (cx + 30 * s, cy - 14 * s), (cx + 22 * s, cy + 10 * s),
                 (cx - 14 * s, cy + 10 * s)], color, outline=TEXT, sw=3),
        line(cx - 6 * s, cy - 12 * s, cx - 2 * s, cy + 8 * s, TEXT, sw=2),
        line(cx + 10 * s, cy - 12 * s, cx + 8 * s, cy + 8 * s, TEXT, sw=2),
        circle(cx - 10 * s, cy + 20 * s, 6 * s, TEXT, outline=False),
        circle(cx + 18 * s, cy + 20 * s, 6 * s, TEXT, outline=False),
    ])


def make_shop_button():
    n = 136
    c = n / 2.0
    body = "".join([
        round_button(c, c - 2, 58, FIRE),
        cart(c - 4, c + 4, 1.05),
        coin(c + 24, c - 28, 17),
        coin(c + 6, c - 38, 14),
    ])
    wide_picture("IG_MS_ads", n, n + 4, body)


def make_title():
    nw, h = 470, 230
    c = nw / 2.0
    body = "".join([
        rect(c - 200, 30, 30, 190, DARK_WOOD, rx=6, outline=darker(DARK_WOOD, 0.7)),
        rect(c + 170, 30, 30, 190, DARK_WOOD, rx=6, outline=darker(DARK_WOOD, 0.7)),
        wood_board(8, 14, nw - 16, 104, rx=18, planks=2),
        wood_board(32, 116, nw - 64, 96, rx=18, planks=2, fill=mix(WOOD, DARK_WOOD, 0.12)),
        # TRANSLATORS: the game's name on two boards, the upper one bigger: its words in your
        # language's order ("Survival" / "on the island"), each short.
        label(words("Island"), c, 66, 74, fill=SAND, outline=DARK_WOOD, ow=7, fit=nw - 60),
        label(words("Survival"), c, 164, 64, fill=FIRE_LIGHT, outline=DARK_WOOD, ow=7, fit=nw - 110),
    ])
    wide_picture("IG_MS_Title_android", nw, h, body)


# ====================================================================== small icons
# Each icon is drawn around (cx, cy) at about 60 px across for s = 1.

def icon_house(cx, cy, s=1.0):
    return "".join([
        polygon([(cx - 30 * s, cy - 2 * s), (cx, cy - 30 * s), (cx + 30 * s, cy - 2 * s)], WHITE, outline=TEXT),
        rect(cx - 20 * s, cy - 6 * s, 40 * s, 32 * s, WHITE, outline=TEXT),
        rect(cx - 7 * s, cy + 8 * s, 14 * s, 18 * s, FIRE, outline=TEXT, sw=2.5),
    ])


def icon_check(cx, cy, s=1.0):
    d = "M%.1f %.1f L%.1f %.1f L%.1f %.1f" % (cx - 22 * s, cy, cx - 6 * s, cy + 16 * s, cx + 24 * s, cy - 18 * s)
    return stroke(d, TEXT, sw=17 * s) + stroke(d, WHITE, sw=10 * s)


def icon_cross(cx, cy, s=1.0):
    out = []
    for d in ("M%.1f %.1f L%.1f %.1f" % (cx - 16 * s, cy - 16 * s, cx + 16 * s, cy + 16 * s),
              "M%.1f %.1f L%.1f %.1f" % (cx + 16 * s, cy - 16 * s, cx - 16 * s, cy + 16 * s)):
        out.append(stroke(d, darker(RED, 0.5), sw=15 * s))
    for d in ("M%.1f %.1f L%.1f %.1f" % (cx - 16 * s, cy - 16 * s, cx + 16 * s, cy + 16 * s),
              "M%.1f %.1f L%.1f %.1f" % (cx + 16 * s, cy - 16 * s, cx - 16 * s, cy + 16 * s)):
        out.append(stroke(d, WHITE, sw=8 * s))
    return "".join(out)


def icon_back(cx, cy, s=1.0):
    pts = [(cx - 26 * s, cy), (cx - 2 * s, cy - 22 * s), (cx - 2 * s, cy - 9 * s), (cx + 24 * s, cy - 9 * s),
           (cx + 24 * s, cy + 9 * s), (cx - 2 * s, cy + 9 * s), (cx - 2 * s, cy + 22 * s)]
    return path(rounded_poly(pts, 3 * s), WHITE, outline=TEXT)


def icon_gear(cx, cy, s=1.0):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5 + 11.25)
        r = (26 if i % 2 == 0 else 19) * s
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return path(rounded_poly(pts, 3 * s), WHITE, outline=TEXT) + circle(cx, cy, 8 * s, GREY, outline=TEXT)


def icon_question(cx, cy, s=1.0):
    return label("?", cx, cy, 52 * s, fill=WHITE, outline=TEXT, ow=3.5)


def icon_gamepad(cx, cy, s=1.0):
    return "".join([
        path(rounded_poly([(cx - 30 * s, cy - 14 * s), (cx + 30 * s, cy - 14 * s), (cx + 34 * s, cy + 16 * s),
                           (cx + 18 * s, cy + 18 * s), (cx + 8 * s, cy + 6 * s), (cx - 8 * s, cy + 6 * s),
                           (cx - 18 * s, cy + 18 * s), (cx - 34 * s, cy + 16 * s)], 8 * s), WHITE, outline=TEXT),
        rect(cx - 22 * s, cy - 5 * s, 14 * s, 5 * s, TEXT, outline=False),
        rect(cx - 17.5 * s, cy - 9.5 * s, 5 * s, 14 * s, TEXT, outline=False),
        circle(cx + 14 * s, cy - 6 * s, 4 * s, RED, outline=False),
        circle(cx + 22 * s, cy + 1 * s, 4 * s, GREEN, outline=False),
    ])


def icon_coin_plus(cx, cy, s=1.0):
    return (coin(cx - 4 * s, cy + 2 * s, 22 * s) + circle(cx + 18 * s, cy - 16 * s, 11 * s, GREEN, outline=TEXT, sw=2.5) +
            line(cx + 12 * s, cy - 16 * s, cx + 24 * s, cy - 16 * s, WHITE, sw=4 * s) +
            line(cx + 18 * s, cy - 22 * s, cx + 18 * s, cy - 10 * s, WHITE, sw=4 * s))


def icon_logs(cx, cy, s=1.0):
    out = []
    for dy, ang in ((8, -14), (-8, 14)):
        g = [rect(cx - 30 * s, cy - 8 * s, 60 * s, 16 * s, WOOD, rx=8 * s, outline=DARK_WOOD),
             ellipse(cx + 26 * s, cy, 6 * s, 8 * s, "#D9A86A", outline=DARK_WOOD, sw=2)]
        out.append(group(g, "translate(0 %.1f) %s" % (dy * s, rotate(ang, cx, cy))))
    return "".join(out)


def icon_bottle(cx, cy, s=1.0):
    glass = "#7FCFA8"
    body = [(cx - 12 * s, cy - 6 * s), (cx - 5 * s, cy - 14 * s), (cx - 5 * s, cy - 24 * s), (cx + 5 * s, cy - 24 * s),
            (cx + 5 * s, cy - 14 * s), (cx + 12 * s, cy - 6 * s), (cx + 12 * s, cy + 26 * s), (cx - 12 * s, cy + 26 * s)]
    return group([path(rounded_poly(body, 4 * s), glass),
                  rect(cx - 6 * s, cy - 32 * s, 12 * s, 9 * s, WOOD, rx=2 * s, outline=DARK_WOOD, sw=2),
                  path(rounded_poly([(cx - 7 * s, cy + 2 * s), (cx + 7 * s, cy - 2 * s), (cx + 8 * s, cy + 18 * s),
                                     (cx - 6 * s, cy + 21 * s)], 2 * s), PANEL, outline=darker(PANEL, 0.6), sw=2),
                  highlight(cx - 6 * s, cy + 4 * s, 2.5 * s, 12 * s, opacity=0.55)], rotate(18, cx, cy))


def icon_drop(cx, cy, s=1.0, fill="#4FB3EA"):
    d = "M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
        cx, cy - 30 * s, cx + 6 * s, cy - 16 * s, cx + 20 * s, cy - 2 * s, cx + 20 * s, cy + 10 * s,
        20 * s, 20 * s, cx - 20 * s, cy + 10 * s, cx - 20 * s, cy - 2 * s, cx - 6 * s, cy - 16 * s, cx, cy - 30 * s)
    return path(d, fill) + highlight(cx - 8 * s, cy + 6 * s, 4 * s, 9 * s, opacity=0.55)


def icon_fish(cx, cy, s=1.0):
    return "".join([
        polygon([(cx + 14 * s, cy), (cx + 30 * s, cy - 14 * s), (cx + 30 * s, cy + 14 * s)], "#E5661A"),
        ellipse(cx - 4 * s, cy, 22 * s, 14 * s, "#FF8A2A"),
        circle(cx - 14 * s, cy - 3 * s, 3.5 * s, TEXT, outline=False),
        highlight(cx - 4 * s, cy - 7 * s, 10 * s, 3 * s, opacity=0.45),
    ])


def icon_flame(cx, cy, s=1.0):
    outer = [(cx, cy - 30 * s), (cx + 12 * s, cy - 12 * s), (cx + 20 * s, cy + 4 * s), (cx + 16 * s, cy + 20 * s),
             (cx, cy + 28 * s), (cx - 16 * s, cy + 20 * s), (cx - 20 * s, cy + 4 * s), (cx - 10 * s, cy - 8 * s),
             (cx - 6 * s, cy + 2 * s)]
    inner = [(cx + 2 * s, cy - 6 * s), (cx + 10 * s, cy + 8 * s), (cx + 8 * s, cy + 20 * s), (cx, cy + 24 * s),
             (cx - 8 * s, cy + 20 * s), (cx - 10 * s, cy + 10 * s)]
    return blob(outer, FIRE) + blob(inner, FIRE_LIGHT, outline=False)


def icon_moon(cx, cy, s=1.0):
    d = "M%.1f %.1f A%.1f %.1f 0 1 0 %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f Z" % (
        cx + 6 * s, cy - 26 * s, 26 * s, 26 * s, cx + 24 * s, cy + 14 * s, 20 * s, 20 * s, cx + 6 * s, cy - 26 * s)
    return (path(d, FIRE_LIGHT) + label("z", cx + 20 * s, cy - 18 * s, 18 * s, fill=WHITE, outline=TEXT, ow=2))


def icon_star(cx, cy, s=1.0):
    return path(rounded_poly(star(cx, cy + 2 * s, 28 * s, 13 * s), 3 * s), FIRE_LIGHT) + \
        highlight(cx - 6 * s, cy - 6 * s, 6 * s, 3 * s, opacity=0.6, angle=-30)


def icon_hourglass(cx, cy, s=1.0):
    sand = SAND
    return "".join([
        polygon([(cx - 16 * s, cy - 22 * s), (cx + 16 * s, cy - 22 * s), (cx + 3 * s, cy), (cx + 16 * s, cy + 22 * s),
                 (cx - 16 * s, cy + 22 * s), (cx - 3 * s, cy)], "#D6F0FA", outline=TEXT, sw=2.5),
        polygon([(cx - 12 * s, cy + 20 * s), (cx + 12 * s, cy + 20 * s), (cx, cy + 8 * s)], sand, outline=False),
        polygon([(cx - 6 * s, cy - 10 * s), (cx + 6 * s, cy - 10 * s), (cx, cy - 3 * s)], sand, outline=False),
        rect(cx - 22 * s, cy - 28 * s, 44 * s, 7 * s, WOOD, rx=3 * s, outline=DARK_WOOD, sw=2.5),
        rect(cx - 22 * s, cy + 21 * s, 44 * s, 7 * s, WOOD, rx=3 * s, outline=DARK_WOOD, sw=2.5),
    ])


def icon_palm(cx, cy, s=1.0):
    return "".join([
        ellipse(cx, cy + 22 * s, 26 * s, 7 * s, SAND, outline=darker(SAND, 0.7), sw=2.5),
        path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - 2 * s, cy + 20 * s, cx - 8 * s, cy, cx + 4 * s, cy - 16 * s),
             "none", outline=DARK_WOOD, sw=9 * s),
        path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (cx - 2 * s, cy + 20 * s, cx - 8 * s, cy, cx + 4 * s, cy - 16 * s),
             "none", outline=TRUNK, sw=5 * s),
        frond((cx + 4 * s, cy - 16 * s), -160, 28 * s, 12 * s, 10 * s, LEAF),
        frond((cx + 4 * s, cy - 16 * s), -20, 28 * s, 12 * s, 10 * s, LEAF),
        frond((cx + 4 * s, cy - 16 * s), -90, 20 * s, 11 * s, 0, LEAF),
    ])


def icon_coins(cx, cy, s=1.0):
    return coin(cx - 12 * s, cy + 6 * s, 18 * s) + coin(cx + 12 * s, cy + 4 * s, 18 * s) + coin(cx, cy - 10 * s, 18 * s)


def icon_fin(cx, cy, s=1.0):
    fin = "#6F8796"
    return "".join([
        path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            cx - 20 * s, cy + 14 * s, cx - 2 * s, cy - 6 * s, cx + 6 * s, cy - 28 * s, cx + 10 * s, cy, cx + 22 * s,
            cy + 14 * s), fin),
        stroke("M%.1f %.1f q8 -6 16 0 q8 6 16 0 q8 -6 16 0 q8 6 16 0" % (cx - 32 * s, cy + 16 * s), SEA, sw=4 * s),
    ])


def icon_dead_fire(cx, cy, s=1.0):
    return "".join([
        stroke("M%.1f %.1f q-10 -10 0 -18 q10 -8 0 -18" % (cx - 4 * s, cy - 2 * s), GREY, sw=5 * s),
        stroke("M%.1f %.1f q-8 -8 0 -14" % (cx + 12 * s, cy - 4 * s), GREY, sw=4 * s, opacity=0.8),
        group([rect(cx - 24 * s, cy + 6 * s, 48 * s, 11 * s, "#4A3526", rx=5 * s)], rotate(-12, cx, cy + 11 * s)),
        group([rect(cx - 24 * s, cy + 6 * s, 48 * s, 11 * s, "#5A4030", rx=5 * s)], rotate(12, cx, cy + 11 * s)),
    ])


def icon_broken_heart(cx, cy, s=1.0):
    d = "M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z" % (
        cx, cy + 26 * s, cx - 40 * s, cy - 2 * s, cx - 18 * s, cy - 34 * s, cx, cy - 14 * s,
        cx + 18 * s, cy - 34 * s, cx + 40 * s, cy - 2 * s, cx, cy + 26 * s)
    crack = "M%.1f %.1f l-6 12 l9 8 l-7 12 l5 8" % (cx + 1 * s, cy - 14 * s)
    return path(d, RED) + stroke(crack, WHITE, sw=4) + highlight(cx - 14 * s, cy - 12 * s, 7 * s, 4 * s, 0.5, -30)


def icon_fish_bones(cx, cy, s=1.0):
    """A fish eaten down to its bones: the death of hunger."""
    bone, edge = "#F4EEE2", "#8C7F6A"

    def bones(d, sw):
        return stroke(d, edge, sw=(sw + 3) * s) + stroke(d, bone, sw=sw * s)

    spine = "M%.1f %.1f L%.1f %.1f" % (cx - 8 * s, cy, cx + 20 * s, cy)
    ribs = "".join("M%.1f %.1f q4 %.1f 0 %.1f" % (cx + x * s, cy - 11 * s, 11 * s, 22 * s) for x in (-2, 6, 14))
    tail = "M%.1f %.1f L%.1f %.1f L%.1f %.1f" % (cx + 34 * s, cy - 12 * s, cx + 22 * s, cy, cx + 34 * s, cy + 12 * s)
    head = "M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
        cx - 8 * s, cy - 13 * s, cx - 36 * s, cy - 12 * s, cx - 34 * s, cy, cx - 36 * s, cy + 12 * s, cx - 8 * s,
        cy + 13 * s)
    return "".join([
        bones(ribs, 4), bones(spine, 5), bones(tail, 5),
        path(head, bone, outline=edge, sw=3 * s),
        circle(cx - 22 * s, cy - 3 * s, 4 * s, TEXT, outline=False),
        stroke("M%.1f %.1f l6 0" % (cx - 30 * s, cy + 6 * s), edge, sw=2.5 * s),
    ])


def icon_raft(cx, cy, s=1.0):
    out = [stroke("M%.1f %.1f q10 -6 20 0 q10 6 20 0 q10 -6 20 0" % (cx - 30 * s, cy + 22 * s), SEA, sw=4 * s)]
    for i in range(4):
        out.append(rect(cx - 26 * s + i * 13 * s, cy + 4 * s, 13 * s, 14 * s, WOOD, rx=3 * s, outline=DARK_WOOD, sw=2))
    out.append(line(cx, cy + 4 * s, cx, cy - 28 * s, DARK_WOOD, sw=4))
    out.append(polygon([(cx + 2 * s, cy - 26 * s), (cx + 22 * s, cy - 6 * s), (cx + 2 * s, cy - 4 * s)], PANEL,
                       outline=darker(PANEL, 0.6)))
    return "".join(out)


# ====================================================================== buttons

def make_buttons():
    r = 38
    for name, fill, icon in (("Btn_home", SEA, icon_house), ("Btn_done", GREEN, icon_check),
                             ("Btn_Back", FIRE, icon_back), ("Btn_game", "#8E5BD0", icon_gamepad),
                             ("btn_coin", FIRE, icon_coin_plus), ("btn_help", SEA, icon_question),
                             ("btn_setting", GREY, icon_gear)):
        icon_button(name, r, fill, icon)
    icon_button("CM_close", 32, RED, lambda x, y: icon_cross(x, y, 0.9), narrow=False)
    icon_button("CloseSelected", 24, RED, lambda x, y: icon_cross(x, y, 0.6), narrow=False)


def make_day_board():
    save("MP_days", 200, 84, wood_board(4, 4, 192, 74, rx=16, planks=2))


def make_coin_icon():
    # The results board centres its coin 120 points right of the centred text; the coin sits
    # 10 px right of the picture's centre so "Earned 99" and "Earned 100" end before it.
    save("IG_SP_coin", 68, 48, coin(44, 24, 19))


def make_hand():
    # the fingertip is the picture's hot spot: 30 % from the left on the top edge
    w, h = 110, 140
    tip = w * 0.3
    skin, dk = SKIN, darker(SKIN, 0.65)
    body = "".join([
        rect(24, 118, 76, 22, SEA, rx=6, outline=darker(SEA)),
        path(rounded_poly([(16, 62), (96, 52), (102, 84), (96, 120), (28, 122), (12, 92)], 14), skin, outline=dk),
        rect(tip - 13, 2, 26, 78, skin, rx=13, outline=dk),
        rect(46, 50, 22, 36, skin, rx=11, outline=dk), rect(66, 52, 20, 34, skin, rx=10, outline=dk),
        rect(84, 56, 16, 30, skin, rx=8, outline=dk),
        path(rounded_poly([(20, 98), (60, 84), (70, 94), (30, 112)], 8), skin, outline=dk),
        ellipse(tip, 14, 7, 5, lighter(SKIN, 0.45), outline=False),
        highlight(tip - 4, 40, 4, 16, opacity=0.4),
    ])
    save("Hand_Indication", w, h, body)


def make_quit_dialog():
    # The picture is centred where the game puts it, so it grows MARGIN rows at both ends and its
    # drawing moves MARGIN down: the panel keeps its place on screen and ends MARGIN lower, clear
    # of the Yes and Cancel buttons that sit over its bottom edge.
    margin = 26
    w, h = 560, 344 + 2 * margin
    body = "".join([
        panel(0, 36 + margin, w - 4, h - 44 - margin),
        header_badge(w / 2 - 2, 42 + margin, icon_palm, LEAF),
        label(words("Leave the island?"), w / 2 - 2, 122 + margin, 44, fill=TEXT, outline=False, fit=w - 80),
        label(words("Your run will end."), w / 2 - 2, 176 + margin, 32, fill=darker(TEXT, 1.4), outline=False,
              fit=w - 80),
    ])
    save("IG_LG_pop", w, h, body)
    for name, fill, word in (("IG_LG_yes", RED, words("Yes")), ("IG_LG_cancle", GREEN, words("Cancel"))):
        save(name, 180, 78, pill_button(2, 2, 176, 74, fill), label(word, 90, 35, 38, fill=WHITE, outline=darker(fill, 0.5), ow=4,
                                                                   fit=150))


# ====================================================================== popups

# number: (icon, badge ring colour)
OBTAIN_ICONS = {1: (icon_logs, WOOD), 2: (icon_bottle, "#4FA88A"), 3: (icon_drop, SEA), 4: (icon_fish, FIRE),
                5: (icon_flame, FIRE), 6: (icon_moon, "#8E5BD0"), 7: (icon_star, COIN),
                8: (icon_hourglass, GREY), 9: (icon_palm, LEAF), 10: (icon_coins, COIN), 11: (icon_fin, RED)}


def header_badge(cx, cy, icon, fill=WOOD):
    return "".join([
        frond((cx - 30, cy + 6), 182, 78, 26, 16), frond((cx + 30, cy + 6), -2, 78, 26, 16),
        circle(cx, cy, 39, fill, outline=darker(fill, 0.55), sw=4),
        circle(cx, cy, 31, PANEL, outline=darker(fill, 0.7), sw=2),
        icon(cx, cy, 0.8),
    ])


def make_obtain_popups():
    w, h = 620, 344
    for n, (icon, ring) in OBTAIN_ICONS.items():
        save("CM_Obtain_PopUp_%d" % n, w, h, panel(0, 36, w - 4, h - 44), header_badge(w / 2 - 2, 42, icon, ring))


def rope(x, y0, y1):
    d = "M%.1f %.1f L%.1f %.1f" % (x, y0, x, y1)
    out = [stroke(d, darker("#C9A26B", 0.6), sw=9), stroke(d, "#C9A26B", sw=5)]
    y = y0 + 6
    while y < y1 - 4:
        out.append(line(x - 3, y, x + 3, y + 5, darker("#C9A26B", 0.6), sw=1.5))
        y += 10
    return "".join(out)


DEATH_ICONS = {3: icon_drop, 4: icon_fin, 5: icon_dead_fire, 6: icon_broken_heart, 7: icon_raft,
               8: icon_fish_bones}


def tap_hint(cx, cy):
    """"Tap to go on" beside the reason (the label's 580-wide box ends 40 px to the left)."""
    # TRANSLATORS: two short lines
    hint = rows(words("tap to\ngo on"))
    return "".join([
        rect(cx - 38, cy - 52, 76, 104, mix(PANEL, WOOD, 0.16), rx=14, outline=WOOD, sw=2.5),
        round_button(cx, cy - 18, 22, GREEN),
        polygon([(cx - 7, cy - 29), (cx + 11, cy - 18), (cx - 7, cy - 7)], WHITE, outline=darker(GREEN, 0.5), sw=2),
        label(hint[0], cx, cy + 20, 20, fill=TEXT, outline=False, fit=70),
        label(hint[1], cx, cy + 38, 20, fill=TEXT, outline=False, fit=70),
    ])


def make_death_popups():
    w = 778
    for n, icon in DEATH_ICONS.items():
        if n == 7:
            # the raft success panel sits in the middle of its screen: no ropes
            h, top = 140, 2
            items = []
        else:
            # the death panels hang from above the screen's top edge
            h, top = 260, 122
            items = [rope(110, 0, top + 10), rope(w - 114, 0, top + 10)]
        items.append(panel(0, top, w - 4, 130))
        cy = top + 65
        badge = GREEN if n == 7 else RED
        items += [circle(52, cy, 34, badge, outline=darker(badge), sw=4), circle(52, cy, 27, PANEL, outline=False),
                  icon(52, cy, 0.7)]
        if n == 7:
            items += [nail(w - 30, cy - 40), nail(w - 30, cy + 36)]
        else:
            items.append(tap_hint(w - 56, cy))
        save("IG_DP_Deth_PopUp_%d" % n, w, h, *items)


# ====================================================================== shop

SHOP_W, SHOP_H = 700, 560
TAB_X = (230, 467)   # tab centres; the game puts its invisible hit areas there
CARD = "#F6E3B8"


def shop_tab(cx, word, active):
    w, h = 200, 58
    x, y = cx - w / 2, 2 if active else 10
    face = PANEL if active else mix(WOOD, DARK_WOOD, 0.25)
    out = [path(rounded_poly([(x, y + h + 10), (x + 8, y), (x + w - 8, y), (x + w, y + h + 10)], 16), face,
                outline=DARK_WOOD, sw=4)]
    if active:
        out.append(rect(x + 6, y + h - 4, w - 12, 18, face, outline=False))
        out.append(label(word, cx, y + 28, 28, fill=FIRE, outline=DARK_WOOD, ow=4, fit=w - 30))
    else:
        out.append(label(word, cx, y + 28, 26, fill=lighter(WOOD, 0.45), outline=DARK_WOOD, ow=3, fit=w - 30))
    return "".join(out)


# The panel is centred on design (513, 421): a design point (X, Y) is (X - 163, 701 - Y) on it.
def price_tag(cx, cy, price):
    return coin(cx - 22, cy, 13) + label(str(price), cx + 12, cy, 26, fill=TEXT, outline=False)


def shop_menu_strip():
    """The coin page's lower half: what the coins buy on the item page."""
    out = [rect(60, 286, 576, 160, CARD, rx=20, outline=WOOD, sw=3),
           label(words("Spend your coins on the ITEMS page"), 348, 314, 26, fill=darker(WOOD, 0.8), outline=False,
                 fit=540)]
    goods = ((spear(-34, 28, 30, -30, "stone"), 25), (spear(-30, 30, 26, -24, "trident"), 40),
             (bottle(0, 0, 0.75), 40), (panda_paw(0, 0, 0.7), 70))
    for k, (drawing, price) in enumerate(goods):
        x = 132 + k * 144
        out.append(circle(x, 370, 34, PANEL, outline=darker(CARD, 0.75), sw=2.5))
        out.append(group([drawing], "translate(%d 370)" % x))
        out.append(price_tag(x, 422, price))
    return "".join(out)


def shop_item_notes():
    """The item page's sides of the panda card: what the tools are for."""
    notes = ((80, words("Spears catch\none fish a throw"), words("The trident swings\nslowly: easy aim")),
             (616, words("A bottle carries\nyour call for help"), words("The panda grabs\nthe fish you tap")))
    out = []
    for cx, upper, lower in notes:
        out.append(rect(cx - 70, 290, 140, 132, CARD, rx=16, outline=WOOD, sw=2.5))
        out.append(lines(rows(upper), cx, 322, 17, leading=1.2, fill=TEXT, outline=False, fit=130))
        out.append(line(cx - 44, 356, cx + 44, 356, WOOD, sw=2, opacity=0.6))
        out.append(lines(rows(lower), cx, 390, 17, leading=1.2, fill=TEXT, outline=False, fit=130))
    return "".join(out)


def make_shop_panels():
    for page in (1, 2):
        items = [panel(0, 46, SHOP_W - 4, SHOP_H - 54)]
        items.append(shop_tab(TAB_X[0], words("COINS"), page == 1))
        items.append(shop_tab(TAB_X[1], words("ITEMS"), page == 2))
        if page == 1:
            items.append(lines(rows(words("Watch a video,\nget 70 coins!")), 462, 150, 40, leading=1.2, fill=TEXT, outline=False,
                                fit=400))
            items.append(label(words("free, as often as you like"), 462, 222, 22, fill=darker(WOOD, 0.8), outline=False,
                                fit=400))
            items.append(shop_menu_strip())
        else:
            items.append(shop_item_notes())
        save("IG_SP_BG_%d" % page, SHOP_W, SHOP_H, *items)
    save("IG_SP_price_back", 130, 44, pill_button(2, 2, 126, 40, WOOD))
    save("IG_SP_price_backcoin", 140, 54, pill_button(2, 2, 136, 50, GREEN), coin(32, 24, 18))
    save("IG_SP_CoidDisplay", 190, 62,
         rect(2, 2, 186, 58, DARK_WOOD, rx=29, outline=darker(DARK_WOOD, 0.6)),
         rect(48, 10, 132, 42, darker(DARK_WOOD, 0.7), rx=21, outline=False),
         coin(30, 31, 24))


def card(*icon_items):
    return [rect(3, 3, 162, 154, CARD, rx=18, outline=WOOD, sw=4),
            highlight(60, 18, 40, 6, opacity=0.6)] + list(icon_items)


def spear(x0, y0, x1, y1, tip="stone"):
    out = [line(x0, y0, x1, y1, DARK_WOOD, sw=11), line(x0, y0, x1, y1, TRUNK, sw=6)]
    ang = math.atan2(y1 - y0, x1 - x0)
    ca, sa = math.cos(ang), math.sin(ang)

    def pt(a, b):
        return (x1 + a * ca - b * sa, y1 + a * sa + b * ca)
    if tip == "stone":
        out.append(polygon([pt(-6, -10), pt(26, 0), pt(-6, 10), pt(-12, 0)], ROCK))
        out.append(line(*pt(-10, -7), *pt(-10, 7), "#C9A26B", sw=4))
    else:
        metal = "#B8C4CE"
        out.append(path("M%.1f %.1f L%.1f %.1f" % (pt(-4, -16) + pt(-4, 16)), "none", outline=darker(metal), sw=7))
        for b in (-16, 0, 16):
            a0 = pt(-4, b)
            a1 = pt(22 if b == 0 else 16, b)
            out.append(line(*a0, *a1, darker(metal), sw=6))
            out.append(line(*a0, *a1, metal, sw=3))
            out.append(polygon([pt(a1_x, b + d) for a1_x, d in ((16 if b else 22, -5), (28 if b else 34, 0),
                                                               (16 if b else 22, 5))], metal, outline=darker(metal), sw=2))
    return "".join(out)


def bottle(cx, cy, s=1.0):
    glass = "#7FC8A9"
    return "".join([
        group([
            rect(cx - 20 * s, cy - 20 * s, 40 * s, 52 * s, glass, rx=14 * s, outline=darker(glass, 0.55)),
            rect(cx - 8 * s, cy - 38 * s, 16 * s, 22 * s, glass, rx=4 * s, outline=darker(glass, 0.55)),
            rect(cx - 9 * s, cy - 46 * s, 18 * s, 10 * s, "#C9A26B", rx=3 * s, outline=DARK_WOOD, sw=2.5),
            rect(cx - 11 * s, cy - 6 * s, 22 * s, 28 * s, PANEL, rx=4 * s, outline=darker(PANEL, 0.6), sw=2),
            line(cx - 6 * s, cy + 2 * s, cx + 6 * s, cy + 2 * s, TEXT, sw=2),
            line(cx - 6 * s, cy + 9 * s, cx + 4 * s, cy + 9 * s, TEXT, sw=2),
            highlight(cx - 11 * s, cy - 4 * s, 3 * s, 12 * s, opacity=0.6),
        ], rotate(25, cx, cy))])


def panda_paw(cx, cy, s=1.0):
    fur = "#2B2B2B"
    out = [rect(cx - 26 * s, cy + 18 * s, 52 * s, 24 * s, WHITE, rx=10 * s, outline=GREY),
           ellipse(cx, cy + 8 * s, 30 * s, 26 * s, fur, outline=BLACK)]
    for dx, dy in ((-22, -20), (-8, -30), (8, -30), (22, -20)):
        out.append(ellipse(cx + dx * s, cy + dy * s, 9 * s, 10 * s, fur, outline=BLACK))
        out.append(ellipse(cx + dx * s, cy + dy * s + 1, 5 * s, 5.5 * s, "#F2A7B5", outline=False))
    out.append(ellipse(cx, cy + 10 * s, 15 * s, 12 * s, "#F2A7B5", outline=darker("#F2A7B5", 0.7), sw=2))
    out.append(highlight(cx - 12 * s, cy - 2 * s, 8 * s, 4 * s, opacity=0.3, angle=-30))
    return "".join(out)


def video_icon(cx, cy):
    return "".join([
        rect(cx - 38, cy - 28, 76, 56, NIGHT, rx=10, outline=darker(NIGHT, 0.5)),
        rect(cx - 30, cy - 21, 60, 42, SEA, rx=6, outline=False),
        polygon([(cx - 9, cy - 13), (cx + 14, cy), (cx - 9, cy + 13)], WHITE, outline=TEXT, sw=2.5),
        highlight(cx - 14, cy - 14, 12, 3, opacity=0.5),
    ])


def item_card(name, gives, drawing):
    # The price button covers the card's lower 58 rows: name, picture and gift sit above it.
    return card(label(name, 84, 20, 22, fill=TEXT, outline=False, fit=156),
                group([drawing], "translate(80 66) scale(0.6) translate(-80 -58)"),
                rect(116, 72, 48, 26, FIRE_LIGHT, rx=13, outline=DARK_WOOD, sw=2),
                label(gives, 140, 85, 20, fill=TEXT, outline=False))


def make_shop_cards():
    # The video card reads on into its button below: "watch a video, get (coin) 70".
    save("IG_SP_Black_MS_1", 168, 160, *card(label(words("Watch a video"), 84, 20, 22, fill=TEXT, outline=False, fit=156),
                                             group([video_icon(0, 0)], "translate(84 56) scale(0.62)"),
                                             label(words("get"), 84, 92, 20, fill=darker(WOOD, 0.8), outline=False, fit=150)))
    save("IG_SP_Black_IS_1", 168, 160, *item_card(words("Spear"), "+1", spear(40, 92, 118, 22, "stone")))
    save("IG_SP_Black_IS_2", 168, 160, *item_card(words("Trident"), "+1", spear(40, 94, 112, 28, "trident")))
    save("IG_SP_Black_IS_3", 168, 160, *item_card(words("Message Bottle"), "+1", bottle(84, 58, 1.0)))
    save("IG_SP_Black_IS_4", 168, 160, *item_card(words("Panda Grab"), "+1", panda_paw(84, 56, 1.0)))


# ====================================================================== death scenes

def stars_in(rnd, n, x0, y0, x1, y1):
    return "".join(circle(rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(1.2, 2.8), "#FFF6D0",
                          outline=False, opacity=rnd.uniform(0.5, 1.0)) for _ in range(n))


# Where a ground that runs off the drawing's bottom closes, below the bleed and out of sight.
UNDERGROUND = [(W + 60, BOTTOM + 60), (-60, BOTTOM + 60)]


def hill(points, fill, outline=True, tail=None):
    paint = darker(fill, 0.7) if outline else False
    return bled_blob(points, tail, fill, paint) if tail else blob(points, fill, paint)


def pebbles(spots, fill):
    return "".join(ball(x, y, r, fill) for x, y, r in spots)


def eyes(cx, cy, s=1.0, color="#FFE066"):
    out = []
    for dx in (-14, 14):
        out.append(ellipse(cx + dx * s, cy, 9 * s, 6 * s, color, outline="#B8860B", sw=2))
        out.append(ellipse(cx + dx * s, cy, 2 * s, 5 * s, BLACK, outline=False))
    return group(out, rotate(-8 if cx < W / 2 else 8, cx, cy))


def paw_print(cx, cy, color, s=1.0, angle=0):
    out = [ellipse(cx, cy + 6 * s, 9 * s, 7 * s, color, outline=False)]
    for dx, dy in ((-9, -5), (-3, -10), (4, -10), (10, -5)):
        out.append(ellipse(cx + dx * s, cy + dy * s, 3 * s, 3.6 * s, color, outline=False))
    return group(out, rotate(angle, cx, cy))


def smoke(x, y, n, opacity=0.45):
    out = []
    for i in range(n):
        out.append(stroke("M%.1f %.1f q-18 -22 0 -44 q18 -22 0 -44" % (x + i * 16 - n * 8, y - i * 10),
                          "#C8CDD3", sw=9 - i, opacity=opacity - i * 0.08))
    return "".join(out)


def charred_fire(cx, cy):
    out = [ellipse(cx, cy + 8, 90, 26, "#6B6B6B", outline=False, opacity=0.45)]
    for i in range(9):
        a = math.radians(i * 40)
        out.append(ball(cx + math.cos(a) * 82, cy + 8 + math.sin(a) * 22, 15, "#7D8790"))
    out.append(ellipse(cx, cy + 6, 58, 15, "#9EA3A8", outline="#6E7378"))
    for ang in (-18, 18, 0):
        out.append(group([rect(cx - 62, cy - 8, 124, 18, "#3B2A1E", rx=9, outline="#1E140D"),
                          circle(cx + 56, cy + 1, 7, "#5A4636", outline="#1E140D", sw=2)], rotate(ang, cx, cy)))
    out.append(circle(cx - 16, cy - 2, 3, "#FF7A1A", outline=False, opacity=0.8))
    out.append(smoke(cx, cy - 10, 3))
    return "".join(out)


def straw_hat(cx, cy, s=1.0, angle=0, fill="#E3B96A"):
    return group([ellipse(cx, cy + 8 * s, 48 * s, 14 * s, fill),
                  path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (cx - 26 * s, cy + 6 * s, cx, cy - 40 * s,
                                                            cx + 26 * s, cy + 6 * s), fill),
                  rect(cx - 25 * s, cy - 4 * s, 50 * s, 8 * s, RED, rx=3 * s, outline=darker(RED), sw=2)],
                 rotate(angle, cx, cy))


def make_death_1():
    """Animal attack at night, by the dead fire."""
    rnd = random.Random(21)
    night_sand = "#65719C"
    jungle, jungle2 = "#10291C", "#173A27"
    items = [linear_gradient("nsky", [(0, "#0A1330"), (1, "#2B3F6B")]),
             sky_above("nsky_up", "#0A1330", "#2B3F6B"),
             '<rect x="0" y="0" width="1024" height="768" fill="url(#nsky)"/>',
             stars_in(random.Random(25), 36, 0, TOP, W, -4),
             stars_in(rnd, 70, 0, 20, W, 330),
             circle(930, 230, 90, "#FFF6D0", outline=False, opacity=0.08),
             circle(930, 230, 46, "#FFF6D0", outline="#D8CFA8", sw=3),
             circle(915, 220, 9, "#E9E0B8", outline=False), circle(945, 248, 6, "#E9E0B8", outline=False),
             rect(0, 330, W, 60, "#1B3354", outline=False)]
    for i in range(6):
        items.append(rect(900 - i * 4, 340 + i * 8, 60 + i * 8, 3, "#FFF6D0", outline=False, opacity=0.4))
    items.append(hill([(-20, 420), (120, 360), (300, 390), (520, 370), (740, 385), (900, 360), (1044, 400),
                       (1044, 800), (-20, 800)], night_sand, tail=UNDERGROUND))
    # jungle on both sides
    items.append(hill([(-40, 250), (60, 210), (150, 250), (230, 300), (270, 420), (240, 560), (150, 600),
                       (-40, 620)], jungle))
    items.append(hill([(1064, 270), (960, 300), (860, 330), (800, 420), (820, 560), (930, 610), (1064, 630)], jungle))
    for x, y in ((40, 300), (150, 280), (960, 320), (1010, 330)):
        for ang in (-150, -110, -70, -30):
            items.append(frond((x, y), ang, 110, 30, 40, jungle2))
    for x, y, s in ((60, 330, 1.0), (180, 420, 0.9), (90, 520, 1.1), (960, 390, 1.0), (860, 480, 0.9), (980, 540, 1.0)):
        for ang in (-160, -20):
            items.append(frond((x, y - 10 * s), ang, 90 * s, 26 * s, 30 * s, "#1E4A30"))
        items.append(blob([(x - 60 * s, y + 30 * s), (x - 50 * s, y - 20 * s), (x - 10 * s, y - 42 * s),
                           (x + 35 * s, y - 30 * s), (x + 60 * s, y + 20 * s)], jungle2, outline="#0A1A11"))
    for x, y in ((150, 430), (70, 545), (900, 470), (970, 380)):
        items.append(eyes(x, y, 1.1))
    for i, (x, y) in enumerate(((820, 660), (770, 690), (720, 668), (668, 700), (620, 676))):
        items.append(paw_print(x, y, darker(night_sand, 0.75), 1.2, -70))
    items += [charred_fire(512, 590),
              straw_hat(320, 690, 1.0, -160, mix("#E3B96A", NIGHT, 0.4)),
              spear(360, 740, 200, 650, "stone"),
              pebbles(((140, 850, 12), (166, 864, 7), (760, 884, 10), (930, 828, 8)), mix(ROCK, NIGHT, 0.5))]
    save_full("DV_DethBG_1", *items)


def cracks(rnd, cx, cy, rx, ry, color):
    out = []
    for _ in range(14):
        x, y = cx + rnd.uniform(-rx, rx), cy + rnd.uniform(-ry, ry)
        d = "M%.1f %.1f" % (x, y)
        for _ in range(3):
            x += rnd.uniform(-40, 40)
            y += rnd.uniform(-14, 14)
            d += " L%.1f %.1f" % (x, y)
        out.append(stroke(d, color, sw=3, opacity=0.8))
    return "".join(out)


def empty_bottle(cx, cy, angle):
    glass = "#BFE3F2"
    return group([rect(cx - 44, cy - 18, 70, 36, glass, rx=14, outline=darker(glass, 0.55), opacity=0.9),
                  rect(cx + 22, cy - 8, 28, 16, glass, rx=4, outline=darker(glass, 0.55)),
                  highlight(cx - 18, cy - 8, 20, 4, opacity=0.7)], rotate(angle, cx, cy))


def make_death_2():
    """Dehydration under the blazing sun."""
    rnd = random.Random(22)
    dry = lighter(SAND, 0.25)
    items = [linear_gradient("hsky", [(0, "#FFE08A"), (1, "#FFF6D8")]),
             sky_above("hsky_up", "#FFE08A", "#FFF6D8"),
             '<rect x="0" y="0" width="1024" height="768" fill="url(#hsky)"/>']
    sx, sy = 110, 250
    for i in range(12):
        a = math.radians(i * 30)
        items.append(polygon([(sx + math.cos(a - 0.09) * 90, sy + math.sin(a - 0.09) * 90),
                              (sx + math.cos(a) * 170, sy + math.sin(a) * 170),
                              (sx + math.cos(a + 0.09) * 90, sy + math.sin(a + 0.09) * 90)],
                             FIRE_LIGHT, outline=False, opacity=0.7))
    items += [circle(sx, sy, 80, "#FFD23C", outline=FIRE, sw=4), circle(sx, sy, 64, "#FFE58A", outline=False),
              rect(0, 372, W, 26, lighter(SEA, 0.45), outline=False)]
    items.append(hill([(-20, 420), (200, 392), (420, 410), (700, 390), (1044, 410), (1044, 800), (-20, 800)], dry,
                      tail=UNDERGROUND))
    items.append(hill([(-20, 560), (220, 500), (460, 540), (640, 520), (860, 480), (1044, 510), (1044, 800),
                       (-20, 800)], SAND, tail=UNDERGROUND))
    items.append(cracks(rnd, 512, 650, 380, 70, darker(SAND, 0.7)))
    items.append(cracks(random.Random(26), 512, 860, 420, 40, darker(SAND, 0.7)))
    for k in range(5):
        y = 430 + k * 26
        items.append(stroke("M%d %d q20 -8 40 0 q20 8 40 0 q20 -8 40 0" % (360 + (k % 2) * 160, y), FIRE,
                            sw=3, opacity=0.3))
    # a dried-out palm
    brown = "#B08A4A"
    items.append(palm_trunk((850, 600), (800, 330), (880, 450), 40, 26, rings=10))
    for ang, ln, dr in ((-160, 120, 110), (-20, 120, 110), (170, 100, 130), (10, 100, 130), (-100, 80, 90)):
        items.append(frond((800, 330), ang, ln, 28, dr, brown))
    items += [empty_bottle(480, 640, -12),
              path("M580 670 q26 -44 52 0 z", "#7A4A22"), ellipse(606, 670, 26, 6, "#F4EBD9", outline=darker("#F4EBD9", 0.7)),
              path("M650 690 q22 -36 44 0 z", "#7A4A22"),
              straw_hat(300, 660, 0.9, 12)]
    for x, y in ((700, 250), (780, 215)):
        items.append(stroke("M%d %d q12 -12 24 0 q12 -12 24 0" % (x, y), TEXT, sw=4))
    save_full("DV_DethBG_2", *items)


def shark(cx, cy, s=1.0, angle=0):
    skin, belly = "#6F8796", "#E8EEF2"
    body = [(cx - 150 * s, cy + 10 * s), (cx - 90 * s, cy - 40 * s), (cx, cy - 56 * s), (cx + 110 * s, cy - 30 * s),
            (cx + 170 * s, cy - 4 * s), (cx + 110 * s, cy + 34 * s), (cx, cy + 46 * s), (cx - 100 * s, cy + 34 * s)]
    out = [polygon([(cx + 150 * s, cy - 6 * s), (cx + 230 * s, cy - 70 * s), (cx + 210 * s, cy), (cx + 230 * s, cy + 60 * s)],
                   skin),
           polygon([(cx - 20 * s, cy - 50 * s), (cx + 20 * s, cy - 120 * s), (cx + 50 * s, cy - 44 * s)], skin),
           blob(body, skin),
           path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
               cx - 140 * s, cy + 14 * s, cx - 40 * s, cy + 10 * s, cx + 120 * s, cy + 10 * s,
               cx, cy + 50 * s, cx - 140 * s, cy + 14 * s), belly, outline=False),
           # open mouth with teeth
           path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (cx - 152 * s, cy + 8 * s, cx - 80 * s, cy - 2 * s,
                                                       cx - 120 * s, cy + 34 * s), "#7A1F2B", outline="#3E1016"),
           polygon([(cx + 10 * s, cy + 30 * s), (cx + 40 * s, cy + 70 * s), (cx + 60 * s, cy + 26 * s)], skin)]
    for i in range(4):
        x = cx - 145 * s + i * 16 * s
        out.append(polygon([(x, cy + 6 * s - i * 2.5 * s), (x + 8 * s, cy + 6 * s - i * 2.5 * s),
                            (x + 4 * s, cy + 16 * s - i * 2 * s)], WHITE, outline=GREY, sw=1.5))
    out += [circle(cx - 80 * s, cy - 18 * s, 7 * s, BLACK, outline=False),
            circle(cx - 82 * s, cy - 20 * s, 2.5 * s, WHITE, outline=False)]
    for i in range(3):
        out.append(line(cx - 40 * s + i * 12 * s, cy - 16 * s, cx - 46 * s + i * 12 * s, cy + 6 * s, darker(skin), sw=2.5))
    out.append(highlight(cx + 10 * s, cy - 36 * s, 60 * s, 8 * s, opacity=0.3, angle=-5))
    return group(out, rotate(angle, cx, cy))


def splash(cx, cy, s=1.0):
    out = []
    for i, a in enumerate(range(-160, -10, 25)):
        r = math.radians(a)
        out.append(ellipse(cx + math.cos(r) * 90 * s, cy + math.sin(r) * 50 * s, 12 * s, 20 * s, FOAM,
                           outline=lighter(SEA, 0.2), sw=2))
    out.append(ellipse(cx, cy, 150 * s, 24 * s, FOAM, outline=lighter(SEA, 0.2), sw=3))
    return "".join(out)


def floating_log(cx, cy, ln, angle):
    return group([rect(cx - ln / 2, cy - 13, ln, 26, WOOD, rx=13, outline=DARK_WOOD),
                  ellipse(cx + ln / 2 - 8, cy, 8, 12, "#D9A86A", outline=DARK_WOOD, sw=2),
                  rect(cx - 8, cy - 14, 8, 28, "#C9A26B", outline=darker("#C9A26B", 0.6), sw=2)],
                 rotate(angle, cx, cy))


def wave_band(y, amp, period, fill):
    d = "M-20 %d" % y
    x = -20
    while x < W + 40:
        d += " q%.1f %.1f %.1f 0" % (period / 2, -amp * 2, period)
        x += period
    d += " L%d %d L-20 %d Z" % (W + 40, BOTTOM + 20, BOTTOM + 20)
    return path(d, fill, outline=lighter(fill, 0.5), sw=4)


def rain(rnd, n, y0, y1):
    out = []
    for _ in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(y0, y1)
        out.append(line(x, y, x - 10, y + 28, "#DDE6EE", sw=2, opacity=0.35))
    return "".join(out)


def make_death_3():
    """Shark attack at sea."""
    rnd = random.Random(23)
    items = [linear_gradient("ssky", [(0, "#4E5D6C"), (1, "#98A8B8")]),
             sky_above("ssky_up", "#4E5D6C", "#98A8B8"),
             '<rect x="0" y="0" width="1024" height="768" fill="url(#ssky)"/>']
    for x, y, r in ((120, 90, 70), (220, 70, 60), (700, 80, 80), (820, 60, 70), (960, 120, 60), (420, 40, 60),
                    (80, -70, 62), (300, -86, 70), (470, -64, 52), (640, -96, 66), (840, -70, 60), (1000, -84, 56)):
        items.append(circle(x, y, r, "#6B7A89", outline=False, opacity=0.9))
    items.append(polygon([(940, 150), (905, 240), (930, 240), (895, 330), (960, 220), (935, 220), (965, 150)],
                         FIRE_LIGHT, outline=FIRE, sw=2))
    items.append(wave_band(300, 10, 80, "#2F6F9E"))
    items.append(splash(500, 470, 1.4))
    items.append(shark(520, 400, 1.35, -14))
    items.append(wave_band(500, 14, 110, "#1F6596"))
    items += [floating_log(220, 560, 170, 14), floating_log(800, 590, 150, -10), floating_log(640, 650, 110, 30)]
    items.append(wave_band(620, 16, 130, DEEP_SEA))
    items.append(straw_hat(380, 660, 0.9, 20))
    items.append(wave_marks(rnd, 20, 0, 640, W, 760, opacity=0.4))
    items.append(rain(rnd, 60, 0, H))
    bleed = random.Random(27)
    items += [wave_marks(bleed, 14, 0, H + 8, W, BOTTOM, opacity=0.4),
              rain(bleed, 13, TOP - 28, -31), rain(bleed, 13, H + 2, BOTTOM)]
    save_full("DV_DethBG_3", *items)


def leaf_bed(cx, cy):
    out = []
    for i, ang in enumerate((-8, 6, -4, 10)):
        out.append(frond((cx - 140, cy - 12 + i * 12), ang, 280, 40, 4, mix(LEAF, "#8A6A3A", 0.45)))
    out.append(path("M%d %d q60 -30 120 -6 q30 20 -10 34 q-70 10 -110 -4 z" % (cx - 70, cy - 4), "#C77B5A"))
    out.append(stroke("M%d %d q40 -16 90 -2" % (cx - 50, cy + 6), darker("#C77B5A", 0.7), sw=2.5))
    return "".join(out)


def hammock(x0, x1, y):
    """Two posts with a hammock torn loose at one end."""
    post = [rect(x0 - 8, y - 20, 16, 190, DARK_WOOD, rx=5, outline=darker(DARK_WOOD, 0.6)),
            rect(x1 - 8, y - 20, 16, 190, DARK_WOOD, rx=5, outline=darker(DARK_WOOD, 0.6))]
    cloth = "#E8D9B0"
    band = path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        x0 + 6, y, (x0 + x1) / 2, y + 110, x1 - 60, y + 150, x1 - 80, y + 176,
        (x0 + x1) / 2 - 20, y + 140, x0 + 6, y + 16), cloth, outline=darker(cloth, 0.6))
    net = "".join(stroke("M%d %d q10 40 0 70" % (x0 + 60 + i * 60, y + 30 + i * 14), darker(cloth, 0.7), sw=2)
                  for i in range(5))
    return "".join(post) + band + net + stroke("M%d %d q-20 20 -40 60" % (x1, y + 4), "#C9A26B", sw=4)


def make_death_4():
    """Worn out on the log shore at dusk, a shark circling offshore."""
    rnd = random.Random(24)
    dusk_sand = mix(SAND, "#7E5A8C", 0.3)
    items = [linear_gradient("dsky", [(0, "#3E2F7B"), (0.45, "#A8558F"), (1, "#F6A66B")]),
             sky_above("dsky_up", "#A8558F", "#F6A66B"),
             '<rect x="0" y="0" width="1024" height="400" fill="url(#dsky)"/>',
             stars_in(random.Random(28), 30, 0, TOP, W, -4),
             stars_in(rnd, 25, 0, 10, W, 160),
             circle(512, 400, 70, "#FFB36B", outline=FIRE, sw=3),
             rect(0, 392, W, 160, "#4B4A8A", outline=False)]
    for i in range(6):
        items.append(rect(470 - i * 6, 408 + i * 16, 84 + i * 12, 5, "#FFB36B", outline=False, opacity=0.55))
    items.append(icon_fin(760, 470, 2.0))
    items.append(stroke("M680 505 q80 16 170 0", lighter("#4B4A8A", 0.4), sw=3))
    items.append(icon_fin(230, 440, 1.1))
    items.append(hill([(-20, 560), (200, 530), (420, 548), (640, 520), (860, 540), (1044, 520), (1044, 800),
                       (-20, 800)], dusk_sand, tail=UNDERGROUND))
    items.append(stroke("M-20 556 q120 -30 220 -26 q110 8 220 18 q110 -28 220 -28 q110 10 220 20 q100 -20 200 -20",
                        FOAM, sw=6, opacity=0.7))
    items += [floating_log(760, 600, 180, -6), floating_log(880, 640, 150, 12), floating_log(700, 680, 130, -20),
              leaf_bed(330, 700), hammock(120, 520, 540),
              floating_log(560, 860, 140, 8),
              pebbles(((220, 842, 10), (244, 852, 6), (900, 880, 9)), mix(ROCK, "#7E5A8C", 0.3)),
              rect(0, TOP, W, BOTTOM - TOP, "#3E2F6B", outline=False, opacity=0.12)]
    save_full("DV_DethBG_4", *items)


# ====================================================================== results island

def island_outline():
    return [(-20, 212), (90, 196), (200, 206), (300, 232), (400, 250), (490, 282), (565, 338), (615, 420),
            (642, 520), (660, 640), (676, 790), (-20, 790)]


def island_ring(push, fill, **paint):
    """The island's outline pushed (x, y) out to sea (wet sand, foam, shallows); below the drawing
    its coast curves back west."""
    dx, dy = push
    shore = [(x + (dx if 0 < x < 1000 else 0), y - (dy if y < 780 else 0)) for x, y in island_outline()]
    tail = [(620 + dx, 940), (560 + dx, 1060), (-80, 1060), (-80, 840)]
    return bled_blob(shore, tail, fill, **paint)


def make_results_sea():
    rnd = random.Random(31)
    glint = dict(rx=(50, 120), ry=(8, 16), color=lighter(SEA, 0.2), opacity=0.3)
    items = [sea_gradient("rsea", "#1570AE", "#2A97D4"),
             whole_picture("#2A97D4"),
             '<rect x="0" y="0" width="1024" height="768" fill="url(#rsea)"/>',
             glints(rnd, 30, 0, 0, W, H, **glint)]
    bleed = random.Random(33)
    items += [glints(bleed, 6, 0, y0, W, y1, **glint) for y0, y1 in bleed_strips(18)]
    save_full("MP_water", *items)
    waves = dict(opacity=0.45, size=(18, 36))
    items = [island_ring((34, 30), "#5CC6E6", outline=False, opacity=0.7),
             island_ring((16, 14), FOAM, outline=False, opacity=0.85),
             wave_marks(rnd, 45, 300, 0, W, H, **waves),
             wave_marks(rnd, 12, 0, 0, 300, 150, **waves),
             wave_marks(bleed, 14, 0, TOP, W - 30, -10, **waves),
             wave_marks(bleed, 8, 790, H + 10, W - 30, BOTTOM, **waves)]
    save_full("MP_water_animate", *items)


def make_results_island():
    items = [island_ring((6, 6), WET_SAND, outline=False),
             island_ring((0, 0), SAND, outline=darker(SAND, 0.8)),
             bled_blob([(-20, 560), (80, 530), (200, 560), (260, 640), (300, 790), (-20, 790)],
                       [(300, 960), (290, 1060), (-80, 1060), (-80, 840)], GRASS, outline=darker(GRASS, 0.7))]
    for x, y, s in ((30, 250, 0.8), (560, 430, 0.7), (130, 600, 1.0), (250, 700, 0.9), (140, 860, 0.9)):
        items.append(blob([(x - 50 * s, y + 24 * s), (x - 40 * s, y - 16 * s), (x - 6 * s, y - 34 * s),
                           (x + 30 * s, y - 24 * s), (x + 50 * s, y + 18 * s)], darker(GRASS, 0.85)))
        items.append(highlight(x - 8 * s, y - 16 * s, 18 * s, 6 * s, opacity=0.3))
    items.append(beach_details([(500, 690, "rock"), (590, 560, "star"), (330, 430, "shell"), (470, 620, "shell"),
                                (160, 330, "shell"), (540, 360, "grass"), (380, 740, "grass"),
                                (430, 830, "shell"), (560, 880, "star"), (380, 910, "grass")]))
    save_full("MP_island", *items)


def make_results_palm():
    tw, th = 240, 300
    base = (tw * 0.4, th - 4)
    save("MP_tree_1", tw, th, palm_trunk(base, (146, th - 293), (40, 150), 46, 30, rings=10))
    cw, ch = 420, 300
    save("MP_tree_2", cw, ch, palm_crown((cw / 2, ch * 0.7), 1.0))


def make_results_boards():
    w, h = 480, 340
    for name, word, fill in (("IG_CS_Congrats", words("Well Done!"), FIRE_LIGHT), ("IG_CS_Congrats_Oops", words("Oops!"), "#FF8A7A")):
        items = [rope(100, 0, 118), rope(w - 100, 0, 118),
                 wood_board(6, 100, w - 12, 232, rx=22, planks=4),
                 rect(26, 190, w - 52, 128, PANEL, rx=16, outline=DARK_WOOD, sw=3),
                 label(word, w / 2, 148, 50, fill=fill, outline=DARK_WOOD, ow=7, fit=w - 170)]
        if name == "IG_CS_Congrats":
            items += [path(rounded_poly(star(58, 146, 20, 9), 2), FIRE_LIGHT),
                      path(rounded_poly(star(w - 58, 146, 20, 9), 2), FIRE_LIGHT)]
        else:
            items += [stroke("M40 130 l14 10 l-8 12 l14 8", DARK_WOOD, sw=3),
                      stroke("M%d 118 l-12 10 l10 10 l-8 12" % (w - 44), DARK_WOOD, sw=3)]
        save(name, w, h, *items)


def make_menu():
    save_full("blackBg", rect(0, TOP, W, BOTTOM - TOP, BLACK, outline=False))
    make_menu_sea()
    make_menu_island()
    make_menu_horizon()
    make_fish()
    make_menu_palm()
    make_castaway()
    make_play()
    make_shop_button()
    make_toggles()
    make_title()


def main():
    make_menu()
    make_buttons()
    make_day_board()
    make_coin_icon()
    make_hand()
    make_quit_dialog()
    make_obtain_popups()
    make_death_popups()
    make_shop_panels()
    make_shop_cards()
    make_death_1()
    make_death_2()
    make_death_3()
    make_death_4()
    make_results_sea()
    make_results_island()
    make_results_palm()
    make_results_boards()


if __name__ == "__main__":
    make_in_every_language(main)
