"""Reads content/manifest.txt: one entry per content file, numbered series expanded."""

import os
import re
from dataclasses import dataclass, field

HERE = os.path.dirname(os.path.abspath(__file__))
MANIFEST = os.path.join(os.path.dirname(HERE), "manifest.txt")

KINDS = ("png", "jpg", "ttf", "fnt", "plist", "mp3", "txt")


class ManifestError(ValueError):
    pass


@dataclass
class Entry:
    name: str          # file name as the game loads it
    kind: str          # one of KINDS
    family: str        # generator module
    words: list        # plain look words
    params: dict       # key=value look words
    width: int = 0     # pictures only
    height: int = 0
    seconds: float = 0.0  # sounds only
    number: int = None    # the number a series put into the name, if any
    line: int = 0
    source: str = field(default="", repr=False)

    @property
    def is_picture(self):
        return self.kind in ("png", "jpg")

    def has(self, word):
        return word in self.words


_SERIES = re.compile(r"\{([^}]*)\}")


def _expand(name, line):
    """Dust_{1..3}.png -> [(Dust_1.png, 1), ...]; {a,b} lists numbers too."""
    m = _SERIES.search(name)
    if not m:
        return [(name, None)]
    body = m.group(1)
    numbers = []
    for part in body.split(","):
        part = part.strip()
        if ".." in part:
            lo, hi = part.split("..")
            try:
                lo, hi = int(lo), int(hi)
            except ValueError:
                raise ManifestError(f"line {line}: bad range {{{body}}}")
            if hi < lo:
                raise ManifestError(f"line {line}: empty range {{{body}}}")
            numbers.extend(range(lo, hi + 1))
        else:
            try:
                numbers.append(int(part))
            except ValueError:
                raise ManifestError(f"line {line}: bad number {part!r} in {{{body}}}")
    return [(name[:m.start()] + str(n) + name[m.end():], n) for n in numbers]


def parse(text):
    entries = []
    seen = {}
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        cols = [c.strip() for c in line.split("|")]
        if len(cols) != 5:
            raise ManifestError(f"line {lineno}: expected 5 columns, found {len(cols)}")
        name, kind, size, family, look = cols
        if kind not in KINDS:
            raise ManifestError(f"line {lineno}: unknown kind {kind!r}")
        if not name.endswith("." + kind):
            raise ManifestError(f"line {lineno}: {name!r} does not end in .{kind}")
        words, params = [], {}
        for w in look.split():
            if "=" in w:
                k, v = w.split("=", 1)
                params[k] = v
            else:
                words.append(w)
        width = height = 0
        seconds = 0.0
        if kind in ("png", "jpg"):
            m = re.fullmatch(r"(\d+)x(\d+)", size)
            if not m or int(m.group(1)) <= 0 or int(m.group(2)) <= 0:
                raise ManifestError(f"line {lineno}: picture size must be WxH, got {size!r}")
            width, height = int(m.group(1)), int(m.group(2))
        elif kind == "mp3":
            try:
                seconds = float(size)
            except ValueError:
                raise ManifestError(f"line {lineno}: sound length must be seconds, got {size!r}")
            if seconds <= 0:
                raise ManifestError(f"line {lineno}: sound length must be positive")
        elif size != "-":
            raise ManifestError(f"line {lineno}: size of a {kind} file must be '-'")
        for fname, number in _expand(name, lineno):
            if fname in seen:
                raise ManifestError(f"line {lineno}: {fname!r} already listed on line {seen[fname]}")
            seen[fname] = lineno
            entries.append(Entry(fname, kind, family, list(words), dict(params),
                                 width, height, seconds, number, lineno, raw))
    return entries


def load(path=MANIFEST):
    with open(path, encoding="utf-8") as f:
        return parse(f.read())
