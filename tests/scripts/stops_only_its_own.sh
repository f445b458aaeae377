#!/usr/bin/env bash
# The scripts, tests and benchmarks stop only the processes they started, by their
# process id: a kill by name (pkill, killall) on a shared machine can end someone
# else's game or display. Lists every line of the tree that kills by name.
# Usage: stops_only_its_own.sh SOURCE_DIR
set -uo pipefail
source=$1
self=tests/scripts/stops_only_its_own.sh
found=$(cd "$source" && find . \( -name .git -o -name 'build*' -o -name node_modules \) -prune -o -type f \
  \( -name '*.sh' -o -name '*.py' -o -name '*.cmake' -o -name CMakeLists.txt -o -path './.ci/*' \) -print |
  grep -vx "./$self" | xargs -r -d '\n' grep -nHE '(^|[^[:alnum:]_-])(pkill|killall)([^[:alnum:]_-]|$)')
if [ -n "$found" ]; then
  echo "processes stopped by name rather than by the id of the one started:"
  echo "$found"
  exit 1
fi
echo "every script stops its own processes by id"
