#!/usr/bin/env bash
# Builds the game and runs every test twice: a plain build in build/ and one with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/. Then builds the
# platform-neutral core once in build-core/ (no SDL, no JDK) and plays its headless
# binary. Last it builds the web version (build-web/) and runs its browser tests in
# headless Chromium against it. Installs the packages it needs first (as root, or
# through sudo). Exits non-zero when a build or a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# The build folders (build/ and build-asan/ unless SCRUB_BUILD_DIR names another).
build=${SCRUB_BUILD_DIR:-build}
asan=${build}-asan
core=${build}-core

bash scripts/install-deps.sh test

failed=0

echo "== $build/ (RelWithDebInfo)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRUB_WERROR=ON
cmake --build "$build" -j"$jobs"
(cd "$build" && ctest --output-on-failure -j"$jobs") || failed=1

echo "== $asan/ (AddressSanitizer, UndefinedBehaviorSanitizer)"
# At -O1 with line tables only: half the compiling of -O2 -g, the tests as quick, and
# every sanitizer report still names its files and lines.
cmake -S . -B "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRUB_SANITIZE=ON -DSCRUB_WERROR=ON -DSCRUB_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
cmake --build "$asan" -j"$jobs"
(cd "$asan" &&
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j"$jobs") || failed=1

echo "== $core/ (no SDL, no JDK: the engine and the game, headless only)"
cmake -S . -B "$core" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCRUB_DESKTOP=OFF -DSCRUB_WITH_JDK=OFF -DSCRUB_WERROR=ON
cmake --build "$core" -j"$jobs"
bash scripts/check-core.sh "$core" || failed=1

echo "== build-web/ (the web version) and its browser tests in headless Chromium"
if bash scripts/web.sh build; then
  SCRUB_BUILD_DIR="$build" bash tests/web/run.sh || failed=1
else
  echo "== the web version did not build" >&2
  failed=1
fi

if [ "$failed" -ne 0 ]; then
  echo "== some tests failed" >&2
  exit 1
fi
echo "== all tests passed"
