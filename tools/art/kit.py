#!/usr/bin/python3
"""Shared drawing helpers for the game's SVG pictures.

Every picture is flat vector cartoon: fills from the palette below, a 3 px
outline in a darker shade of the fill and one soft highlight.  The engine
rasterises with nanosvg, so everything here writes plain attributes on plain
shapes (no <text>, <use>, CSS, filters or clip paths); words become path
outlines of a font.

Words drawn into pictures use the face of the game's own labels, Dosis Bold
(the labels' "BradBunR.ttf"), so a picture's words and the labels beside them
read as one lettering.

Words are written in English and marked with words(...) (tools/catalogues.sh
takes them into the catalogues' template); label(), wrap() and rows() draw them
in the language being made.  A script ends with make_in_every_language(main):
its pictures in English in assets/pictures/, then, for each language of po/,
those whose words read otherwise in assets/pictures/CODE/.
"""

import gettext
import glob
import io
import math
import os
import subprocess
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")
DOSIS = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf"

# Palette
SEA = "#1E88C7"
DEEP_SEA = "#0F5E91"
FOAM = "#E8F6FF"
SAND = "#F2D28B"
WET_SAND = "#D9B36A"
LEAF = "#3E9B4F"
TRUNK = "#8B5A2B"
WOOD = "#A0672E"
DARK_WOOD = "#5E3A17"
FIRE = "#FF7A1A"
FIRE_LIGHT = "#FFC93C"
COIN = "#F5C518"
PANEL = "#FFF4DC"
TEXT = "#3A2A1A"
DANGER = "#D9362B"
WHITE = "#FFFFFF"
BLACK = "#000000"
SKIN = "#F0B27A"
HAIR = "#4A2C14"
SKY = "#9ED8F5"
GRASS = "#6BBF59"
ROCK = "#8E9AA6"

OUTLINE = 3


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def darker(c, f=0.6):
    """The outline shade of a fill: the same hue, darker."""
    return _hex(v * f for v in _rgb(c))


def lighter(c, f=0.35):
    """A tint of a fill towards white (f = 0 keeps it, 1 is white)."""
    return _hex(v + (255 - v) * f for v in _rgb(c))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(x + (y - x) * t for x, y in zip(ra, rb))


# ---------------------------------------------------------------- shapes

def _num(v, places=2):
    if isinstance(v, float):
        s = "%.*f" % (places, v)
        s = s.rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def _attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), _num(v)))
    return " ".join(out)


def _paint(fill, outline, sw, extra):
    """fill plus, unless outline is False, a stroke in the fill's darker shade."""
    a = {"fill": fill}
    if outline is not False and outline is not None:
        a["stroke"] = darker(fill) if outline is True else outline
        a["stroke_width"] = sw
        a["stroke_linejoin"] = "round"
        a["stroke_linecap"] = "round"
    a.update(extra)
    return a


def path(d, fill, outline=True, sw=OUTLINE, **extra):
    return "<path %s d=\"%s\"/>" % (_attrs(**_paint(fill, outline, sw, extra)), d)


def circle(cx, cy, r, fill, outline=True, sw=OUTLINE, **extra):
    return "<circle %s/>" % _attrs(cx=cx, cy=cy, r=r, **_paint(fill, outline, sw, extra))


def ellipse(cx, cy, rx, ry, fill, outline=True, sw=OUTLINE, **extra):
    return "<ellipse %s/>" % _attrs(cx=cx, cy=cy, rx=rx, ry=ry, **_paint(fill, outline, sw, extra))


def rect(x, y, w, h, fill, rx=0, outline=True, sw=OUTLINE, **extra):
    return "<rect %s/>" % _attrs(x=x, y=y, width=w, height=h, rx=rx or None, ry=rx or None,
                                 **_paint(fill, outline, sw, extra))


def polygon(points, fill, outline=True, sw=OUTLINE, **extra):
    pts = " ".join("%s,%s" % (_num(float(x)), _num(float(y))) for x, y in points)
    return "<polygon %s points=\"%s\"/>" % (_attrs(**_paint(fill, outline, sw, extra)), pts)


def line(x1, y1, x2, y2, color, sw=OUTLINE, **extra):
    return "<line %s/>" % _attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=color, stroke_width=sw,
                                 stroke_linecap="round", **extra)


def limb(pts, color, width):
    """An arm, leg or pole: a round-capped line with its darker outline around it."""
    d = poly_path(pts, closed=False)
    return stroke(d, darker(color), width + 6) + stroke(d, color, width)


def stroke(d, color, sw=OUTLINE, **extra):
    """An open line along a path, no fill."""
    return "<path %s d=\"%s\"/>" % (_attrs(fill="none", stroke=color, stroke_width=sw,
                                           stroke_linecap="round", stroke_linejoin="round",
                                           **extra), d)


def group(items, transform=None, **extra):
    if isinstance(items, str):
        items = [items]
    return "<g %s>%s</g>" % (_attrs(transform=transform, **extra), "".join(items))


def translate(x, y):
    return "translate(%s %s)" % (_num(float(x)), _num(float(y)))


def rotate(deg, cx=0, cy=0):
    return "rotate(%s %s %s)" % (_num(float(deg)), _num(float(cx)), _num(float(cy)))


def smooth_segments(points, closed=True):
    """The cubic pieces (start, control, control, end) of the Catmull-Rom curve through the points."""
    n = len(points)
    pts = list(points)
    last = n if closed else n - 1
    segs = []
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        segs.append((tuple(p1), c1, c2, tuple(p2)))
    return segs


def _curve_to(c1, c2, p2, places=2):
    return " C%s %s %s %s %s %s" % tuple(_num(float(v), places) for v in (tuple(c1) + tuple(c2) + tuple(p2)))


def smooth(points, closed=True):
    """A Catmull-Rom curve through the points, as path data (soft organic outlines)."""
    n = len(points)
    if n < 3:
        return "M" + " L".join("%s %s" % (_num(float(x)), _num(float(y))) for x, y in points)
    d = "M%s %s" % (_num(float(points[0][0])), _num(float(points[0][1])))
    for _, c1, c2, p2 in smooth_segments(points, closed):
        d += _curve_to(c1, c2, p2)
    return d + (" Z" if closed else "")


def _cubic_at(seg, t):
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = seg
    u = 1 - t
    a, b, c, e = u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t
    return (a * x0 + b * x1 + c * x2 + e * x3, a * y0 + b * y1 + c * y2 + e * y3)


def _cubic_direction(seg, t):
    """Unit tangent of a cubic piece, along its run."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = seg
    u = 1 - t
    dx = 3 * (u * u * (x1 - x0) + 2 * u * t * (x2 - x1) + t * t * (x3 - x2))
    dy = 3 * (u * u * (y1 - y0) + 2 * u * t * (y2 - y1) + t * t * (y3 - y2))
    ln = math.hypot(dx, dy) or 1
    return (dx / ln, dy / ln)


def _split_cubic(seg, t):
    """The two halves of a cubic piece cut at t (de Casteljau)."""
    def lerp(a, b):
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
    p0, p1, p2, p3 = seg
    a, b, c = lerp(p0, p1), lerp(p1, p2), lerp(p2, p3)
    d, e = lerp(a, b), lerp(b, c)
    m = lerp(d, e)
    return (p0, a, d, m), (m, e, c, p3)


# The rasteriser (nanosvg, at the picture's own size) draws a cubic as straight pieces: it halves
# the curve until a piece's control points lie within this flatness of its chord, at most ten times.
_FLATNESS = 0.25
_MAX_HALVINGS = 10


def _flat_pieces(seg, t0=0.0, t1=1.0, level=0):
    """The pieces the rasteriser draws a cubic as: (t0, t1, piece) each, in order."""
    if level > _MAX_HALVINGS:
        return []
    (x1, y1), (x2, y2), (x3, y3), (x4, y4) = seg
    dx, dy = x4 - x1, y4 - y1
    d2 = abs((x2 - x4) * dy - (y2 - y4) * dx)
    d3 = abs((x3 - x4) * dy - (y3 - y4) * dx)
    if (d2 + d3) ** 2 < _FLATNESS * (dx * dx + dy * dy):
        return [(t0, t1, seg)]
    a, b = _split_cubic(seg, 0.5)
    mid = (t0 + t1) / 2
    return _flat_pieces(a, t0, mid, level + 1) + _flat_pieces(b, mid, t1, level + 1)


def _crossings(seg, cut, steps=64):
    """Where a cubic piece crosses the line y = cut: (t, going down) each, in order."""
    out = []
    prev_t, prev = 0.0, _cubic_at(seg, 0.0)[1] - cut
    for i in range(1, steps + 1):
        t = i / float(steps)
        cur = _cubic_at(seg, t)[1] - cut
        if (prev < 0) != (cur < 0):
            lo, hi = prev_t, t
            for _ in range(60):
                mid = (lo + hi) / 2
                if (_cubic_at(seg, mid)[1] - cut < 0) == (prev < 0):
                    lo = mid
                else:
                    hi = mid
            out.append(((lo + hi) / 2, cur >= 0))
        prev_t, prev = t, cur
    return out


def smooth_cut(points, cut, tail):
    """Path data of smooth(points) that leaves the closed curve where it dips below y = cut, runs
    smoothly through the tail points and rejoins the curve where it comes back up.

    Above the cut the outline is the same curve, drawn as the same straight pieces the rasteriser
    made of it (the crossing ones are kept whole, so the detour starts a little below the cut),
    so a shape that ran off the bottom of a picture can be carried further down without changing
    a pixel above the cut."""
    segs = smooth_segments(points)
    found = [(i, t, down) for i, seg in enumerate(segs) for t, down in _crossings(seg, cut)]
    if points[0][1] >= cut or [down for _, _, down in found] != [True, False]:
        raise ValueError("the curve must start above y = %s and cross it once each way" % cut)
    (i_down, t_down, _), (i_up, t_up, _) = found
    keep = [p for p in _flat_pieces(segs[i_down]) if p[0] < t_down]
    back = [p for p in _flat_pieces(segs[i_up]) if p[1] > t_up]
    run = [keep[-1][2][3]] + list(tail) + [back[0][2][0]]
    ends = (_cubic_direction(segs[i_down], keep[-1][1]), _cubic_direction(segs[i_up], back[0][0]))
    detour = []
    for k in range(len(run) - 1):
        a, b = run[k], run[k + 1]
        ln = math.hypot(b[0] - a[0], b[1] - a[1]) / 3.0
        if k == 0:
            c1 = (a[0] + ends[0][0] * ln, a[1] + ends[0][1] * ln)
        else:
            c1 = (a[0] + (b[0] - run[k - 1][0]) / 6.0, a[1] + (b[1] - run[k - 1][1]) / 6.0)
        if k == len(run) - 2:
            c2 = (b[0] - ends[1][0] * ln, b[1] - ends[1][1] * ln)
        else:
            c2 = (b[0] - (run[k + 2][0] - a[0]) / 6.0, b[1] - (run[k + 2][1] - a[1]) / 6.0)
        detour.append((c1, c2, b))
    if min(y for piece in detour for _, y in piece[:2]) <= cut or min(y for _, y in tail) <= cut:
        raise ValueError("the tail must stay below y = %s" % cut)
    d = "M%s %s" % (_num(float(points[0][0])), _num(float(points[0][1])))
    for i, seg in enumerate(segs):
        if i < i_down or i > i_up:
            d += _curve_to(*seg[1:])
        if i == i_down:
            d += "".join(_curve_to(*p[2][1:], places=5) for p in keep)
            d += "".join(_curve_to(*piece) for piece in detour)
        if i == i_up:
            d += "".join(_curve_to(*p[2][1:], places=5) for p in back)
    return d + " Z"


def blob(points, fill, outline=True, sw=OUTLINE, **extra):
    return path(smooth(points), fill, outline, sw, **extra)


def highlight(cx, cy, rx, ry, opacity=0.35, angle=0):
    """The one soft highlight of a shape: a pale ellipse, no outline."""
    e = ellipse(cx, cy, rx, ry, WHITE, outline=False, opacity=opacity)
    return group(e, rotate(angle, cx, cy)) if angle else e


def shadow(cx, cy, rx, ry, opacity=0.22):
    return ellipse(cx, cy, rx, ry, BLACK, outline=False, opacity=opacity)


def ball(cx, cy, r, fill, outline=True, sw=OUTLINE):
    """A filled disc with its highlight at the upper left."""
    return circle(cx, cy, r, fill, outline, sw) + highlight(cx - r * 0.32, cy - r * 0.38, r * 0.42, r * 0.24, angle=-30)


def star(cx, cy, r_out, r_in, n=5, angle=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(angle + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_poly(points, radius):
    """Path data of a polygon with rounded corners."""
    n = len(points)
    d = ""
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1, l2 = math.hypot(*v1), math.hypot(*v2)
        r = min(radius, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        d += ("M" if i == 0 else " L") + "%s %s" % (_num(float(a[0])), _num(float(a[1])))
        d += " Q%s %s %s %s" % tuple(_num(float(v)) for v in (p1[0], p1[1], b[0], b[1]))
    return d + " Z"


# ---------------------------------------------------------------- languages

_language = {"code": None, "catalogue": None, "write_english": True}
_english = {}  # the English text of each picture this run made, by its path


def words(text):
    """Marks English words drawn into a picture; they are translated where they are drawn."""
    return text


def tr(text):
    """The words in the language being made (the English ones when it has none)."""
    catalogue = _language["catalogue"]
    return catalogue.pgettext("picture", text) if catalogue else text


def rows(text):
    """The lines of words broken by hand ("What a\\nlovely day!"), in the language being made."""
    return tr(text).split("\n")


def languages():
    return sorted(os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(ROOT, "po", "*.po")))


def make_in_every_language(make):
    """Runs make() in English, then once for each language, where Svg.save keeps only the pictures
    whose words differ from the English ones.  Languages named on the command line ("de fr") are
    made alone: the English pictures are drawn to compare with, not written."""
    wanted = sys.argv[1:]
    _language["write_english"] = not wanted or "en" in wanted
    make()
    for code in languages():
        if wanted and code not in wanted:
            continue
        compiled = subprocess.run(["msgfmt", "-o", "-", os.path.join(ROOT, "po", code + ".po")], check=True,
                                  stdout=subprocess.PIPE).stdout
        _language.update(code=code, catalogue=gettext.GNUTranslations(io.BytesIO(compiled)))
        try:
            make()
        finally:
            _language.update(code=None, catalogue=None)


# ---------------------------------------------------------------- text

_fonts = {}


class _Face:
    def __init__(self, font_file):
        f = TTFont(font_file)
        self.glyphs = f.getGlyphSet()
        self.cmap = f.getBestCmap()
        self.hmtx = f["hmtx"]
        self.upem = f["head"].unitsPerEm
        os2 = f["OS/2"] if "OS/2" in f else None
        # Where the middle of the lettering sits above the baseline, in em: halfway up between
        # the x-height and the cap height reads as centred for mixed case.
        if os2 is not None and getattr(os2, "sCapHeight", 0) and getattr(os2, "sxHeight", 0):
            self.middle = (os2.sCapHeight + os2.sxHeight) / 4.0 / self.upem
        else:
            self.middle = 0.36

    def glyph(self, ch):
        name = self.cmap.get(ord(ch))
        if name is None:
            raise ValueError("the font has no %r (U+%04X); change the words or the face" % (ch, ord(ch)))
        return name


def _face(font_file):
    if font_file not in _fonts:
        _fonts[font_file] = _Face(font_file)
    return _fonts[font_file]


def text_width(s, size, spacing=0.0, face=DOSIS):
    """Advance width of a single line at the given pixel size."""
    s = tr(s)
    f = _face(face)
    scale = size / float(f.upem)
    return sum(f.hmtx[f.glyph(c)][0] * scale + spacing for c in s) - (spacing if s else 0)


def text_path(s, x, y, size, anchor="middle", spacing=0.0, face=DOSIS):
    """Path data of one line of words, baseline at y.

    anchor is 'start', 'middle' or 'end' for x.  Font units are y-up, so each
    glyph is flipped while it is moved into place."""
    s = tr(s)
    f = _face(face)
    scale = size / float(f.upem)
    w = text_width(s, size, spacing, face)
    pen_x = x - {"start": 0, "middle": w / 2.0, "end": w}[anchor]
    pen = SVGPathPen(f.glyphs, ntos=lambda v: _num(float(v)))
    for c in s:
        name = f.glyph(c)
        f.glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, pen_x, y)))
        pen_x += f.hmtx[name][0] * scale + spacing
    return pen.getCommands()


def text_center_y(size, face=DOSIS):
    """Baseline offset that centres capitals and lower case on a line."""
    return size * _face(face).middle


def label(s, x, y, size, fill=WHITE, outline=DARK_WOOD, ow=None, anchor="middle", spacing=0.0, face=DOSIS, fit=None):
    """Outlined words, vertically centred on y: a wide stroke underneath, the fill on top.  Words
    wider than fit (their room) are drawn smaller to fit it; English words always fit."""
    s = tr(s)
    if fit and text_width(s, size, spacing, face) > fit:
        if not _language["code"]:
            raise ValueError("the English words %r are wider than their room (%s)" % (s, fit))
        size *= fit / text_width(s, size, spacing, face)
    d = text_path(s, x, y + text_center_y(size, face), size, anchor, spacing, face)
    ow = ow if ow is not None else max(3.0, size * 0.14)
    out = []
    if outline:
        out.append("<path %s d=\"%s\"/>" % (_attrs(fill=outline, stroke=outline, stroke_width=ow * 2,
                                                   stroke_linejoin="round"), d))
    out.append("<path %s d=\"%s\"/>" % (_attrs(fill=fill), d))
    return "".join(out)


def lines(rows, x, y, size, leading=1.25, **kw):
    """Several centred lines around y."""
    out = []
    top = y - (len(rows) - 1) * size * leading / 2.0
    for i, r in enumerate(rows):
        out.append(label(r, x, top + i * size * leading, size, **kw))
    return "".join(out)


def wrap(sentence, size, width, face=DOSIS):
    """Breaks a sentence into lines no wider than width at that size."""
    rows, row = [], ""
    for word in tr(sentence).split():
        trial = (row + " " + word).strip()
        if row and text_width(trial, size, face=face) > width:
            rows.append(row)
            row = word
        else:
            row = trial
    return rows + ([row] if row else [])


# ---------------------------------------------------------------- game parts

def coin(cx, cy, r):
    """A gold coin with an inner ring and a star."""
    return "".join([
        circle(cx, cy, r, COIN, sw=max(2, r * 0.12)),
        circle(cx, cy, r * 0.72, lighter(COIN, 0.15), outline=darker(COIN, 0.8), sw=max(1.5, r * 0.07)),
        polygon(star(cx, cy, r * 0.45, r * 0.2), darker(COIN, 0.82), outline=False),
        highlight(cx - r * 0.35, cy - r * 0.42, r * 0.36, r * 0.18, opacity=0.55, angle=-35),
    ])


def plank_lines(x, y, w, h, n, color, sw=2):
    """Horizontal grain between planks of a wooden board."""
    out = []
    for i in range(1, n):
        yy = y + h * i / float(n)
        out.append(line(x + 6, yy, x + w - 6, yy, color, sw=sw, opacity=0.7))
    return "".join(out)


def nail(cx, cy, r=4):
    return circle(cx, cy, r, "#C9B79C", outline=DARK_WOOD, sw=1.5)


def wood_board(x, y, w, h, rx=14, planks=3, nails=True, fill=WOOD):
    """A plank sign: wood with dark-wood outline, grain lines, corner nails."""
    out = [rect(x, y, w, h, fill, rx=rx, outline=DARK_WOOD, sw=OUTLINE + 1),
           plank_lines(x, y, w, h, planks, darker(fill, 0.75)),
           rect(x + 8, y + 6, w - 16, h * 0.16, WHITE, rx=h * 0.08, outline=False, opacity=0.18)]
    if nails:
        m = min(16, h * 0.22)
        for px, py in ((x + m, y + m), (x + w - m, y + m), (x + m, y + h - m), (x + w - m, y + h - m)):
            out.append(nail(px, py))
    return "".join(out)


def panel(x, y, w, h, frame=16, rx=26, fill=PANEL):
    """The UI panel: cream face inside a dark-wood frame, with one highlight."""
    return "".join([
        rect(x + 4, y + 8, w, h, BLACK, rx=rx, outline=False, opacity=0.25),
        rect(x, y, w, h, WOOD, rx=rx, outline=DARK_WOOD, sw=OUTLINE + 1),
        rect(x + 5, y + 4, w - 10, frame * 0.5, WHITE, rx=frame * 0.25, outline=False, opacity=0.2),
        rect(x + frame, y + frame, w - 2 * frame, h - 2 * frame, fill,
             rx=max(4, rx - frame * 0.6), outline=DARK_WOOD, sw=OUTLINE),
        rect(x + frame + 10, y + frame + 8, w - 2 * frame - 20, (h - 2 * frame) * 0.12, WHITE,
             rx=(h - 2 * frame) * 0.05, outline=False, opacity=0.5),
    ])


def round_button(cx, cy, r, fill):
    """A round button face with a darker lip below; draw its icon on top."""
    lip = r * 0.12
    return "".join([
        circle(cx, cy + lip, r, darker(fill, 0.7), outline=darker(fill, 0.45), sw=OUTLINE),
        circle(cx, cy, r, fill, sw=OUTLINE),
        circle(cx, cy, r * 0.8, lighter(fill, 0.12), outline=False),
        highlight(cx - r * 0.3, cy - r * 0.45, r * 0.45, r * 0.2, opacity=0.45, angle=-20),
    ])


def pill_button(x, y, w, h, fill):
    """A rounded-rectangle button with a lip below."""
    lip = h * 0.12
    return "".join([
        rect(x, y + lip, w, h - lip, darker(fill, 0.7), rx=(h - lip) / 2, outline=darker(fill, 0.45)),
        rect(x, y, w, h - lip, fill, rx=(h - lip) / 2),
        rect(x + h * 0.3, y + h * 0.1, w - h * 0.6, h * 0.2, WHITE, rx=h * 0.1, outline=False, opacity=0.4),
    ])


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1, user_space=False):
    """A <defs> block with one linear gradient (sky and sea only); stops are (offset, colour).

    user_space places the ends in the picture's own coordinates rather than the shape's box."""
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (_num(float(o)), c) for o, c in stops)
    units = ' gradientUnits="userSpaceOnUse"' if user_space else ""
    # The rasteriser reads bare numbers as pixels even in the shape's box, so box fractions are
    # written as percentages.
    end = (lambda v: _num(float(v))) if user_space else (lambda v: _num(float(v) * 100) + "%")
    return '<defs><linearGradient id="%s"%s x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient></defs>' % (
        gid, units, end(x1), end(y1), end(x2), end(y2), s)


# ---------------------------------------------------------------- files

class Svg:
    """One picture: collects elements and writes them with plain px width/height and a matching viewBox.

    bleed adds that many rows above and below the drawing, which keeps its own coordinates: the
    rows above are at y < 0 and the rows below at y > height."""

    def __init__(self, width, height, bleed=0):
        self.width = int(width)
        self.height = int(height)
        self.bleed = int(bleed)
        self.items = []

    def add(self, *items):
        self.items.extend(items)
        return self

    def text(self):
        body = "\n".join(self.items)
        if self.bleed:
            body = group(body, translate(0, self.bleed))
        h = self.height + 2 * self.bleed
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
                % (self.width, h, self.width, h, body))

    def save(self, name, folder=PICTURES):
        text = self.text()
        code = _language["code"]
        if code:
            # A language keeps only the pictures its words change; the game takes the rest from the
            # English folder.
            english = _english[os.path.join(folder, name)]
            folder = os.path.join(folder, code)
            if text == english:
                if os.path.exists(os.path.join(folder, name + ".svg")):
                    os.remove(os.path.join(folder, name + ".svg"))
                return name
        else:
            _english[os.path.join(folder, name)] = text
            if not _language["write_english"]:
                return name
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(text)
        return name


def stretch_x(items, factor, origin_x=0):
    """Widen a drawing horizontally; pictures the game shows squeezed are drawn wider to match."""
    t = "translate(%s 0) scale(%s 1) translate(%s 0)" % (_num(float(origin_x)), _num(float(factor)),
                                                        _num(float(-origin_x)))
    return group(items, t)


def bezier(p0, p1, p2, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
            u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])


def ribbon(p0, p1, p2, w0, w1, steps=16, jag=0.0):
    """Outline points of a band of changing width along a quadratic curve (trunks, leaves, tails).

    jag > 0 notches the edges, as palm leaflets do."""
    left, right = [], []
    for i in range(steps + 1):
        t = i / float(steps)
        x, y = bezier(p0, p1, p2, t)
        a = bezier(p0, p1, p2, max(0, t - 0.01))
        b = bezier(p0, p1, p2, min(1, t + 0.01))
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = (w0(t) if callable(w0) else w0 + (w1 - w0) * t) / 2.0
        if jag and 0 < i < steps:
            w *= 1.0 if i % 2 else (1 - jag)
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + right[::-1]


def poly_path(points, closed=True):
    d = "M" + " L".join("%s %s" % (_num(float(x)), _num(float(y))) for x, y in points)
    return d + (" Z" if closed else "")
