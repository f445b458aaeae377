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

# Starts Xvfb on a free display and sets DISPLAY to it.
start_virtual_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
}
