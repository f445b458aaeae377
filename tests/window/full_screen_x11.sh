#!/usr/bin/env bash
# Full screen on and off in a real X window on a virtual display (Xvfb, a 5:4
# screen of 1280 x 1024), with the window manager named (openbox) or with none:
# a bare X server obeys no request for full screen and sends no resize back, a
# window manager does both, a moment later.
# Usage: full_screen_x11.sh TEST_BINARY none|openbox WORK_DIR
set -uo pipefail
tests=$1 wm=$2 work=$3
rm -rf "$work" && mkdir -p "$work"

needs="Xvfb"
[ "$wm" = none ] || needs="$needs $wm xprop"
for tool in $needs; do
  command -v "$tool" >/dev/null || { echo "the full-screen test needs $tool (scripts/packages/test.txt)"; exit 1; }
done

xvfb_pid="" wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

. "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display "$work"

filter='FullScreenOnX11.*'
if [ "$wm" = none ]; then
  # Nothing makes the window full screen: only leaving it is checked.
  filter='FullScreenOnX11.Leaving*'
else
  # An empty home: the window manager reads no one's settings.
  mkdir -p "$work/home"
  HOME="$work/home" XDG_CONFIG_HOME="$work/home" "$wm" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # It is ready once it has named itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$wm_pid" 2>/dev/null || { echo "$wm ended early"; cat "$work/wm.log"; exit 1; }
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
    { echo "$wm did not start"; cat "$work/wm.log"; exit 1; }
fi

SDL_AUDIODRIVER=dummy "$tests" --gtest_filter="$filter"
