#!/usr/bin/python3
"""The game's icon: Jack waving from his island, drawn with the same figure, palm and palette as
the game's own pictures.

Run: /usr/bin/python3 tools/art/icon.py  (writes icons/island-survival.svg and
icons/island-survival-maskable.svg)

The two SVGs are the sources and are committed, like the game's pictures.  The PNGs are not: the
build makes every size it needs from them with Debian's rsvg-convert (icons/icons.cmake), so a
change here is one file per icon to review and the sizes can never disagree with their source.

- island-survival.svg is the desktop icon: a rounded tile with a margin around it, for the hicolor
  theme at every size from 16 to 512 and as its scalable icon.
- island-survival-maskable.svg is for launchers that cut their own shape (a web manifest's
  "maskable" purpose): the sky, sea and sand reach every edge, and Jack, his palm and the sun keep
  inside the central circle of 40 % of the width that every mask leaves whole.

Like the game's pictures the icon uses no clip paths: each band of the tile (sky, sea, sand) is a
shape of its own with the tile's corners.  Its outlines are about four times the game's 3 px, so
they still show at 128 px; below 48 px the icon reads as its colours (the blue tile, the straw hat,
the orange shirt on the sand).  A change to the scene: look at icons/*.svg at 512 and at 16 px,
and the maskable one with its safe circle, before committing it."""

import os

from kit import *  # noqa: F401,F403  (palette and helpers)
from kit import _num
import jack
import menus

SIZE = 512
ICONS = os.path.join(ROOT, "icons")
LINE = 4 * OUTLINE          # outline width at 512: the game's 3 px at 128
SKY_TOP, SKY_LOW = "#7CC8F0", "#CDEFFC"   # the main menu's horizon sky
SAFE = 0.72                 # the maskable icon's scene scale: the subject inside the safe circle


def below(x0, x1, y1, rx, top):
    """Path data of the part of a tile reaching from x0 to x1 and down to y1, with corner radius
    rx, that lies below the line through the top points (left to right, a smooth curve when more
    than two); the line's ends must keep above the bottom corners."""
    d = smooth(top, closed=False) if len(top) > 2 else poly_path(top, closed=False)
    if rx:
        corners = (x1, y1 - rx, rx, rx, x1 - rx, y1, x0 + rx, y1, rx, rx, x0, y1 - rx)
        return d + " L%s %s A%s %s 0 0 1 %s %s L%s %s A%s %s 0 0 1 %s %s Z" % tuple(_num(float(v)) for v in corners)
    return d + " L%s %s L%s %s Z" % tuple(_num(float(v)) for v in (x1, y1, x0, y1))


def backdrop(x0, y0, x1, y1, rx, horizon, shore):
    """The sky and the sea of the tile, the sea from the horizon down to foam along the shore."""
    w = x1 - x0
    return "".join([
        linear_gradient("sky", [(0, SKY_TOP), (1, SKY_LOW)], y1=y0, y2=horizon, user_space=True),
        rect(x0, y0, w, y1 - y0, "url(#sky)", rx=rx, outline=False),
        path(below(x0, x1, y1, rx, [(x0, horizon), (x1, horizon)]), SEA, outline=False),
        rect(x0, horizon - 3, w, 10, FOAM, outline=False, opacity=0.7),
        path(below(x0, x1, y1, rx, [(x, y - 12) for x, y in shore]), FOAM, outline=False, opacity=0.8),
    ])


def beach(x0, x1, y1, rx, top):
    """The sand from the top points down to the tile's bottom."""
    return "".join([
        path(below(x0, x1, y1, rx, top), SAND, outline=False),
        stroke(smooth(top, closed=False), darker(SAND, 0.8), sw=LINE * 0.75),
    ])


def sun(cx, cy, r):
    return circle(cx, cy, r, FIRE_LIGHT, outline=darker(FIRE_LIGHT, 0.8), sw=LINE * 0.75) + \
        highlight(cx - r * 0.3, cy - r * 0.35, r * 0.4, r * 0.2, opacity=0.5, angle=-30)


def palm(foot_x, foot_y, k):
    """The main menu's palm at k times its size, its foot at (foot_x, foot_y), mirrored so that it
    leans towards Jack and its shorter fronds reach for the tile's edge."""
    trunk = menus.palm_trunk((0, 0), (-40, -530), (50, -260), 46, 30, rings=13)
    crown = menus.palm_crown((-40, -530), 1.0, east=0.75)
    return group(trunk + crown, "%s scale(%s %s)" % (translate(foot_x, foot_y), _num(-k), _num(k)))


# The scene, in the coordinates of a 512 px tile that it fills at scale 1.
HORIZON = 300
DUNE = [(130, 392), (330, 386)]            # the sand's top between its ends at the tile's sides
DUNE_ENDS = (418, 426)
JACK = (224, 212, 3.1)                      # head centre, scale
WAVE = ([(20, 32), (38, 12), (46, -20)],)   # the arm he waves, and the one behind the shirt
DOWN = ([(-20, 32), (-28, 52), (-27, 64)],)


def subject():
    """Jack waving in front of a palm under the sun."""
    jx, jy, js = JACK
    return "".join([
        sun(420, 100, 44),
        palm(110, 440, 0.62),
        jack.jack(jx, jy, js, arms=WAVE, behind=DOWN, torn=True, legs=False, mouth="grin", look=2),
    ])


def icon(x0, y0, x1, y1, rx, s):
    """The tile (x0, y0)-(x1, y1) with corner radius rx and the scene at scale s around its centre;
    a tile with round corners gets a dark-wood frame."""
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0

    def y(v):
        return cy + (v - 256) * s

    place = "%s scale(%s) translate(-256 -256)" % (translate(cx, cy), _num(float(s)))
    dune = [(x0, y(DUNE_ENDS[0]))] + [(cx + (x - 256) * s, y(v)) for x, v in DUNE] + [(x1, y(DUNE_ENDS[1]))]
    svg = Svg(SIZE, SIZE).add(backdrop(x0, y0, x1, y1, rx, y(HORIZON), dune), group(subject(), place),
                              beach(x0, x1, y1, rx, dune))
    if rx:
        svg.add(rect(x0, y0, x1 - x0, y1 - y0, "none", rx=rx, outline=DARK_WOOD, sw=LINE))
    return svg


def main():
    margin = 24
    icon(margin, margin, SIZE - margin, SIZE - margin, 96, (SIZE - 2 * margin) / float(SIZE)).save(
        "island-survival", ICONS)
    icon(0, 0, SIZE, SIZE, 0, SAFE).save("island-survival-maskable", ICONS)


if __name__ == "__main__":
    main()
