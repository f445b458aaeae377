#!/usr/bin/python3
"""Writes the AppStream metainfo from its template: the releases from CHANGELOG.md and,
where the screenshots are published, the screenshots the game took of itself.

    /usr/bin/python3 dist/metainfo.py --template IN --changelog CHANGELOG.md \\
        --version 0.2.0 --out OUT [--shots PLAY --shots-dir DIR [--shots-url URL]]

The template's "@RELEASES@" and "@SCREENSHOTS@" lines are replaced. Every "## VERSION
(DATE)" section of the changelog becomes a release, newest first, its paragraphs and
bullets its description; "## Unreleased" is left out. The version being built must be
one of them. Screenshots are the "shot NAME.png # CAPTION" lines of the play that takes
them; a screenshot in AppStream is a web address, so they are listed only with
--shots-url (where they are published); without it the metainfo has none. Their sizes
are read from the PNGs, which must all be there.
"""

import argparse
import html
import re
import struct
import sys

RELEASE = re.compile(r"^## (\d+(?:\.\d+)*) \((\d{4}-\d{2}-\d{2})\)\s*$")
SECTION = re.compile(r"^## ")
SHOT = re.compile(r"^shot\s+(\S+\.png)\s+#\s*(.+?)\s*$")


class MetainfoError(ValueError):
    pass


def inline(text):
    """Markdown's `code` as <code>, the rest escaped for XML."""
    parts = text.split("`")
    if len(parts) % 2 == 0:
        raise MetainfoError(f"an unclosed ` in the changelog: {text!r}")
    return "".join(f"<code>{html.escape(p, quote=False)}</code>" if i % 2 else html.escape(p, quote=False)
                   for i, p in enumerate(parts))


def blocks(lines):
    """Paragraphs and bullet lists of a section: [("p", text) | ("ul", [item, ...])]."""
    out, current, kind = [], [], None

    def close():
        nonlocal current, kind
        if current:
            text = " ".join(current)
            if kind == "li":
                if not out or out[-1][0] != "ul":
                    out.append(("ul", []))
                out[-1][1].append(text)
            else:
                out.append(("p", text))
        current, kind = [], None

    for line in lines:
        stripped = line.strip()
        if not stripped:
            close()
        elif stripped.startswith("- "):
            close()
            current, kind = [stripped[2:].strip()], "li"
        elif kind == "li" and line.startswith(" "):
            current.append(stripped)
        else:
            if kind == "li":
                close()
            current.append(stripped)
            kind = kind or "p"
    close()
    return out


def releases(changelog):
    """(version, date, blocks) of every released section, in the changelog's order."""
    found, current = [], None
    for line in changelog.splitlines():
        if SECTION.match(line):
            m = RELEASE.match(line)
            current = None
            if m:
                current = (m.group(1), m.group(2), [])
                found.append(current)
            elif not line.startswith("## Unreleased"):
                raise MetainfoError(f"a changelog heading that is neither a release nor Unreleased: {line!r}")
        elif current is not None:
            current[2].append(line)
    return [(version, date, blocks(body)) for version, date, body in found]


def releases_xml(changelog, version, indent="  "):
    found = releases(changelog)
    if version not in [v for v, _, _ in found]:
        raise MetainfoError(f"CHANGELOG.md has no section \"## {version} (DATE)\" for the version built")
    out = [f"{indent}<releases>"]
    for v, date, body in found:
        out.append(f'{indent}  <release version="{v}" date="{date}">')
        if body:
            out.append(f"{indent}    <description>")
            for kind, content in body:
                if kind == "p":
                    out.append(f"{indent}      <p>{inline(content)}</p>")
                else:
                    out.append(f"{indent}      <ul>")
                    out += [f"{indent}        <li>{inline(item)}</li>" for item in content]
                    out.append(f"{indent}      </ul>")
            out.append(f"{indent}    </description>")
        out.append(f"{indent}  </release>")
    out.append(f"{indent}</releases>")
    return "\n".join(out)


def shots(play):
    """(file name, caption) of every shot the play takes, in order."""
    out = []
    for line in play.splitlines():
        m = SHOT.match(line.strip())
        if m:
            out.append((m.group(1), m.group(2)))
        elif line.strip().startswith("shot "):
            raise MetainfoError(f"a shot without a caption: {line.strip()!r}")
    if not out:
        raise MetainfoError("the screenshot play takes no shots")
    return out


def png_size(path):
    try:
        with open(path, "rb") as f:
            head = f.read(24)
    except OSError as e:
        raise MetainfoError(f"{path}: {e.strerror} (the screenshot was not taken?)")
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise MetainfoError(f"{path}: not a PNG (the screenshot was not taken?)")
    return struct.unpack(">II", head[16:24])


def screenshots_xml(play, shots_dir, url, indent="  "):
    out = [f"{indent}<screenshots>"]
    for i, (name, caption) in enumerate(shots(play)):
        width, height = png_size(f"{shots_dir}/{name}")
        out.append(f'{indent}  <screenshot type="default">' if i == 0 else f"{indent}  <screenshot>")
        out.append(f"{indent}    <caption>{html.escape(caption, quote=False)}</caption>")
        out.append(f'{indent}    <image type="source" width="{width}" height="{height}">'
                   f"{html.escape(url.rstrip('/') + '/' + name)}</image>")
        out.append(f"{indent}  </screenshot>")
    out.append(f"{indent}</screenshots>")
    return "\n".join(out)


def fill(template, releases_text, screenshots_text):
    out = []
    for line in template.splitlines():
        if line.strip() == "@RELEASES@":
            out.append(releases_text)
        elif line.strip() == "@SCREENSHOTS@":
            if screenshots_text:
                out.append(screenshots_text)
        else:
            out.append(line)
    return "\n".join(out) + "\n"


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--template", required=True)
    ap.add_argument("--changelog", required=True)
    ap.add_argument("--version", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--shots", help="the play that takes the screenshots")
    ap.add_argument("--shots-dir", help="the folder the screenshots were taken into")
    ap.add_argument("--shots-url", default="", help="where the screenshots are published")
    args = ap.parse_args(argv)
    try:
        with open(args.template, encoding="utf-8") as f:
            template = f.read()
        with open(args.changelog, encoding="utf-8") as f:
            releases_text = releases_xml(f.read(), args.version)
        screenshots_text = ""
        if args.shots:
            with open(args.shots, encoding="utf-8") as f:
                play = f.read()
            # The shots are checked even when they are not listed: they are installed.
            listed = screenshots_xml(play, args.shots_dir or ".", args.shots_url or "https://unused.invalid")
            screenshots_text = listed if args.shots_url else ""
    except (OSError, MetainfoError) as e:
        print(f"metainfo: {e}", file=sys.stderr)
        return 1
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(fill(template, releases_text, screenshots_text))
    return 0


if __name__ == "__main__":
    sys.exit(main())
