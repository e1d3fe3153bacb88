#!/usr/bin/python3
"""Pictures of the desktop host's own dialogs (the simulated rewarded video and the exit
question), drawn like the game's popups so that they read as part of it.

Run: /usr/bin/python3 tools/art/host.py  (writes assets/pictures/host_*.svg)

The host lays them out on the 1024 x 768 window around the panel's centre (512, 384): title 86
and subtitle 36 points above it, the video's bar 24 below, the exit choices 64 below and the
video's close button 94 below.  Its choices differ by colour as the game's quit question does:
red leaves (Quit, Close), green stays."""

from kit import *  # noqa: F401,F403  (palette and helpers)

GREEN = "#4CB85C"
PANEL_W, PANEL_H = 560, 340
BUTTON_W, BUTTON_H = 160, 56


def save(name, w, h, *items):
    Svg(w, h).add(*items).save(name)


def make_panel():
    # 40 rows taller than the dialog's content, so the bottom button keeps a margin to the frame
    w, h = PANEL_W, PANEL_H
    save("host_panel", w, h, panel(2, 2, w - 10, h - 12))


def make_buttons():
    for name, fill in (("host_button", DANGER), ("host_button_quit", DANGER), ("host_button_stay", GREEN)):
        save(name, BUTTON_W, BUTTON_H, pill_button(3, 2, BUTTON_W - 6, BUTTON_H - 4, fill))


def make_bar():
    w, h = 420, 32
    save("host_bar_back", w, h, rect(2, 2, w - 4, h - 4, darker(WOOD, 0.8), rx=14, outline=DARK_WOOD, sw=3))
    save("host_bar", w, h, rect(5, 5, w - 10, h - 10, COIN, rx=11, outline=darker(COIN, 0.7), sw=3),
         rect(14, 8, w - 28, 6, WHITE, rx=3, outline=False, opacity=0.45))


def make_dim():
    save("host_dim", 1024, 768, rect(0, 0, 1024, 768, BLACK, outline=False))



def main():
    make_panel()
    make_buttons()
    make_bar()
    make_dim()


if __name__ == "__main__":
    main()
