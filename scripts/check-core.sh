#!/usr/bin/env bash
# Checks a build made with -DSCRUB_DESKTOP=OFF -DSCRUB_WITH_JDK=OFF: nothing in it was
# compiled against or linked with SDL or a JDK, and its headless binary plays from the
# title screen to the venue map.
#   scripts/check-core.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: check-core.sh BUILD_DIR}
binary=$build/scrubbleton
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ -x "$binary" ] || { echo "FAIL: no $binary"; exit 1; }
if grep -qiE 'SDL2|/jvm/' "$build/compile_commands.json"; then
  fail "something was compiled against SDL or a JDK:"
  grep -oiE '[^ "]*(SDL2|/jvm/)[^ "]*' "$build/compile_commands.json" | sort -u | head -5
fi
if ldd "$binary" | grep -qi 'sdl'; then
  fail "the binary links SDL:"
  ldd "$binary" | grep -i sdl
fi
if nm -C "$binary" | grep -q ' JNI_OnLoad'; then fail "the binary has the real-JVM bridge"; fi
# The runners make the binary; the game library holds neither.
if nm -C --defined-only "$build/libscrubbleton_game.a" | grep -qE ' (runHeadless|runDesktop)\('; then
  fail "the game library holds a runner"
fi

# No window in this build: asking for one is refused with exit code 1 and a reason.
refusal=$(timeout 20 "$binary" --store "" 2>&1 </dev/null)
code=$?
[ "$code" -eq 1 ] || fail "a window run ended with exit code $code, not 1"
case $refusal in *"has no window"*) ;; *) fail "a window run did not say that this build has no window" ;; esac

scratch=$(mktemp -d)
out=$scratch/play.out
printf 'wait 3\ndown 612 234\nup 612 234\nframes 2\ndump\nquit\n' |
  "$binary" --headless --store "$scratch/store" >"$out" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "the headless play ended with exit code $code"
grep -qx "scene MainScreen" "$out" || fail "never reached the title screen"
grep -qx "scene LevelScreen" "$out" || fail "the play button did not open the venue map"
grep '^dump ' "$out" | sed 's/^dump //' | /usr/bin/python3 -c '
import json, sys
dump = json.loads(sys.stdin.readline())
assert dump["scene"] == "LevelScreen" and dump["tree"]["type"] == "Scene", dump["scene"]
' || fail "no readable dump of the venue map"
if grep -q "missing:" "$out"; then fail "content missing"; fi
if [ "$failures" -ne 0 ]; then
  echo "output in $out"
  exit 1
fi
rm -rf "$scratch"
echo "core build: no SDL, no JDK, and it plays"
