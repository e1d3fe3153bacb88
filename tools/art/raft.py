#!/usr/bin/python3
"""The raft, drawn stage by stage: one drawing that every raft picture comes from.

The workshop shows "IG_RM_Raft_%d" for the stages built so far (0 to 16) over a dark
silhouette of the finished raft, so every stage is the same size and each part sits where it
sits on the finished raft; the hub shows the finished raft with Jack standing on its deck.

Stages: 1-12 lay the deck logs from left to right, 13 and 14 lash a cross beam over them, 15
raises the mast and 16 hangs the sail.  In the picture's own rows (y down) the deck's top runs
from DECK_BACK to DECK_FRONT, so a figure whose feet are at about y 370 stands on it; the mast
stands at MAST_X, right of the middle, leaving the middle of the deck free for the rider."""

import random

from kit import (DARK_WOOD, TRUNK, WOOD, WHITE, darker, lighter, mix, rect, ellipse, line, path, stroke,
                 highlight, shadow, rounded_poly, Svg)

WIDTH, HEIGHT = 600, 560
STAGES = 16
DECK_LOGS = 12
DECK_LEFT, DECK_RIGHT = 66, 534
DECK_BACK, DECK_FRONT = 300, 468
BACK_NARROWING = 0.82
BEAMS = (336, 430)          # rows of the two cross beams (stages 13 and 14)
MAST_X = 410
MAST_TOP = 34
ROPE = "#D8B878"
SAIL = "#F4EBD9"
SAIL_PATCH = "#E9C79A"


def _log_shapes():
    """Per deck log: (x centre, half width, back row, front row, bark colour); a fixed irregularity."""
    rnd = random.Random(316)
    step = (DECK_RIGHT - DECK_LEFT) / float(DECK_LOGS)
    out = []
    for i in range(DECK_LOGS):
        cx = DECK_LEFT + step * (i + 0.5)
        hw = step / 2.0 + rnd.uniform(-1.5, 1.0)
        back = DECK_BACK + rnd.uniform(-10, 6)
        front = DECK_FRONT + rnd.uniform(-6, 8)
        bark = mix(TRUNK, WOOD, rnd.uniform(0.1, 0.7))
        out.append((cx, hw, back, front, bark))
    return out


LOGS = _log_shapes()


def _back_x(x):
    """Where a point of the deck's front edge lies on its back edge: the deck narrows away from us."""
    return WIDTH / 2 + (x - WIDTH / 2) * BACK_NARROWING


def deck_log(cx, hw, back, front, bark):
    """A log lying front to back, narrowing into the distance, with its cut end facing us."""
    end_ry = hw * 0.72
    grain = darker(bark, 0.78)
    bx, bhw = _back_x(cx), hw * BACK_NARROWING
    body = [(bx - bhw, back - bhw * 0.6), (bx + bhw, back - bhw * 0.6), (cx + hw, front), (cx - hw, front)]
    mid = lambda t, dx: (bx + (cx - bx) * t + dx * (bhw + (hw - bhw) * t), back + (front - back) * t)
    return "".join([
        path(rounded_poly(body, bhw * 0.9), bark, outline=DARK_WOOD),
        stroke("M%.1f %.1f L%.1f %.1f" % (mid(0.1, -0.35) + mid(0.75, -0.3)), grain, sw=2.5, opacity=0.8),
        stroke("M%.1f %.1f L%.1f %.1f" % (mid(0.3, 0.3) + mid(0.8, 0.38)), grain, sw=2, opacity=0.6),
        ellipse(cx, front, hw - 1, end_ry, lighter(WOOD, 0.45), outline=DARK_WOOD),
        ellipse(cx, front, hw * 0.6, end_ry * 0.6, "none", outline=darker(lighter(WOOD, 0.45), 0.75), sw=2),
        ellipse(cx, front, hw * 0.22, end_ry * 0.22, darker(lighter(WOOD, 0.45), 0.75), outline=False),
    ])


def cross_beam(y):
    """A log lashed across the deck, with a rope wrap at both ends and the middle."""
    t = (y - DECK_BACK) / float(DECK_FRONT - DECK_BACK)
    half = (DECK_RIGHT - DECK_LEFT) / 2.0 * (BACK_NARROWING + (1 - BACK_NARROWING) * t) + 18
    x0, x1 = WIDTH / 2 - half, WIDTH / 2 + half
    r = 15
    bark = mix(TRUNK, WOOD, 0.35)
    out = [shadow((x0 + x1) / 2, y + r + 4, (x1 - x0) / 2, 6, opacity=0.25),
           rect(x0, y - r, x1 - x0, 2 * r, bark, rx=r, outline=DARK_WOOD),
           line(x0 + 26, y - 3, x1 - 40, y - 5, darker(bark, 0.78), sw=2.5, opacity=0.8),
           rect(x0 + 14, y - r + 4, x1 - x0 - 28, 5, WHITE, rx=2.5, outline=False, opacity=0.22),
           ellipse(x0 + 4, y, 8, r - 1, lighter(WOOD, 0.45), outline=DARK_WOOD, sw=2.5)]
    for rx in (x0 + 38, (x0 + x1) / 2 - 60, x1 - 38):
        for k in (-7, 0, 7):
            out.append(line(rx + k - 4, y - r - 2, rx + k + 4, y + r + 2, darker(ROPE, 0.6), sw=5.5))
            out.append(line(rx + k - 4, y - r - 2, rx + k + 4, y + r + 2, ROPE, sw=3))
    return "".join(out)


def mast():
    """The mast standing on the deck, held by two stays, with the yard across its top."""
    foot = BEAMS[1] + 6
    pole = "#9A6431"
    out = [stroke("M%d %d L%d %d" % (MAST_X, MAST_TOP + 20, DECK_LEFT + 40, BEAMS[0] + 4), darker(ROPE, 0.6), sw=3),
           stroke("M%d %d L%d %d" % (MAST_X, MAST_TOP + 20, DECK_RIGHT - 6, BEAMS[0] + 4), darker(ROPE, 0.6), sw=3),
           rect(MAST_X - 9, MAST_TOP, 18, foot - MAST_TOP, pole, rx=8, outline=DARK_WOOD),
           rect(MAST_X - 5, MAST_TOP + 12, 4, foot - MAST_TOP - 30, WHITE, rx=2, outline=False, opacity=0.25),
           rect(MAST_X - 116, MAST_TOP + 30, 232, 12, pole, rx=6, outline=DARK_WOOD)]
    for k in (-6, 0, 6):
        out.append(line(MAST_X - 14, foot - 20 + k, MAST_X + 14, foot - 14 + k, darker(ROPE, 0.6), sw=5))
        out.append(line(MAST_X - 14, foot - 20 + k, MAST_X + 14, foot - 14 + k, ROPE, sw=3))
    return "".join(out)


def sail():
    """A patched square sail on the yard, bellied out by the wind, its corners tied to the deck."""
    top, bottom = MAST_TOP + 42, 292
    x0, x1 = MAST_X - 104, MAST_X + 104
    d = ("M%d %d L%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        x0, top, x1, top, x1 + 22, (top + bottom) / 2, x1 - 6, bottom,
        MAST_X, bottom + 22, x0 + 6, bottom, x0 - 22, (top + bottom) / 2, x0, top))
    rope = darker(ROPE, 0.6)
    return "".join([
        stroke("M%d %d L%d %d" % (x0 + 6, bottom, DECK_LEFT + 70, BEAMS[0] - 6), rope, sw=3),
        stroke("M%d %d L%d %d" % (x1 - 6, bottom, DECK_RIGHT - 16, BEAMS[0] - 6), rope, sw=3),
        path(d, SAIL, outline=darker(SAIL, 0.55)),
        rect(MAST_X + 26, top + 96, 48, 42, SAIL_PATCH, rx=4, outline=darker(SAIL_PATCH, 0.65), sw=2),
        stroke("M%d %d q-16 100 -4 %d" % (MAST_X - 50, top + 12, bottom - top - 20), darker(SAIL, 0.8), sw=2.5),
        stroke("M%d %d q16 100 4 %d" % (MAST_X + 46, top + 12, bottom - top - 24), darker(SAIL, 0.8), sw=2.5),
        highlight(x0 + 50, top + 40, 34, 11, opacity=0.5, angle=20),
    ])


def raft_drawing(stage):
    """The raft with `stage` parts in place (0 to 16) as drawing items in the picture's own
    coordinates, for pictures that show the raft smaller or with someone on it."""
    logs = LOGS[:min(stage, DECK_LOGS)]
    items = []
    if logs:
        right = logs[-1][0] + logs[-1][1]
        items.append(shadow((DECK_LEFT + right) / 2, DECK_FRONT + 14, (right - DECK_LEFT) / 2 + 16, 20, opacity=0.25))
    items += [deck_log(*log) for log in logs]
    for k, y in enumerate(BEAMS):
        if stage >= DECK_LOGS + 1 + k:
            items.append(cross_beam(y))
    if stage >= 15:
        items.append(mast())
    if stage >= 16:
        items.append(sail())
    return items


def raft_stage(stage):
    """The picture of the raft at a stage; stage 0 is empty, so only the workshop's silhouette of
    the finished raft shows where it will stand."""
    return Svg(WIDTH, HEIGHT).add(*raft_drawing(stage))


def save_stage(stage):
    return raft_stage(stage).save("IG_RM_Raft_%d" % stage)
