#!/usr/bin/env bash
# Compares two recordings of the whole test run (SCRUB_RECORD_DIR=DIR ctest: every
# line each game a test runs says, a file per test), e.g. before and after a redesign
# that must change nothing. Usage: bash scripts/compare-recordings.sh BEFORE AFTER
# Left out of the comparison, as they differ from one run of the same binary to
# the next: the full-screen ad request (drawn from the system's random source),
# the scratch folders' random names and the seconds in a damaged store's new name;
# and lines that name a source file (path/to/File.cpp or .h).
set -euo pipefail
a=$1 b=$2
norm() {
  grep -v -x 'host showFullAd' "$1" |
    sed -E 's#/tmp/scrub-[A-Za-z0-9]{6}#/tmp/scrub-X#g; s#\.corrupt-[0-9]+#.corrupt-T#g; s#kvstore-test-[A-Za-z0-9]{6}#kvstore-test-X#g; s#scrub-frame-play-[0-9]+#scrub-frame-play-P#g' |
    sed -E 's#[A-Za-z0-9_/.-]+\.(cpp|h)\b#<source file>#g'
}
status=0
diff <(cd "$a" && ls) <(cd "$b" && ls) || { echo "the two recordings hold different files"; status=1; }
for f in $(cd "$a" && ls); do
  [ -f "$b/$f" ] || continue
  if ! cmp -s <(norm "$a/$f") <(norm "$b/$f"); then
    echo "differs: $f"; diff <(norm "$a/$f") <(norm "$b/$f") | cut -c1-200 | head -5; status=1
  fi
done
n=$(cd "$a" && ls | wc -l)
lines=$(cat "$a"/* | wc -l)
[ $status -eq 0 ] && echo "identical: $n files, $lines lines"
exit $status
