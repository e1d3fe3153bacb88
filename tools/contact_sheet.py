#!/usr/bin/python3
"""Lays the screenshots of each area folder in OUT_DIR out as one labelled sheet, OUT_DIR/AREA.png:
a title, then the shots in the order of their numbers, four a row, each at a third of the window
with its name under it ("04_shop_items_page.png" reads "shop items page").

Run: /usr/bin/python3 tools/contact_sheet.py OUT_DIR   (tools/contact_sheet.sh runs it)"""

import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont

COLUMNS = 4
THUMB = (341, 256)
GAP, CAPTION, TITLE = 12, 30, 56
BACK, TEXT = (255, 244, 220), (58, 42, 26)
FACE = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf"


def font(size):
    try:
        return ImageFont.truetype(FACE, size)
    except OSError:
        return ImageFont.load_default()


def caption(file_name):
    return re.sub(r"^\d+_", "", os.path.splitext(file_name)[0]).replace("_", " ")


def sheet(folder, title):
    shots = sorted(f for f in os.listdir(folder) if f.endswith(".png"))
    if not shots:
        return None
    rows = (len(shots) + COLUMNS - 1) // COLUMNS
    w = GAP + COLUMNS * (THUMB[0] + GAP)
    h = TITLE + rows * (THUMB[1] + CAPTION + GAP) + GAP
    page = Image.new("RGB", (w, h), BACK)
    draw = ImageDraw.Draw(page)
    draw.text((GAP, 10), title, fill=TEXT, font=font(36))
    small = font(20)
    for k, name in enumerate(shots):
        x = GAP + (k % COLUMNS) * (THUMB[0] + GAP)
        y = TITLE + (k // COLUMNS) * (THUMB[1] + CAPTION + GAP)
        with Image.open(os.path.join(folder, name)) as shot:
            page.paste(shot.convert("RGB").resize(THUMB, Image.LANCZOS), (x, y))
        draw.rectangle([x - 1, y - 1, x + THUMB[0], y + THUMB[1]], outline=TEXT)
        draw.text((x + 4, y + THUMB[1] + 3), caption(name), fill=TEXT, font=small)
    return page


def main(out):
    for area in sorted(os.listdir(out)):
        folder = os.path.join(out, area)
        if not os.path.isdir(folder):
            continue
        page = sheet(folder, caption(area).capitalize())
        if page:
            page.save(os.path.join(out, area + ".png"))
            print(os.path.join(out, area + ".png"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: contact_sheet.py OUT_DIR")
    main(sys.argv[1])
