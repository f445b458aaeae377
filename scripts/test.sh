#!/usr/bin/env bash
# Builds the game and runs every test twice: a plain build in build/ and one with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/. Installs the
# packages it needs first (as root, or through sudo). Exits non-zero when a build
# or a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# The build folders (build/ and build-asan/ unless SCRUB_BUILD_DIR names another).
build=${SCRUB_BUILD_DIR:-build}
asan=${build}-asan

bash scripts/install-deps.sh test

failed=0

echo "== $build/ (RelWithDebInfo)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRUB_WERROR=ON
cmake --build "$build" -j"$jobs"
(cd "$build" && ctest --output-on-failure -j"$jobs") || failed=1

echo "== $asan/ (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S . -B "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRUB_SANITIZE=ON -DSCRUB_WERROR=ON -DSCRUB_BENCH=OFF
cmake --build "$asan" -j"$jobs"
(cd "$asan" &&
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j"$jobs") || failed=1

if [ "$failed" -ne 0 ]; then
  echo "== some tests failed" >&2
  exit 1
fi
echo "== all tests passed"
