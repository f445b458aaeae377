# Sourced by the scripts that open real windows (tests/window, the window
# benchmarks): start_virtual_display DIR starts Xvfb, a 5:4 screen of
# 1280 x 1024, on a display no one else uses, keeping its files in DIR, and
# exports DISPLAY for it. The caller stops it: its process id is in $xvfb_pid.
start_virtual_display() {
  local dir=$1
  # Xvfb picks a free display and writes its number on descriptor 3.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
  [ -s "$dir/display" ] || { echo "Xvfb did not start"; cat "$dir/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$dir/display")"
}
