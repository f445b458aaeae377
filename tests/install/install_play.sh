#!/usr/bin/env bash
# Installs the built game into a scratch prefix and plays the installed binary
# headless from the title screen to the venue map.
#   install_play.sh CMAKE BUILD_DIR SCRATCH VERSION [APPSTREAMCLI] [DESKTOP_FILE_VALIDATE]
set -uo pipefail
cmake=$1 build=$2 scratch=$3 version=$4 appstreamcli=${5:-} desktop_validate=${6:-}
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
# The pack is the built pack, file for file.
diff -rq "$build/content" "$prefix/share/scrubbleton" >/dev/null || fail "the installed pack differs from the built one"
grep -q "^Icon=scrubbleton$" "$prefix/share/applications/$app_id.desktop" || fail "the .desktop file names another icon"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo does not list release $version"
if [ -n "$desktop_validate" ]; then
  "$desktop_validate" "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
fi
if [ -n "$appstreamcli" ]; then
  "$appstreamcli" validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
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
