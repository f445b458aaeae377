# Sourced by the window benchmarks: a scratch folder ($work) and a virtual X
# display of their own for the run, both gone when the script exits, with the
# game if $game_pid still names it.
work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup_window_bench() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup_window_bench EXIT

# start_virtual_display DIR starts Xvfb on a free display and sets DISPLAY to it.
. "$(dirname "${BASH_SOURCE[0]}")/../tests/support/virtual_display.sh"
