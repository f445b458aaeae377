#!/usr/bin/env bash
# What a window left alone costs: the game in a real window on a virtual X
# display, taken to a screen with synthetic clicks and left alone there; its
# processor time is then read from /proc for 20 s and printed as a share of
# one core. Aim: 2 % or less wherever nothing moves (the title and the hubs once
# they have arrived; the gym's hint hand keeps moving, so it is drawn).
# Usage: bench/idle_cpu.sh GAME CONTENT_DIR [title|house|gym ...] [-- GAME OPTIONS]
#   taskset -c 0 bench/idle_cpu.sh build/scrubbleton build/content title gym
set -uo pipefail
game=$1 content=$2
shift 2
screens=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do screens+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
extra=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(title house gym)
seconds=${IDLE_SECONDS:-20}

. "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work"

# Processor time of the game so far, in clock ticks (user + system).
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
await() {
  for _ in $(seq 300); do
    grep -qF -- "$1" "$work/log" && return 0
    sleep 0.1
  done
  echo "no '$1' in the log"; cat "$work/log"; exit 1
}
click() {
  xdotool mousemove --window "$window" "$1" "$((768 - $2))" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
}
# Any host card in the way (a phone host's ad) is closed by its close button.
close_card() { sleep 0.5; grep -qF "dialog: Advertisement" "$work/log" && click 889 678; }

for screen in "${screens[@]}"; do
  : >"$work/log"
  SDL_AUDIODRIVER=dummy "$game" --store "$work/store" --content "$content" "${extra[@]}" >"$work/log" 2>&1 &
  game_pid=$!
  await "scene MainScreen"
  window=$(xdotool search --sync --name '^Scrubbleton$' | head -n1)
  case $screen in
    title) ;;
    gym)
      sleep 1; click 612 234; await "scene LevelScreen"; close_card; sleep 3
      click 888 658; await "scene ClubHouse"; sleep 2
      click 312 564; await "scene Gym" ;;
    house)
      sleep 1; click 612 234; await "scene LevelScreen"; close_card; sleep 3
      click 661 657; await "scene House" ;;
    *) echo "unknown screen $screen (title, house, gym)"; exit 2 ;;
  esac
  sleep 3  # let it arrive: tools slide in, panels unfold
  hz=$(getconf CLK_TCK)
  t0=$(ticks); s0=$(date +%s.%N)
  sleep "$seconds"
  t1=$(ticks); s1=$(date +%s.%N)
  awk -v t="$((t1 - t0))" -v hz="$hz" -v a="$s0" -v b="$s1" -v s="$screen" \
    -v r="$(grep -o 'renderer [^,]*' "$work/log" | tail -n1)" \
    'BEGIN { printf "idle_cpu: %-6s %5.1f %% of a core over %.0f s (%s)\n", s, 100 * t / hz / (b - a), b - a, r }'
  kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; game_pid=""
done
