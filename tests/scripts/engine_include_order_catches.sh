#!/usr/bin/env bash
# The include-order check fails on each kind of include it is there to stop, and
# passes the includes the order allows. Each case is a one-file engine in a
# scratch folder: the file, the line it includes, whether the check must pass,
# and the words its complaint must hold.
# Usage: engine_include_order_catches.sh SOURCE_DIR
set -uo pipefail
check=$1/scripts/check-engine-includes.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cases=(
  "engine/scene/Node.cpp|engine/director/Director.h|fails|scene may not include director"
  "engine/scene/Layer.cpp|engine/input/EventListener.h|fails|scene may not include input"
  "engine/render/Texture.cpp|venues/cleaning/CleaningVenue.h|fails|the engine knows nothing of the game"
  "engine/backend/web/WebBackend.cpp|engine/backend/sdl/SdlRenderer.h|fails|backend/web may not include backend/sdl"
  "engine/gadgets/Thing.cpp|engine/base/Log.h|fails|has no place in the order"
  "engine/director/FrameServices.cpp|engine/scene/Layer.h|passes|"
  "engine/backend/sdl/SdlRenderer.cpp|engine/draw/SoftwareBlend.h|passes|"
)
failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r file included expect words <<<"$c"
  tree=$scratch/tree
  rm -rf "$tree" && mkdir -p "$tree/$(dirname "$file")"
  printf '#include "%s"\n' "$included" >"$tree/$file"
  out=$(bash "$check" "$tree" 2>&1)
  rc=$?
  if [ "$expect" = passes ] && [ $rc -ne 0 ]; then
    echo "FAIL: $file including $included should pass: $out"; failed=1
  elif [ "$expect" = fails ] && { [ $rc -eq 0 ] || [[ "$out" != *"$words"* ]]; }; then
    echo "FAIL: $file including $included should fail saying \"$words\": $out"; failed=1
  fi
done
[ $failed -eq 0 ] && echo "the include-order check stops every kind of wrong include"
exit $failed
