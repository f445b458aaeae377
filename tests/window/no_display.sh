#!/usr/bin/env bash
# Without a display the window cannot be shown: the game says so in one line,
# points at --headless and ends with code 1 instead of running unseen.
# Usage: no_display.sh GAME CONTENT_DIR WORK_DIR
set -uo pipefail
game=$1 content=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
# An empty runtime folder: the Wayland library finds no compositor there and keeps quiet.
mkdir -m 700 "$work/xdg"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/xdg" \
  timeout 20 "$game" --store "$work/store" --content "$content" >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 1 ] || { echo "exit code $code, not 1"; cat "$work/out" "$work/err"; exit 1; }
lines=$(cat "$work/out" "$work/err" | wc -l)
[ "$lines" = 1 ] || { echo "$lines lines of output, not one:"; cat "$work/out" "$work/err"; exit 1; }
grep -q -- "--headless" "$work/err" || { echo "no hint at --headless:"; cat "$work/err"; exit 1; }
grep -qi "display" "$work/err" || { echo "does not say that there is no display:"; cat "$work/err"; exit 1; }
echo "no-display test passed: $(cat "$work/err")"
