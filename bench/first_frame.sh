#!/usr/bin/env bash
# From exec to the first frame on the screen: the game is started in a real
# window on a virtual X display, several times, and the time from launching it
# to its "first frame shown" log line (written once the first frame has been
# presented) is taken from outside the process. Prints each run, the median
# and the worst. Aim: 100 ms or less. The first run is a first start: no store
# yet, so the game stores every default before its first scene (one write, two
# fsyncs; it was one write each, 34 fsyncs, and that run took 150 to 270 ms on a
# busy disk); it is counted with the rest and also named on its own.
# Usage: bench/first_frame.sh GAME CONTENT_DIR [RUNS] [-- GAME OPTIONS]
#   taskset -c 0 bench/first_frame.sh build/scrubbleton build/content 10
set -uo pipefail
game=$1 content=$2 runs=${3:-10}
shift $(( $# < 3 ? $# : 3 ))
[ "${1:-}" = "--" ] && shift
extra=("$@")
. "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work"

times=()
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  shown=""
  # The game's log, line by line as it comes; the clock is read when the line arrives.
  while IFS= read -r line; do
    if [[ $line == *"first frame shown"* ]]; then shown=$(date +%s%N); break; fi
  done < <(SDL_AUDIODRIVER=dummy exec "$game" --store "$work/store" --content "$content" "${extra[@]}" 2>&1)
  # $! is the game itself (the process substitution exec'd it): stop that one process.
  game_pid=$!
  kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; game_pid=""
  [ -n "$shown" ] || { echo "first_frame: run $run: no 'first frame shown' line"; exit 1; }
  ms=$(( (shown - start) / 1000000 ))
  times+=("$ms")
  note=""
  [ "$run" = 1 ] && note=" (first start: no store yet)"
  echo "first_frame: run $run: $ms ms$note"
done
printf '%s\n' "${times[@]}" | sort -n | awk -v first="${times[0]}" '{ v[NR] = $1 } END {
  printf "first_frame: median %d ms, worst %d ms over %d runs, the first start %d ms (aim: 100 ms or less)\n",
    v[int((NR + 1) / 2)], v[NR], NR, first }'
