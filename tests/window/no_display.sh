#!/usr/bin/env bash
# Without a display the window cannot be shown: the game says so in one line,
# points at --headless and ends with code 1 instead of running unseen.
# Usage: no_display.sh GAME CONTENT_DIR WORK_DIR
set -uo pipefail
game=$1 content=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
# Once with no runtime folder at all (where the Wayland library, if asked, would say
# that XDG_RUNTIME_DIR is not set: it must not be asked), once with an empty one.
mkdir -m 700 "$work/xdg"
for runtime in unset "$work/xdg"; do
  if [ "$runtime" = unset ]; then runtime_env=(-u XDG_RUNTIME_DIR); else runtime_env=(XDG_RUNTIME_DIR="$runtime"); fi
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u SDL_VIDEODRIVER "${runtime_env[@]}" SDL_AUDIODRIVER=dummy \
    timeout 20 "$game" --store "$work/store" --content "$content" >"$work/out" 2>"$work/err"
  code=$?
  [ "$code" = 1 ] || { echo "runtime folder $runtime: exit code $code, not 1"; cat "$work/out" "$work/err"; exit 1; }
  lines=$(cat "$work/out" "$work/err" | wc -l)
  [ "$lines" = 1 ] || { echo "runtime folder $runtime: $lines lines of output, not one:"; cat "$work/out" "$work/err"; exit 1; }
  grep -q -- "--headless" "$work/err" || { echo "no hint at --headless:"; cat "$work/err"; exit 1; }
  grep -qi "display" "$work/err" || { echo "does not say that there is no display:"; cat "$work/err"; exit 1; }
done
echo "no-display test passed: $(cat "$work/err")"
