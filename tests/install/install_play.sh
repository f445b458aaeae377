#!/usr/bin/env bash
# Installs the built game into a scratch prefix and plays the installed binary
# headless from the title screen to the venue map.
#   install_play.sh CMAKE BUILD_DIR SCRATCH VERSION SOURCE_DIR PYTHON [APPSTREAMCLI] [DESKTOP_FILE_VALIDATE]
set -uo pipefail
cmake=$1 build=$2 scratch=$3 version=$4 source=$5 python=$6 appstreamcli=${7:-} desktop_validate=${8:-}
app_id=org.scrubbleton.Scrubbleton
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

rm -rf "$scratch"
mkdir -p "$scratch"
prefix=$scratch/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || {
  cat "$scratch/install.log"
  echo "FAIL: cmake --install"
  exit 1
}

# Everything a desktop needs to list and start the game is in place.
expected=(
  bin/scrubbleton
  share/scrubbleton/play-btn.png
  share/scrubbleton/kids_game_bgm.mp3
  "share/scrubbleton/Marker Felt.ttf"
  share/applications/$app_id.desktop
  share/metainfo/$app_id.metainfo.xml
  share/doc/scrubbleton/LICENSE
  share/doc/scrubbleton/CREDITS
  share/doc/scrubbleton/OFL.txt
  share/scrubbleton/OFL.txt
)
for n in 16 24 32 48 64 128 256 512; do expected+=("share/icons/hicolor/${n}x${n}/apps/scrubbleton.png"); done
# The store page's screenshots, which the game took of itself while it was built.
shots=(title map farm airoplane car)
for shot in "${shots[@]}"; do expected+=("share/scrubbleton/screenshots/$shot.png"); done
for f in "${expected[@]}"; do [ -s "$prefix/$f" ] || fail "not installed: $f"; done
[ -x "$prefix/bin/scrubbleton" ] || fail "the installed binary is not executable"
# Each icon is a PNG of the size its folder names.
for n in 16 48 256; do
  icon=$prefix/share/icons/hicolor/${n}x${n}/apps/scrubbleton.png
  size=$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$size" = "${n}x${n}" ] || fail "icon ${n}x${n} is $size"
done
# The fonts' licence, with the notice that names the reserved font name, beside the
# fonts and with the other licences.
for f in share/scrubbleton/OFL.txt share/doc/scrubbleton/OFL.txt; do
  grep -q 'Reserved Font Name .Quicksand' "$prefix/$f" && grep -q "SIL OPEN FONT LICENSE Version 1.1" "$prefix/$f" ||
    fail "$f does not hold the fonts' notice and licence"
done
for shot in "${shots[@]}"; do
  size=$(od -An -tu1 -j16 -N8 "$prefix/share/scrubbleton/screenshots/$shot.png" 2>/dev/null |
    awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$size" = "1024x768" ] || fail "screenshot $shot.png is $size, not 1024x768"
done
# The pack is the built pack, file for file (the screenshots beside it apart).
diff -rq -x screenshots "$build/content" "$prefix/share/scrubbleton" >/dev/null ||
  fail "the installed pack differs from the built one"
# No library the game does not use: SDL2_image, and the libtiff and libwebp it brought.
if command -v ldd >/dev/null; then
  ldd "$prefix/bin/scrubbleton" >"$scratch/ldd.txt" 2>&1 || fail "ldd of the installed binary"
  if grep -E "libSDL2_image|libtiff|libwebp" "$scratch/ldd.txt"; then fail "the installed binary links a library it does not use"; fi
fi
grep -q "^Icon=scrubbleton$" "$prefix/share/applications/$app_id.desktop" || fail "the .desktop file names another icon"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo does not list release $version"
if [ -n "$desktop_validate" ]; then
  "$desktop_validate" "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
fi
# Every release of the changelog is listed, newest first, with what it brought.
grep -q '<release version="0.2.0" date="2026-12-24">' "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo does not list release 0.2.0 from the changelog"
grep -q '<content_attribute id="money-advertising">none</content_attribute>' \
  "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo has no content rating for advertising"
# The same metainfo where the screenshots are published (a made-up address: a
# screenshot in AppStream is a web address, and this build has none of its own).
"$python" "$source/dist/metainfo.py" --template "$source/dist/$app_id.metainfo.xml.in" \
  --changelog "$source/CHANGELOG.md" --version "$version" --out "$scratch/$app_id.metainfo.xml" \
  --shots "$source/dist/screenshots.play" --shots-dir "$prefix/share/scrubbleton/screenshots" \
  --shots-url https://example.org/scrubbleton/screenshots || fail "metainfo.py with screenshots"
[ "$(grep -c '<screenshot[ >]' "$scratch/$app_id.metainfo.xml")" = "${#shots[@]}" ] ||
  fail "the metainfo with screenshots does not list the ${#shots[@]} screenshots"
if [ -n "$appstreamcli" ]; then
  # --strict: a warning or a remark fails too; only pedantic hints pass (the ID's capitals).
  for metainfo in "$prefix/share/metainfo/$app_id.metainfo.xml" "$scratch/$app_id.metainfo.xml"; do
    "$appstreamcli" validate --no-net --pedantic --strict "$metainfo" || fail "appstreamcli validate $metainfo"
  done
fi

# Plays one binary from a folder where no ./content exists: title screen, then the
# play button leads to the venue map, and no picture or sound was missing.
# play NAME BINARY [env settings...]
play() {
  local name=$1 binary=$2
  shift 2
  local out=$scratch/$name.out
  (cd "$scratch/elsewhere" &&
    printf 'wait 3\ndown 612 234\nup 612 234\nframes 2\nquit\n' |
    env "$@" "$binary" --headless --store "$scratch/$name.store" >"$out" 2>&1)
  local code=$?
  [ "$code" -eq 0 ] || { fail "$name: exit code $code"; return; }
  grep -qx "scene MainScreen" "$out" || fail "$name: never reached the title screen"
  grep -qx "scene LevelScreen" "$out" || fail "$name: the play button did not open the venue map"
  if grep -q "missing:" "$out"; then
    fail "$name: content missing"
    grep -m3 "missing:" "$out"
  fi
}
mkdir -p "$scratch/elsewhere"

[ "$("$prefix/bin/scrubbleton" --version)" = "scrubbleton $version" ] || fail "--version of the installed binary"
play installed "$prefix/bin/scrubbleton" -u XDG_DATA_DIRS

# The whole prefix moved: the binary still finds the pack beside it.
mv "$prefix" "$scratch/moved"
play moved "$scratch/moved/bin/scrubbleton" -u XDG_DATA_DIRS

# The binary alone, copied away: XDG_DATA_DIRS leads it to the pack.
mkdir -p "$scratch/copy"
cp "$scratch/moved/bin/scrubbleton" "$scratch/copy/"
play copied "$scratch/copy/scrubbleton" XDG_DATA_DIRS="/nonexistent:$scratch/moved/share"

# The same copy with nothing to lead it to a pack says where it looked, in one line,
# and ends with code 1 (which is what the checks above would see if the search failed).
(cd "$scratch/elsewhere" && printf 'wait 3\nquit\n' |
  env XDG_DATA_DIRS="$scratch/nowhere" "$scratch/copy/scrubbleton" --headless --store "$scratch/lost.store" \
  >"$scratch/lost.out" 2>&1)
code=$?
[ "$code" -eq 1 ] || fail "a binary without a pack ended with code $code, not 1"
grep -qF "no content pack found: looked in $scratch/copy/content" "$scratch/lost.out" ||
  fail "a binary without a pack did not say where it looked"
[ "$(wc -l <"$scratch/lost.out")" -eq 1 ] || fail "a binary without a pack said more than one line"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s); output in $scratch"
  exit 1
fi
rm -rf "$scratch"
echo "installed, validated and played"
