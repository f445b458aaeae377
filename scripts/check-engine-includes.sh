#!/usr/bin/env bash
# Checks that the engine's modules include one another only downwards, in the
# order docs/ENGINE.md gives ("Which module may include which"), and that no
# engine file includes the game. Prints each include that breaks the order and
# exits 1 when there is one.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# A module's rank: it may include its own files and those of lower ranks.
rank() {
  case "$1" in
    base) echo 0 ;;
    math) echo 10 ;;
    audio | store | jni) echo 15 ;;
    render) echo 20 ;;
    scene) echo 30 ;;
    actions) echo 40 ;;
    input) echo 50 ;;
    director) echo 60 ;;
    ui | particles) echo 70 ;;
    draw) echo 80 ;;
    driver) echo 90 ;;
    backend/*) echo 100 ;;
    *) echo "" ;;
  esac
}

# A file's module: its folder below engine/ (backend/<name> for the backends).
module_of() {
  local rest=${1#engine/}
  case "$rest" in
    backend/*) rest=${rest#backend/}; echo "backend/${rest%%/*}" ;;
    *) echo "${rest%%/*}" ;;
  esac
}

broken=0
while IFS= read -r file; do
  from=$(module_of "$file")
  from_rank=$(rank "$from")
  if [ -z "$from_rank" ]; then
    echo "$file: the module $from has no place in the order (add it to docs/ENGINE.md and this script)"
    broken=1
    continue
  fi
  while IFS= read -r included; do
    case "$included" in
      engine/*) ;;
      app/* | core/* | bridge/* | menus/* | frame/* | venues/* | host/* | content/*)
        echo "$file includes $included: the engine knows nothing of the game"
        broken=1
        continue ;;
      *) continue ;;
    esac
    to=$(module_of "$included")
    [ "$to" = "$from" ] && continue
    to_rank=$(rank "$to")
    if [ -n "$to_rank" ] && [ "$to_rank" -lt "$from_rank" ]; then continue; fi
    echo "$file includes $included: $from may not include $to"
    broken=1
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find engine -name '*.cpp' -o -name '*.h' | sort)

if [ "$broken" -ne 0 ]; then
  echo "the engine's include order is broken (see docs/ENGINE.md)" >&2
  exit 1
fi
echo "engine includes keep their order"
