#!/usr/bin/env bash
# The browser bench of the web version (bench/web/web_bench.mjs): installs the
# test tools of tests/web if missing, then runs it. Not run by the tests.
# Usage: bash bench/web/web_bench.sh [ROUNDS]
#   with SCRUB_WEB_DIR (default build-web/) and SCRUB_BUILD_DIR (default build/).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tests="$here/../../tests/web"
if [ ! -d "$tests/node_modules/puppeteer-core" ]; then
  (cd "$tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
exec node "$here/web_bench.mjs" "$@"
