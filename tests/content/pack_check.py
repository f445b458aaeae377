#!/usr/bin/python3
"""Checks a built content pack against the manifest and against the game's code.

    /usr/bin/python3 tests/content/pack_check.py names  --source SRC
    /usr/bin/python3 tests/content/pack_check.py files  --source SRC --pack BUILD/content
    /usr/bin/python3 tests/content/pack_check.py again  --source SRC --pack BUILD/content

names: every content file the game's code names (string literals ending in .png,
       .jpg, .plist, .fnt, .ttf or .mp3, and numbered series such as
       {"Dust_Gym_%d.png", numbers(14, 20)}) is listed in content/manifest.txt.
files: every file of the manifest is in the pack and nothing else is; pictures decode
       and have the manifest's size (PNGs in true colour); property lists parse;
       the TrueType font loads; sounds are MP3s that decode to the manifest's length;
       every font under the SIL Open Font License has its copyright notice and the
       licence in the pack's OFL.txt, and no bitmap font made from one takes a
       Reserved Font Name as its face.
again: generating the pack once more gives the same bytes, file for file.

Each problem is printed on a line of its own; the exit code is 1 when there is one.
"""

import argparse
import os
import plistlib
import re
import struct
import subprocess
import sys
import tempfile
import wave

EXTENSIONS = ("png", "jpg", "plist", "fnt", "ttf", "mp3")
# The game's folders; the engine knows no content names and the tests make their own.
CODE_DIRS = ("app", "bridge", "core", "frame", "host", "menus", "venues")
CODE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc")
# How far a sound's decoded length may stray from the manifest: the MP3 frames of
# 1152 samples round it up, and the decoder may keep part of the encoder's padding.
SOUND_SLACK_SECONDS = 0.08


def load_manifest(source):
    sys.path.insert(0, os.path.join(source, "content"))
    try:
        from packgen import manifest
    finally:
        sys.path.pop(0)
    return manifest.load(os.path.join(source, "content", "manifest.txt"))


# ---------------------------------------------------------------- reading the code

def string_literals(text):
    """(offset just past the literal, value) of every ordinary string literal outside
    comments. Escapes other than \\" and \\\\ are kept as written: file names have none."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            j = i + 1
            value = []
            while j < n and text[j] != '"' and text[j] != "\n":
                if text[j] == "\\" and j + 1 < n:
                    value.append(text[j + 1] if text[j + 1] in '"\\' else text[j:j + 2])
                    j += 2
                else:
                    value.append(text[j])
                    j += 1
            out.append((j + 1, "".join(value)))
            i = j + 1
        else:
            i += 1
    return out


_CONTENT_NAME = re.compile(r"[^\s\"/]+\.(?:%s)" % "|".join(EXTENSIONS))
_FORMAT = re.compile(r"%(0?\d*)([ds])")
_NUMBERS_CALL = re.compile(r"\s*,\s*numbers\(\s*(-?\d+)\s*,\s*(-?\d+)\s*\)")
_NUMBER_LIST = re.compile(r"\s*,\s*\{\s*(-?\d+(?:\s*,\s*-?\d+)*)\s*\}")


def _series_numbers(text, after):
    """The numbers written right after a pattern literal: `, numbers(a, b)` or
    `, {a, b, c}`; None when the code makes them some other way."""
    m = _NUMBERS_CALL.match(text, after)
    if m:
        lo, hi = int(m.group(1)), int(m.group(2))
        return list(range(lo, hi + 1))
    m = _NUMBER_LIST.match(text, after)
    if m:
        return [int(x) for x in m.group(1).split(",")]
    return None


def _pattern_regex(pattern):
    parts, last = [], 0
    for m in _FORMAT.finditer(pattern):
        parts.append(re.escape(pattern[last:m.start()]))
        parts.append(r"\d+" if m.group(2) == "d" else r".+")
        last = m.end()
    parts.append(re.escape(pattern[last:]))
    return re.compile("".join(parts) + r"\Z")


def code_names(text):
    """What one source file asks of the pack: (exact names, series patterns).
    Exact names include every member of a series whose numbers stand beside it; a
    pattern whose values are made elsewhere comes back as a pattern."""
    names, patterns = [], []
    for after, value in string_literals(text):
        if not _CONTENT_NAME.fullmatch(value):
            continue
        formats = list(_FORMAT.finditer(value))
        if not formats:
            names.append(value)
            continue
        numbers = _series_numbers(text, after)
        if numbers is not None and len(formats) == 1 and formats[0].group(2) == "d":
            names.extend(value % k for k in numbers)
        else:
            patterns.append(value)
    return names, patterns


def scan_code(source):
    """{name or pattern: first "file:line" naming it} for the exact names and the
    patterns of the whole game."""
    names, patterns = {}, {}
    for d in CODE_DIRS:
        root = os.path.join(source, d)
        for dirpath, dirnames, filenames in os.walk(root):
            dirnames.sort()
            for f in sorted(filenames):
                if not f.endswith(CODE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, f)
                with open(path, encoding="utf-8", errors="replace") as fh:
                    text = fh.read()
                where = os.path.relpath(path, source)
                found, pats = code_names(text)
                for n in found:
                    names.setdefault(n, where)
                for p in pats:
                    patterns.setdefault(p, where)
    return names, patterns


def check_names(source, manifest_names):
    names, patterns = scan_code(source)
    problems = []
    for n in sorted(names):
        if n not in manifest_names:
            problems.append(f"{names[n]}: names {n!r}, which the manifest lacks")
    for p in sorted(patterns):
        rx = _pattern_regex(p)
        if not any(rx.match(m) for m in manifest_names):
            problems.append(f"{patterns[p]}: names the series {p!r}, of which the manifest has no file")
    return problems, len(names), len(patterns)


# ---------------------------------------------------------------- checking the files

def _check_picture(path, entry):
    from PIL import Image
    try:
        with Image.open(path) as img:
            img.load()
            fmt, size, mode = img.format, img.size, img.mode
    except Exception as e:  # PIL raises many kinds for a damaged file
        return [f"{entry.name}: does not decode ({e})"]
    problems = []
    want_format = "PNG" if entry.kind == "png" else "JPEG"
    if fmt != want_format:
        problems.append(f"{entry.name}: is {fmt}, not {want_format}")
    if size != (entry.width, entry.height):
        problems.append(f"{entry.name}: is {size[0]}x{size[1]}, the manifest says "
                        f"{entry.width}x{entry.height}")
    if entry.kind == "png" and mode not in ("RGBA", "RGB"):  # RGB: a wholly opaque picture
        problems.append(f"{entry.name}: PNG mode {mode}, not RGBA")
    return problems


def _check_plist(path, entry, pack_names):
    try:
        with open(path, "rb") as f:
            root = plistlib.load(f)
    except Exception as e:
        return [f"{entry.name}: does not parse as a property list ({e})"]
    if not isinstance(root, dict):
        return [f"{entry.name}: the property list is not a dictionary"]
    texture = root.get("textureFileName")
    if texture and texture not in pack_names:
        return [f"{entry.name}: its particle picture {texture!r} is not in the pack"]
    return []


def _check_font(path, entry):
    from PIL import ImageFont
    try:
        font = ImageFont.truetype(path, 32)
        if font.getbbox("0Aa")[2] <= 0:
            return [f"{entry.name}: draws nothing"]
    except Exception as e:
        return [f"{entry.name}: does not load as a font ({e})"]
    return []


def font_names(path):
    """The name table of a TrueType file: name ID -> text, from its Windows Unicode
    records (IDs 0 copyright, 1 family, 13 licence, 14 licence address)."""
    with open(path, "rb") as f:
        data = f.read()
    names = {}
    (count,) = struct.unpack(">H", data[4:6])
    for i in range(count):
        tag, _, offset, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        if tag != b"name":
            continue
        _, records, strings = struct.unpack(">HHH", data[offset:offset + 6])
        for j in range(records):
            platform, _, _, name_id, length, start = struct.unpack(
                ">6H", data[offset + 6 + 12 * j:offset + 18 + 12 * j])
            if platform == 3:
                text = data[offset + strings + start:offset + strings + start + length]
                names.setdefault(name_id, text.decode("utf-16-be", "replace"))
    return names


_RESERVED = re.compile(r"Reserved Font Names? ((?:[\"“][^\"”]+[\"”](?:,? (?:and )?)?)+)")


def reserved_font_names(notice):
    """The names a copyright notice reserves: 'with Reserved Font Name "Quicksand"'."""
    out = []
    for m in _RESERVED.finditer(notice):
        out += re.findall(r"[\"“]([^\"”]+)[\"”]", m.group(1))
    return out


def _check_font_licences(pack, entries):
    """An OFL font travels with its notice and the licence (its condition 2), and a
    font made from it may not be called by a name it reserves (condition 3)."""
    problems, reserved = [], []
    licence_path = os.path.join(pack, "OFL.txt")
    licence = ""
    if os.path.isfile(licence_path):
        with open(licence_path, encoding="utf-8") as f:
            licence = f.read()
    for e in entries:
        path = os.path.join(pack, e.name)
        if e.kind != "ttf" or not os.path.isfile(path):
            continue
        try:
            names = font_names(path)
        except (OSError, struct.error):
            continue  # the font check has said it does not load
        if "OFL" not in names.get(14, "") and "Open Font License" not in names.get(13, ""):
            continue
        notice = names.get(0, "").strip()
        reserved += reserved_font_names(notice)
        if not licence:
            problems.append(f"OFL.txt: not in the pack, but {e.name} is under the SIL Open Font License")
            continue
        if notice and notice not in licence:
            problems.append(f"OFL.txt: lacks the copyright notice of {e.name} ({notice})")
        if "SIL OPEN FONT LICENSE Version 1.1" not in licence or "TERMINATION" not in licence:
            problems.append("OFL.txt: does not hold the whole SIL Open Font License 1.1")
    for e in entries:
        path = os.path.join(pack, e.name)
        if e.kind != "fnt" or not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            m = re.search(r'^info\b.*?\bface="([^"]*)"', f.read(), re.M)
        face = m.group(1) if m else ""
        for name in reserved:
            if name.lower() in face.lower():
                problems.append(f'{e.name}: its face "{face}" uses the Reserved Font Name "{name}" '
                                "of the font it is made from")
    return problems


def _check_sound(path, entry):
    with open(path, "rb") as f:
        head = f.read(3)
    if not (head == b"ID3" or (len(head) >= 2 and head[0] == 0xFF and head[1] & 0xE0 == 0xE0)):
        return [f"{entry.name}: does not start like an MP3 file"]
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "decoded.wav")
        try:
            subprocess.run(["lame", "--quiet", "--decode", path, out], check=True,
                           capture_output=True)
            with wave.open(out) as w:
                seconds = w.getnframes() / float(w.getframerate())
        except (OSError, subprocess.CalledProcessError, wave.Error, EOFError) as e:
            return [f"{entry.name}: does not decode ({e})"]
    if abs(seconds - entry.seconds) > SOUND_SLACK_SECONDS:
        return [f"{entry.name}: lasts {seconds:.3f} s, the manifest says {entry.seconds} s"]
    return []


def check_files(pack, entries):
    problems = []
    if not os.path.isdir(pack):
        return [f"{pack}: no such folder (build the content target first)"]
    # Folders are left alone, as the generator leaves them (an older build kept its
    # CMake files there).
    present = {f for f in os.listdir(pack) if os.path.isfile(os.path.join(pack, f))}
    wanted = {e.name for e in entries}
    for extra in sorted(present - wanted):
        problems.append(f"{extra}: in the pack but not in the manifest")
    for e in entries:
        path = os.path.join(pack, e.name)
        if e.name not in present:
            problems.append(f"{e.name}: missing from the pack")
        elif e.is_picture:
            problems += _check_picture(path, e)
        elif e.kind == "plist":
            problems += _check_plist(path, e, present)
        elif e.kind == "ttf":
            problems += _check_font(path, e)
        elif e.kind == "mp3":
            problems += _check_sound(path, e)
        elif os.path.getsize(path) == 0:
            problems.append(f"{e.name}: empty")
    return problems + _check_font_licences(pack, entries)


def check_again(source, pack, jobs=2):
    """Builds the pack a second time into a scratch folder and compares it byte for
    byte with the built one."""
    import filecmp
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "content")
        run = subprocess.run([sys.executable, os.path.join(source, "content", "generate.py"),
                              "--out", out, "--jobs", str(jobs)], capture_output=True, text=True)
        if run.returncode != 0:
            return [f"generating the pack again failed: {run.stderr.strip()[-400:]}"]
        names = sorted(f for f in os.listdir(out) if os.path.isfile(os.path.join(out, f)))
        _, differ, missing = filecmp.cmpfiles(out, pack, names, shallow=False)
        return ([f"{n}: different bytes when generated again" for n in differ] +
                [f"{n}: missing from the pack" for n in missing])


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("what", choices=("names", "files", "again"))
    ap.add_argument("--source", required=True, help="the source tree")
    ap.add_argument("--pack", help="the built content folder (for files and again)")
    args = ap.parse_args(argv)
    entries = load_manifest(args.source)
    if args.what == "names":
        problems, n_names, n_patterns = check_names(args.source, {e.name for e in entries})
        summary = f"{n_names} names and {n_patterns} open series in the code"
    else:
        if not args.pack:
            ap.error(f"{args.what} needs --pack")
        if args.what == "files":
            problems = check_files(args.pack, entries)
        else:
            problems = check_again(args.source, args.pack)
        summary = f"{len(entries)} files of the manifest"
    for p in problems:
        print(p)
    print(f"pack_check {args.what}: {summary}, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
