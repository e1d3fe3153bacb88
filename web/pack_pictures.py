#!/usr/bin/python3
"""Packs one language's pictures with words (assets/pictures/CODE, SVG text) into one JSON file,
{"NAME.svg": "<svg ...", ...}, which the page fetches only when it plays in that language
(web/page/boot.js) and writes into the game's file system before the game starts.

usage: pack_pictures.py DIR OUT"""

import json
import os
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, out = sys.argv[1:]
    pictures = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".svg"):
            sys.exit("pack_pictures.py: %s: only SVG pictures are packed, not %s" % (folder, name))
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            pictures[name] = f.read()
    with open(out, "w", encoding="utf-8") as f:
        json.dump(pictures, f, ensure_ascii=False, sort_keys=True, separators=(",", ":"))


if __name__ == "__main__":
    main()
