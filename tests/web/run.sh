#!/usr/bin/env bash
# Runs the browser tests of the web version in headless Chromium: installs the
# test tools from the lock file (no browser download: Debian's chromium is
# used), then every tests/web/*.test.mjs with node's test runner, one file at a
# time. Arguments, if any, name the test files to run instead.
# Needs the web build (bash scripts/web.sh build) and the desktop build
# (SCRUB_BUILD_DIR, default build/) whose headless driver gives the native side.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(./*.test.mjs)
# One file at a time: each starts its own browser, and timings stay honest on two cores.
one_at_a_time=()
if node --help 2>/dev/null | grep -q -- '--test-concurrency'; then one_at_a_time=(--test-concurrency=1); fi
exec node --test "${one_at_a_time[@]}" "${files[@]}"
