#!/usr/bin/env bash
# Configures and builds Pikol in build/ (the program, its tests and the game folder).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmake -S "$repo" -B "$repo/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$repo/build" --parallel "$(nproc)"
