#!/usr/bin/python3
"""Jack, the castaway: the one character design of the whole game.

Every screen that shows Jack draws him from here, so he keeps the same face,
proportions and clothes everywhere: small, with a big round head (radius 24),
brown hair, a straw hat with a red band, a flowered orange shirt (torn after
the wreck), blue shorts and brown shoes.  At scale 1 he is 155 px tall.

Coordinates are Jack's own, SVG y down: his head centre is (0, 0), the hat
reaches up to y -43 and his soles rest on y FEET.  jack(x, y, s) draws him with
his head centre at (x, y); at_feet(cx, foot_y, s) gives that head centre for a
Jack standing with his soles on foot_y, centred on cx.

Poses:
    jack(x, y, s=1.0, arms=(), torn=False, legs=True, look=0, behind=(), **head)
        the general figure: arms are polylines from the shoulders (drawn in
        front of the shirt, behind= arms behind it), legs is True (standing),
        False (none, e.g. in the water) or a pair of polylines from the hips;
        look turns the face towards +x (positive) or -x by that many px;
        head keywords: eyes, mouth, brows, hat, wet (see jack_head).
    standing(x, y, s=1.0, **kw)      arms down, the hub's idle pose
    walking(x, y, k, n=8, s=1.0, **kw)   frame k (1..n) of a walk to +x
    waving(x, y, s=1.0, **kw)        one hand up, grinning
    lids(look=0) / lids_at(x, y, s=1.0, look=0)
        the closed eyelids alone, for the blink sprite laid over a Jack picture
    picture(w, h, cx, s, pose=standing) / blink_picture(w, h, cx, s, look=3)
        a Jack picture of w x h with his soles on the bottom edge at cx, and
        its matching blink picture of the same size.
Arm presets (shoulders at (+-20, 32)): ARMS_DOWN, ARMS_WAVE, ARMS_GRIP, ARMS_UP.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import (  # noqa: E402
    DANGER, DARK_WOOD, FIRE, FIRE_LIGHT, HAIR, SAND, SEA, SKIN, TEXT, WHITE, Svg, blob, circle,
    darker, ellipse, group, highlight, lighter, limb, path, polygon, poly_path, rect, stroke, translate, _num,
)

FEET = 111.5          # soles below the head centre
HEAD_R = 24
SHOULDERS = ((-20, 32), (20, 32))


# ---------------------------------------------------------------- the figure

EYE_X, EYE_Y = 9, -1


def _eye(x, y, kind):
    if kind == "closed":
        return stroke("M%s %s Q%s %s %s %s" % (x - 5, y, x, y + 4, x + 5, y), TEXT, 2.5)
    if kind == "squeeze":
        d = x / abs(x)
        return stroke(poly_path([(x + 5 * d, y - 4), (x - 4 * d, y), (x + 5 * d, y + 4)], False), TEXT, 2.5)
    rx, ry, pr = (5, 6, 3) if kind == "open" else (6.5, 8, 2.2)
    return (ellipse(x, y, rx, ry, WHITE, outline=TEXT, sw=1.5)
            + circle(x + 0.8, y + 0.8, pr, TEXT, outline=False)
            + circle(x - 0.6, y - 1.6, 1.1, WHITE, outline=False))


def _brows(kind):
    inner, outer = {"calm": (-11, -11), "worried": (-15, -10), "firm": (-11, -14)}[kind]
    return (stroke(poly_path([(-14, outer), (-4, inner)], False), HAIR, 3)
            + stroke(poly_path([(4, inner), (14, outer)], False), HAIR, 3))


def _mouth(kind):
    if kind == "smile":
        return stroke("M-8 11 Q0 19 8 11", TEXT, 2.5)
    if kind == "grin":
        return path("M-10 10 Q0 25 10 10 Z", "#9C3A2E", outline=TEXT, sw=2) + ellipse(0, 16, 4, 2.5, "#E57373", outline=False)
    if kind == "o":
        return ellipse(0, 14, 4, 5, "#7A2A22", outline=TEXT, sw=2)
    if kind == "shout":
        return ellipse(0, 15, 7, 8.5, "#7A2A22", outline=TEXT, sw=2) + ellipse(0, 19, 4, 2.5, "#E57373", outline=False)
    if kind == "line":
        return stroke("M-6 14 L6 13", TEXT, 2.5)
    if kind == "wavy":
        return stroke(poly_path([(-9, 14), (-5, 11), (-1, 15), (3, 11), (7, 15), (10, 12)], False), TEXT, 2.5)
    return stroke("M-7 16 Q0 10 7 16", TEXT, 2.5)


def _face(eyes, mouth, brows, look):
    """Eyes, brows, nose, cheeks and mouth, shifted by look towards where he faces."""
    out = [_eye(-EYE_X, EYE_Y, eyes), _eye(EYE_X, EYE_Y, eyes), _brows(brows),
           ellipse(0, 6, 3, 2.5, darker(SKIN, 0.82), outline=False),
           circle(-15, 9, 4, DANGER, outline=False, opacity=0.25),
           circle(15, 9, 4, DANGER, outline=False, opacity=0.25), _mouth(mouth)]
    return group(out, translate(look, 0)) if look else "".join(out)


def jack_head(eyes="open", mouth="smile", brows="calm", hat=True, wet=False, look=0):
    """Jack's head around (0, 0), radius 24."""
    out = [circle(-23, 3, 6, SKIN), circle(23, 3, 6, SKIN), circle(0, 0, 24, SKIN)]
    hair = [(-25, 2), (-24, -13), (-13, -24), (3, -27), (17, -21), (25, -7), (24, 2), (17, -7),
            (9, -12), (1, -8), (-7, -13), (-16, -7)]
    if wet:
        hair = [(-25, 4), (-24, -12), (-13, -23), (3, -26), (17, -21), (25, -7), (25, 6), (19, -4),
                (13, -4), (9, -12), (4, -2), (-2, -10), (-8, -1), (-12, -11), (-18, 0)]
    out.append(blob(hair, HAIR))
    out.append(highlight(-6, -19, 9, 3.5, opacity=0.3, angle=-15))
    out.append(highlight(-10, -8, 6, 3, opacity=0.3, angle=-30))
    out.append(_face(eyes, mouth, brows, look))
    if hat:
        out += [rect(-17, -43, 34, 28, SAND, rx=9), rect(-17, -23, 34, 7, DANGER, outline=False),
                ellipse(0, -15, 37, 7.5, SAND), highlight(-8, -36, 6, 3, opacity=0.5)]
    return "".join(out)


def lids(look=0):
    """The closed lids that cover Jack's open eyes for a blink (skin over the
    eyes, a lash line on top); the rest of the picture stays clear."""
    out = []
    for x in (-EYE_X + look, EYE_X + look):
        out.append(ellipse(x, EYE_Y, 8.5, 9.5, SKIN, outline=False))
        out.append(_eye(x, EYE_Y, "closed"))
    return "".join(out)


def lids_at(x, y, s=1.0, look=0):
    """The lids of a Jack drawn with jack(x, y, s, look=look)."""
    return group(lids(look), "%s scale(%s)" % (translate(x, y), _num(float(s))))


SHORTS = [(-23, 64), (23, 64), (25, 86), (3, 86), (0, 78), (-3, 86), (-25, 86)]


def _arms(arms):
    out = []
    for arm in arms:
        out.append(limb(arm, SKIN, 9))
        out.append(circle(arm[-1][0], arm[-1][1], 6.5, SKIN))
    return "".join(out)


def _legs(legs):
    """Legs from the hips with a shoe at each end (toes towards +x), and the shorts over the hips."""
    if legs is True:
        return [limb([(-11, 84), (-12, 104)], SKIN, 10), limb([(11, 84), (12, 104)], SKIN, 10),
                ellipse(-14, 107, 10, 4.5, DARK_WOOD), ellipse(14, 107, 10, 4.5, DARK_WOOD),
                polygon(SHORTS, SEA)]
    out = []
    for leg in legs:
        out.append(limb(leg, SKIN, 10))
    for leg in legs:
        x, y = leg[-1]
        out.append(ellipse(x + 3, y + 3, 10, 4.5, DARK_WOOD))
    out.append(polygon(SHORTS, SEA))
    return out


def jack_body(arms, torn=False, legs=True, behind=()):
    """Torso, shorts, legs and arms; the feet stand on y 110 below the head."""
    shirt = [(-20, 25), (20, 25), (23, 68), (-23, 68)]
    if torn:
        shirt = [(-20, 25), (20, 25), (23, 62), (16, 69), (10, 62), (3, 70), (-4, 62), (-11, 69), (-17, 63), (-23, 68)]
    out = [_arms(behind)] if behind else []
    if legs:
        out += _legs(legs)
    out += [polygon(shirt, FIRE), polygon([(-8, 25), (8, 25), (0, 38)], SKIN, outline=False),
            stroke(poly_path([(-8, 25), (0, 38), (8, 25)], False), darker(FIRE), 2)]
    for fx, fy in ((-12, 45), (11, 55), (-4, 60), (14, 36)):
        out.append("".join(circle(fx + 3.5 * math.cos(k * 1.2566), fy + 3.5 * math.sin(k * 1.2566), 2.6,
                                  lighter(FIRE_LIGHT, 0.4), outline=False) for k in range(5)))
        out.append(circle(fx, fy, 1.8, FIRE, outline=False))
    out.append(highlight(-10, 33, 6, 3, opacity=0.3, angle=-20))
    out.append(_arms(arms))
    return "".join(out)


def jack(x, y, s=1.0, arms=(), torn=False, legs=True, behind=(), **head):
    """Jack with his head centre at (x, y)."""
    parts = jack_body(arms, torn, legs, behind) + jack_head(**head)
    return group(parts, "%s scale(%s)" % (translate(x, y), _num(float(s))))


# ---------------------------------------------------------------- poses

ARMS_DOWN = ([(-20, 32), (-25, 50), (-25, 66)], [(20, 32), (25, 50), (25, 66)])
ARMS_WAVE = ([(-20, 32), (-30, 52), (-27, 70)], [(20, 32), (34, 16), (36, -6)])
ARMS_GRIP = ([(-20, 32), (-29, 52), (-31, 72)], [(20, 32), (29, 52), (31, 72)])
ARMS_UP = ([(-20, 32), (-36, 12), (-40, -12)], [(20, 32), (36, 12), (40, -12)])


def at_feet(cx, foot_y, s=1.0):
    """The head centre of a Jack standing with his soles on foot_y, centred on cx."""
    return cx, foot_y - FEET * s


def standing(x, y, s=1.0, torn=True, look=3, **head):
    """Arms at his sides, face turned a little towards +x."""
    return jack(x, y, s, arms=ARMS_DOWN, torn=torn, look=look, **head)


def waving(x, y, s=1.0, torn=True, look=0, **head):
    head.setdefault("mouth", "grin")
    return jack(x, y, s, arms=ARMS_WAVE, torn=torn, look=look, **head)


def walk_bob(k, n=8):
    """How far Jack's body rises (px, up) in frame k of n: highest as his legs pass each other."""
    return 1.5 * abs(math.cos(math.pi * (k - 1) / n))


def walking(x, y, k, n=8, s=1.0, torn=True, look=3, **head):
    """Frame k (1..n) of a walk towards +x, the head centre at (x, y) less the bob.

    The legs swing in turn, the lifted foot clears the sand, and the arms swing
    against the legs; the far arm passes behind the shirt."""
    a = 2 * math.pi * (k - 1) / n

    def leg(hip_x, phase):
        swing = math.sin(phase)
        lift = max(0.0, math.cos(phase)) * 5
        foot = (hip_x + 14 * swing, 104 - lift)
        knee = ((hip_x + foot[0]) / 2 + 3 + lift * 0.6, 94 - lift * 0.5)
        return [(hip_x, 84), knee, foot]

    def arm(side, phase):
        swing = -math.sin(phase)
        sx, sy = SHOULDERS[side]
        hand = (sx + 9 * swing, 65 - 3 * abs(swing))
        elbow = ((sx + hand[0]) / 2 + 2 * swing + (-3 if side == 0 else 3), 49)
        return [(sx, sy), elbow, hand]

    near_leg, far_leg = leg(4, a), leg(-6, a + math.pi)
    near_arm, far_arm = arm(1, a), arm(0, a + math.pi)
    return jack(x, y - walk_bob(k, n) * s, s, arms=(near_arm,), behind=(far_arm,), torn=torn,
                legs=(far_leg, near_leg), look=look, **head)


# ---------------------------------------------------------------- pictures

def picture(w, h, cx, s, pose=standing):
    """A w x h picture of Jack at scale s with his soles on the bottom edge, centred on cx;
    pose(x, y, s) draws him with his head centre at (x, y), e.g. standing or
    lambda x, y, s: walking(x, y, k, s=s)."""
    x, y = at_feet(cx, h - 1, s)
    return Svg(w, h).add(pose(x, y, s))


def blink_picture(w, h, cx, s, look=3):
    """The lids of picture(w, h, cx, s, ...), the same size, to lay over it for a blink."""
    x, y = at_feet(cx, h - 1, s)
    return Svg(w, h).add(lids_at(x, y, s, look))
