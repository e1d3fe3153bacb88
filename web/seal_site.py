#!/usr/bin/python3
"""Seals the browser build's files (PAGE: the game's island.js, .wasm and .data beside the page's
own files) into the site a server serves (SITE), as any static host can serve it:

- every file but the page (index.html), its worker (sw.js) and its manifest is renamed after a
  hash of its bytes ("island.1a2b3c4d5e6f.wasm"), so a server may let browsers keep it for good;
  the page and the manifest name the renamed files, and the page's window.islandBuild maps each
  original name to its new one for the game's loader;
- window.islandBuild also holds the build's version (a hash of every file) and the files the
  service worker is to keep for playing offline;
- each file that compresses gets a brotli (.br) and a gzip (.gz) twin, for servers that send them.

A twin whose file is unchanged since the last sealing is taken over from SITE, so a rebuild after
a small change recompresses only what changed.

usage: seal_site.py PAGE SITE"""

import concurrent.futures
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

# Fetched by their own names on every visit (and revalidated), so they keep them.
NAMED = ("index.html", "sw.js", "manifest.webmanifest")
# The files that point at others, by their names in double quotes.
POINTING = ("index.html", "manifest.webmanifest")
MARK = "@ISLAND_BUILD@"
COMPRESSIBLE = (".html", ".js", ".css", ".wasm", ".data", ".svg", ".webmanifest", ".json")
# A twin is kept only when it saves this much of the file.
WORTH = 0.9


def digest(data):
    return hashlib.sha256(data).hexdigest()[:12]


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return "%s.%s%s" % (stem, digest(data), ext)


def read_page(page):
    files = {}
    for name in sorted(os.listdir(page)):
        path = os.path.join(page, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                files[name] = f.read()
    missing = [n for n in ("index.html", "sw.js") if n not in files]
    if missing:
        sys.exit("seal_site.py: %s has no %s" % (page, ", ".join(missing)))
    return files


def fill_mark(name, text, value):
    if text.count(MARK) != 1:
        sys.exit("seal_site.py: %s must hold %s exactly once" % (name, MARK))
    return text.replace(MARK, json.dumps(value, sort_keys=True))


def seal(files):
    """The site's files, {name: bytes}, and the build's version."""
    renamed = {n: hashed_name(n, data) for n, data in files.items() if n not in NAMED}
    version = digest("".join("%s %s\n" % (n, digest(d)) for n, d in sorted(files.items())).encode())
    site = {renamed[n]: files[n] for n in renamed}
    for name in NAMED:
        if name not in files:
            continue
        text = files[name].decode("utf-8")
        if name in POINTING:
            for old, new in renamed.items():
                text = text.replace('"%s"' % old, '"%s"' % new)
        if name == "index.html":
            # What the service worker keeps: the page as its folder's address, the one a player
            # opens, and every file but the worker, which is the browser's to keep.
            kept = ["./"] + sorted([*renamed.values(), *(n for n in NAMED if n in files and n not in ("index.html", "sw.js"))])
            text = fill_mark(name, text, {"version": version, "files": renamed, "keep": kept})
        site[name] = text.encode("utf-8")
    return site, version


def brotli(data):
    return subprocess.run(["brotli", "-q", "11", "-c"], input=data, stdout=subprocess.PIPE, check=True).stdout


def twins(name, data, old_site):
    """The compressed twins worth keeping, {name: bytes}; those of an unchanged hashed file are
    read back from the last sealing."""
    if not name.endswith(COMPRESSIBLE):
        return {}
    out = {}
    for ext, compress in ((".br", brotli), (".gz", lambda d: gzip.compress(d, 9, mtime=0))):
        previous = os.path.join(old_site, name + ext)
        if name not in NAMED and os.path.isfile(previous):
            with open(previous, "rb") as f:
                out[name + ext] = f.read()
            continue
        packed = compress(data)
        if len(packed) <= WORTH * len(data):
            out[name + ext] = packed
    return out


def write_site(site, old_site, target):
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        jobs = [pool.submit(twins, n, d, old_site) for n, d in site.items()]
        packed = {}
        for job in jobs:
            packed.update(job.result())
    os.makedirs(target)
    for name, data in {**site, **packed}.items():
        with open(os.path.join(target, name), "wb") as f:
            f.write(data)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.rsplit("usage: ", 1)[1].strip())
    page, site_dir = (os.path.abspath(p) for p in sys.argv[1:])
    site, version = seal(read_page(page))
    # Built beside the old site and swapped in whole, so a server never serves half of each.
    fresh, stale = site_dir + ".new", site_dir + ".old"
    for d in (fresh, stale):
        shutil.rmtree(d, ignore_errors=True)
    write_site(site, site_dir, fresh)
    if os.path.isdir(site_dir):
        os.rename(site_dir, stale)
    os.rename(fresh, site_dir)
    shutil.rmtree(stale, ignore_errors=True)
    print("site %s: version %s, %d files" % (site_dir, version, len(site)))


if __name__ == "__main__":
    main()
