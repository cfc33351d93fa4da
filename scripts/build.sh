#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Pikol in build/: the given targets, or everything (the program, its
# tests and the game folder). A new build folder is configured first, for
# Ninja; in one configured before, the build itself configures again when a
# CMake file changed, so a build with nothing to do starts the game at once.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ ! -f "$repo/build/CMakeCache.txt" ]]; then
    cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$repo/build" --parallel "$(nproc)" "${targets[@]}"
