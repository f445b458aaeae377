#!/usr/bin/env bash
# Builds the game (with its content pack) in build/ and starts it. Installs the
# packages it needs first (as root, or through sudo). Arguments go to the game:
#   bash scripts/play.sh --window 1280x720
#   bash scripts/play.sh --headless --script my-play.txt
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target scrubbleton -j"$(nproc)"
exec build/scrubbleton "$@"
