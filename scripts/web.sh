#!/usr/bin/env bash
# The game as a web page. Installs the packages it needs (emscripten and the rest
# of scripts/packages/web.txt), builds the page into build-web/ (a plain static
# folder) and serves it on http://127.0.0.1:8080 (PORT= changes the port).
#
#   bash scripts/web.sh          build, then serve until Ctrl+C
#   bash scripts/web.sh build    only build
#
# The emscripten build tree is build-wasm/ (WEB_BUILD_DIR= to change it), which
# also keeps the wasm builds of the C libraries, so a rebuild does not redo them;
# WEB_OUT= puts the page elsewhere than build-web/.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-serve}
case "$what" in
  build | serve) ;;
  *) echo "usage: bash scripts/web.sh [build]" >&2; exit 2 ;;
esac
port=${PORT:-8080}
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "web.sh: PORT must be a port number, not '$port'" >&2
  exit 2
fi
tree=${WEB_BUILD_DIR:-build-wasm}
out=$(realpath -m "${WEB_OUT:-build-web}")
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

bash scripts/install-deps.sh web

# emscripten's optimising link runs node scripts that need Debian's acorn; a node
# that is not Debian's does not look in Debian's folder of node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export WEB_JOBS=$jobs

start=$(date +%s)
emcmake cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DSCRUB_WEB_OUT="$out" >/dev/null
cmake --build "$tree" -j"$jobs"
echo "== the page is in $out ($(( $(date +%s) - start )) s)"

[ "$what" = build ] && exit 0
echo "== serving $out on http://127.0.0.1:$port (Ctrl+C stops)"
cd "$out"
exec python3 -m http.server "$port" --bind 127.0.0.1
