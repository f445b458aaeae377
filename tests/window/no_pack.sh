#!/usr/bin/env bash
# With no content pack anywhere the game has nothing to show: headless or in a
# window (on a virtual X display, where it could open one), it says in one line
# every folder it looked in and ends with code 1. So does a --content that is
# not a folder. A copy of the binary alone in a scratch folder finds no pack
# beside it, none in its prefix, none in the data folders and none in the working folder.
# Usage: no_pack.sh GAME WORK_DIR
set -uo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work/prefix/bin" "$work/elsewhere"
cp "$game" "$work/prefix/bin/scrubbleton"
copy=$work/prefix/bin/scrubbleton
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

command -v Xvfb >/dev/null || { echo "the no-pack test needs Xvfb (scripts/packages/test.txt)"; exit 1; }
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
. "$(dirname "$0")/../support/virtual_display.sh"
start_virtual_display "$work"
display=$DISPLAY

# expect_no_pack NAME WANT... -- COMMAND...: code 1, one line of output containing every WANT.
expect_no_pack() {
  local name=$1 wants=()
  shift
  while [ "$1" != "--" ]; do wants+=("$1"); shift; done
  shift
  (cd "$work/elsewhere" && env DISPLAY="$display" SDL_AUDIODRIVER=dummy XDG_DATA_DIRS="$work/nowhere" \
    timeout 20 "$@" </dev/null >"$work/$name.out" 2>&1)
  local code=$?
  [ "$code" = 1 ] || fail "$name: exit code $code, not 1"
  local lines
  lines=$(wc -l <"$work/$name.out")
  [ "$lines" = 1 ] || fail "$name: $lines lines of output, not one"
  for want in "${wants[@]}"; do
    grep -qF -- "$want" "$work/$name.out" || fail "$name: does not say '$want'"
  done
  grep -q "missing" "$work/$name.out" && fail "$name: went on to load the pack's files one by one"
  [ "$failures" = 0 ] || cat "$work/$name.out"
}

# Every folder searched, in the order searched, the build tree's and the prefix's first.
looked="looked in $work/prefix/bin/content, $work/prefix/share/scrubbleton, $work/nowhere/scrubbleton and $work/elsewhere/content"
expect_no_pack headless "$looked" "--content DIR" -- "$copy" --headless --store "$work/store"
expect_no_pack window "$looked" "--content DIR" -- "$copy" --store "$work/store"
expect_no_pack window-given "no content pack at $work/none (--content)" -- "$copy" --content "$work/none" --store "$work/store"
expect_no_pack headless-file "no content pack at $copy (--content): not a folder" -- \
  "$copy" --headless --content "$copy" --store "$work/store"

# An empty working folder pack is a pack: the game plays on, naming each missing file.
mkdir -p "$work/elsewhere/content"
(cd "$work/elsewhere" && printf 'wait 1\nquit\n' | env XDG_DATA_DIRS="$work/nowhere" \
  timeout 20 "$copy" --headless --store "$work/store" >"$work/empty-pack.out" 2>&1)
code=$?
[ "$code" = 0 ] || fail "an empty pack: exit code $code, not 0"
grep -q "missing" "$work/empty-pack.out" || fail "an empty pack: no missing file named"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s); output in $work"
  exit 1
fi
echo "no-pack test passed: $(cat "$work/headless.out")"
