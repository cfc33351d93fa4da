#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds the generator and redraws every picture under assets/.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ -f "$repo/build/CMakeCache.txt" ]]; then
    build="$repo/build"
    cmake --build "$build" --target pikol_assetgen
    generator="$build/tools/assetgen/pikol_assetgen"
else
    # The generator configures on its own, so this works even while other
    # parts of the project are not in place yet.
    build="$(mktemp -d)"
    trap 'rm -rf "$build"' EXIT
    cmake -S "$repo/tools/assetgen" -B "$build" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build" --target pikol_assetgen
    generator="$build/pikol_assetgen"
fi

QT_QPA_PLATFORM=offscreen "$generator" "$repo/assets"
