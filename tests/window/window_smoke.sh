#!/usr/bin/env bash
# The real window on a virtual X display. First as a phone shows it
# (--phone-host): the game starts, a synthetic mouse click on the title
# screen's play button opens the venue map, the host's full-screen ad card
# comes up over it and its close button takes it away. Then with the family
# host: the map asks for its ad but none is shown, the window is widened (the
# picture keeps its shape between bars), the back key leads home and the exit
# dialog's yes, clicked through the bars' offset, ends the game. (Full screen is left to the
# off-screen window tests and to full_screen_x11.sh, which runs a window manager.)
# Usage: window_smoke.sh GAME CONTENT_DIR WORK_DIR
set -uo pipefail
game=$1 content=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
log=$work/game.log

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window smoke test needs $tool (scripts/packages/test.txt)"; exit 1; }
done

xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

. "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display "$work"

# Starts the game with the given options, logging to $log.
start() {
  : >"$log"
  SDL_AUDIODRIVER=dummy "$game" --store "$work/store" --content "$content" "$@" >"$log" 2>&1 &
  game_pid=$!
}

# Waits up to 30 s for the $2-th (default first) log line containing $1.
await() {
  local want=${2:-1}
  for _ in $(seq 300); do
    [ "$(grep -cF -- "$1" "$log")" -ge "$want" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended early"; cat "$log"; exit 1; }
    sleep 0.1
  done
  echo "no '$1' in the log:"; cat "$log"; exit 1
}
# Clicks design point (x, y) (origin bottom left) in a window whose 1024 x 768
# picture starts $left pixels from its left edge (bars beside a wider window).
left=0
click() {
  xdotool mousemove --window "$window" "$(($1 + left))" "$((768 - $2))" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}

# Waits for the window, checks its size and opens the venue map from the title screen.
to_the_map() {
  await "renderer"
  window=$(xdotool search --sync --name '^Scrubbleton$' | head -n1)
  [ -n "$window" ] || { echo "no window titled Scrubbleton"; exit 1; }
  read -r w h < <(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | tr '\n' ' ')
  [ "$w" = 1024 ] && [ "$h" = 768 ] || { echo "window is ${w}x${h}, not 1024x768"; exit 1; }
  await "scene MainScreen"
  sleep 1   # the title screen's panel unfolds
  click 612 234
  await "scene LevelScreen"
  await "host showFullAd"
}
# Ends the game in its own way; it must leave with code 0.
await_exit() {
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game_pid" 2>/dev/null; then echo "the game did not end on $1"; cat "$log"; exit 1; fi
  wait "$game_pid"; code=$?
  game_pid=""
  [ "$code" = 0 ] || { echo "the game ended with code $code"; cat "$log"; exit 1; }
}

start --phone-host
to_the_map
# The video driver is named once, and no Wayland probe spoke up on this X display.
[ "$(grep -c "^I/engine: video driver x11$" "$log")" = 1 ] || { echo "the video driver is not named once:"; cat "$log"; exit 1; }
if grep -q "XDG_RUNTIME_DIR" "$log"; then echo "a Wayland probe's line in the log:"; cat "$log"; exit 1; fi
await "dialog: Advertisement (placeholder)"
# The ad card's close button, top right of the card.
click 889 678
await "dialog closed"
kill "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=""

start
to_the_map
sleep 1
if grep -q "dialog: Advertisement" "$log"; then echo "the family host showed an ad card"; cat "$log"; exit 1; fi
# A wider window keeps the picture's shape: 128-pixel bars left and right, and
# the clicks below land through the picture's rectangle.
xdotool windowsize "$window" 1280 768
sleep 0.5
left=128

# Escape is the back key: on the map it opens the host's back dialog, whose yes
# leads to the title screen; there it opens the exit dialog, whose yes ends the
# game cleanly.
xdotool key --window "$window" Escape
await "dialog: Leave this screen?"
click 417 314
await "scene MainScreen" 2
sleep 1
xdotool key --window "$window" Escape
await "dialog: Quit the game?"
click 417 314
await_exit "the exit dialog's yes"
echo "window smoke test passed"
