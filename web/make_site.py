#!/usr/bin/env python3
"""Puts the web page together in one plain static folder.

The folder gets the page's own files (web/page), the game (scrubbleton.js and
scrubbleton.wasm), the content pack in content/ with content/files.json (every
file's name and size, for the page's progress bar) and content/bundle.bin (the
same files end to end, which the page loads in one request when it is there),
the application icon in
the sizes the manifest names, and the service worker with the list of what it
keeps for offline play and a version drawn from all of it, so that a new build
replaces the old cache and an unchanged one keeps it.
"""

import argparse
import hashlib
import json
import os
import shutil
import sys

# The icon sizes the manifest offers, drawn by content/icons.py (an install wants
# one of 144 pixels or more; a declared size must be the picture's own).
ICON_SIZES = (48, 128, 256, 512)
GAME_FILES = ("scrubbleton.js", "scrubbleton.wasm")
LIST = "files.json"
BUNDLE = "bundle.bin"


def copy_if_changed(src, dst):
    if os.path.exists(dst) and os.path.getsize(dst) == os.path.getsize(src):
        with open(src, "rb") as a, open(dst, "rb") as b:
            if a.read() == b.read():
                return
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    shutil.copyfile(src, dst)


def pack_files(content):
    files = []
    for root, _, names in os.walk(content):
        for name in names:
            full = os.path.join(root, name)
            rel = os.path.relpath(full, content).replace(os.sep, "/")
            if rel.startswith(".") or name.endswith(".stamp"):
                continue
            files.append(rel)
    return sorted(files)


def icon_source(icons, size):
    """The drawn icon of this size, or None."""
    path = os.path.join(icons, f"{size}x{size}", "apps", "scrubbleton.png")
    return path if os.path.exists(path) else None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True, help="web/page: the page's own files")
    ap.add_argument("--game", required=True, help="folder of scrubbleton.js and scrubbleton.wasm")
    ap.add_argument("--content", required=True, help="the generated content pack")
    ap.add_argument("--icons", required=True, help="the application icon in the hicolor sizes")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    out = args.out
    os.makedirs(out, exist_ok=True)
    digest = hashlib.sha256()
    cached = ["./"]

    for name in GAME_FILES:
        src = os.path.join(args.game, name)
        if not os.path.exists(src):
            sys.exit(f"make_site: no {src}")
        copy_if_changed(src, os.path.join(out, name))
        with open(src, "rb") as f:
            digest.update(f.read())
        cached.append(name)

    # The pack: a file gone from it since the last build goes from the folder too.
    files = pack_files(args.content)
    listed = []
    total = 0
    for rel in files:
        src = os.path.join(args.content, rel)
        copy_if_changed(src, os.path.join(out, "content", rel))
        size = os.path.getsize(src)
        with open(src, "rb") as f:
            digest.update(rel.encode() + b"\0" + f.read())
        listed.append([rel, size])
        total += size
    kept = set(files)
    for rel in pack_files(os.path.join(out, "content")):
        if rel not in kept and rel not in (LIST, BUNDLE):
            os.remove(os.path.join(out, "content", rel))
    # The same files end to end in one bundle, in the list's order: one request
    # instead of six hundred (a browser asks a server six at a time).
    with open(os.path.join(out, "content", BUNDLE + ".part"), "wb") as bundle:
        for rel in files:
            with open(os.path.join(args.content, rel), "rb") as f:
                bundle.write(f.read())
    os.replace(os.path.join(out, "content", BUNDLE + ".part"), os.path.join(out, "content", BUNDLE))
    with open(os.path.join(out, "content", LIST), "w") as f:
        json.dump({"bytes": total, "bundle": BUNDLE, "files": listed}, f, separators=(",", ":"))
    cached += ["content/" + LIST, "content/" + BUNDLE]

    icons = []
    for size in ICON_SIZES:
        src = icon_source(args.icons, size)
        if not src:
            print(f"make_site: no {size}x{size} icon in {args.icons}", file=sys.stderr)
            continue
        copy_if_changed(src, os.path.join(out, "icons", f"icon-{size}.png"))
        icons.append({"src": f"icons/icon-{size}.png", "sizes": f"{size}x{size}", "type": "image/png"})
        cached.append(f"icons/icon-{size}.png")

    wanted = {os.path.basename(i["src"]) for i in icons}
    for name in os.listdir(os.path.join(out, "icons")):
        if name not in wanted:
            os.remove(os.path.join(out, "icons", name))

    page_files = sorted(os.listdir(args.page))
    for name in page_files:
        with open(os.path.join(args.page, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    digest.update(json.dumps(icons).encode())
    version = digest.hexdigest()[:16]

    # Everything but the service worker's own script, which the browser fetches itself.
    cached += [name for name in page_files if name != "sw.js"]
    for name in page_files:
        src = os.path.join(args.page, name)
        if name == "manifest.webmanifest":
            with open(src) as f:
                manifest = json.load(f)
            manifest["icons"] = icons
            text = json.dumps(manifest, indent=2) + "\n"
        elif name == "sw.js":
            with open(src) as f:
                text = f.read()
            text = text.replace("@VERSION@", version).replace("@FILES@", json.dumps(cached))
        else:
            copy_if_changed(src, os.path.join(out, name))
            continue
        with open(os.path.join(out, name), "w") as f:
            f.write(text)
    print(f"make_site: {len(files)} content files ({total} bytes), version {version} -> {out}")


if __name__ == "__main__":
    main()
