#!/usr/bin/python3
"""The page's own picture: the phone turned from upright to its side, shown by the browser page
while the phone is held upright, over the end card's sky and sea.

Run: /usr/bin/python3 tools/art/page.py  (writes web/page/turn_phone.svg)

The picture carries no words: the page writes "Turn your phone to play" under it from its table
of words (web/page/words.js), so it reads in the player's language.  The phone shows the game's
island on its screen; the faint upright one is where it is, the bright one lying on its side is
where it goes, and the coin-yellow arrow turns from one to the other."""

import math
import os

from kit import *  # noqa: F401,F403  (palette and helpers)
from kit import _num
import menus

SIZE = 512
PAGE = os.path.join(ROOT, "web", "page")
BODY = "#2E3A46"          # the phone's shell: a dark slate, outlined as every shape is
PHONE_W, PHONE_H = 150, 270


def screen_scene(x, y, w, h):
    """The island on the phone's screen, upright whichever way the phone is held: sky, sea, a
    sand hump and the menu's palm on it."""
    horizon = y + h * 0.5
    hump_top = y + h * 0.72
    k = h * 0.0011
    palm = group(menus.palm_trunk((0, 0), (-40, -530), (50, -260), 46, 30, rings=8) +
                 menus.palm_crown((-40, -530), 1.0),
                 "%s scale(%s)" % (translate(x + w * 0.5, hump_top + h * 0.04), _num(k)))
    return "".join([
        linear_gradient("turn-sky-%d" % int(w), [(0, "#7CC8F0"), (1, "#CDEFFC")], y1=y, y2=horizon, user_space=True),
        rect(x, y, w, horizon - y, "url(#turn-sky-%d)" % int(w), outline=False),
        rect(x, horizon, w, y + h - horizon, SEA, outline=False),
        rect(x, horizon - 2, w, 5, FOAM, outline=False, opacity=0.7),
        circle(x + w * 0.82, y + h * 0.2, min(w, h) * 0.09, FIRE_LIGHT, outline=darker(FIRE_LIGHT, 0.8)),
        palm,
        path("M%s %s Q%s %s %s %s Z" % (x + w * 0.1, y + h, x + w * 0.5, 2 * hump_top - (y + h), x + w * 0.9, y + h),
             SAND, outline=darker(SAND, 0.8)),
    ])


def phone(cx, cy, wide, opacity=1.0):
    """The phone centred on (cx, cy), upright or (wide) lying on its side."""
    w, h = (PHONE_H, PHONE_W) if wide else (PHONE_W, PHONE_H)
    x, y = cx - w / 2.0, cy - h / 2.0
    # The bezel is wider at the speaker's and the button's ends.
    side, end = 12, 30
    sx, sy = (x + end, y + side) if wide else (x + side, y + end)
    sw, sh = (w - 2 * end, h - 2 * side) if wide else (w - 2 * side, h - 2 * end)
    dark = darker(BODY, 0.6)
    speaker = rect(x + 10, cy - 20, 6, 40, dark, rx=3, outline=False) if wide else \
        rect(cx - 20, y + 10, 40, 6, dark, rx=3, outline=False)
    button = circle(x + w - 15, cy, 6, dark, outline=False) if wide else circle(cx, y + h - 15, 6, dark, outline=False)
    parts = [
        rect(x + 6, y + 10, w, h, BLACK, rx=26, outline=False, opacity=0.22),
        rect(x, y, w, h, BODY, rx=26, sw=OUTLINE + 1),
        screen_scene(sx, sy, sw, sh),
        rect(sx, sy, sw, sh, "none", rx=4, outline=dark, sw=OUTLINE),
        speaker,
        button,
        highlight(x + 30, y + 22, 18, 7, opacity=0.3, angle=-30),
    ]
    return group(parts, opacity=opacity)


def arrow(cx, cy, r, start, end):
    """A thick coin-yellow arc around (cx, cy) from start to end degrees (clockwise), its head at the end."""
    def at(deg, rad=r):
        a = math.radians(deg)
        return cx + math.cos(a) * rad, cy + math.sin(a) * rad
    x0, y0 = at(start)
    x1, y1 = at(end)
    d = "M%.1f %.1f A%s %s 0 0 1 %.1f %.1f" % (x0, y0, r, r, x1, y1)
    tip = at(end + 14)
    wing_out, wing_in = at(end - 2, r + 30), at(end - 2, r - 30)
    head = [wing_out, tip, wing_in]
    return "".join([
        stroke(d, darker(COIN, 0.55), sw=30),
        stroke(d, COIN, sw=20),
        polygon(head, COIN, outline=darker(COIN, 0.55), sw=OUTLINE + 2),
        stroke(d, WHITE, sw=5, opacity=0.45),
    ])


def main():
    cx, cy = SIZE / 2.0, SIZE / 2.0 + 14
    Svg(SIZE, SIZE).add(
        phone(cx - 40, cy - 10, False, opacity=0.35),
        phone(cx + 10, cy + 40, True),
        arrow(cx, cy - 6, 196, -118, -22),
    ).save("turn_phone", PAGE)


if __name__ == "__main__":
    main()
