#!/usr/bin/python3
"""Builds the content pack: every file of content/manifest.txt, made by its family
module under content/packgen, into one flat folder.

    /usr/bin/python3 content/generate.py --out BUILD/content [--stamp FILE] [--only GLOB]

Output is deterministic: the same manifest and generator give the same bytes.
Files in the output folder that the manifest does not list are removed, so the
folder always holds exactly the pack.
"""

import argparse
import fnmatch
import importlib
import multiprocessing
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from packgen import manifest  # noqa: E402


def _make(args):
    entry, out_dir = args
    module = importlib.import_module("packgen." + entry.family)
    try:
        module.make(entry, out_dir)
    except Exception as e:  # report which file failed, then fail the build
        raise RuntimeError(f"{entry.name} (manifest line {entry.line}): {e}") from e
    return entry.name


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="output folder")
    ap.add_argument("--stamp", help="file touched when the pack is complete")
    ap.add_argument("--only", help="build only the names matching this glob (no cleaning)")
    ap.add_argument("--jobs", type=int, default=0, help="worker processes (default: all cores)")
    args = ap.parse_args(argv)

    entries = manifest.load()
    if args.only:
        entries = [e for e in entries if fnmatch.fnmatchcase(e.name, args.only)]
    os.makedirs(args.out, exist_ok=True)
    started = time.monotonic()

    # Fonts first: the bitmap font and the title use the pack's font by name, and the
    # slow big pictures go out first so the workers finish together.
    entries.sort(key=lambda e: (e.family != "fonts", -(e.width * e.height)))
    jobs = args.jobs or os.cpu_count() or 1
    work = [(e, args.out) for e in entries]
    if jobs == 1:
        for w in work:
            _make(w)
    else:
        with multiprocessing.get_context("fork").Pool(jobs) as pool:
            for _ in pool.imap_unordered(_make, work, chunksize=4):
                pass

    if not args.only:
        wanted = {e.name for e in entries}
        for name in os.listdir(args.out):
            path = os.path.join(args.out, name)
            if name not in wanted and os.path.isfile(path):
                os.remove(path)
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write(f"{len(entries)} files\n")
    print(f"content: {len(entries)} files in {time.monotonic() - started:.1f} s -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
