#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless: with the
# packaging tools, so that lintian checks the Debian package too. Then builds
# the fuzz targets with clang and the sanitizers in build-fuzz and fuzzes
# each for a bounded time (PIKOL_FUZZ_SECONDS there), two at a time.
#   scripts/test.sh [--install-only]
# With --install-only it installs what the tests need and stops there, for a
# system that runs the tests later without a network.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$repo/scripts/install-deps.sh" build test run packaging fuzz
[[ "${1:-}" == --install-only ]] && exit 0
"$repo/scripts/build.sh"
ctest --test-dir "$repo/build" --output-on-failure

if [[ ! -f "$repo/build-fuzz/CMakeCache.txt" ]]; then
    cmake -S "$repo" -B "$repo/build-fuzz" -G Ninja -DPIKOL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF
fi
cmake --build "$repo/build-fuzz" --parallel "$(nproc)" --target fuzzers
# Verbose, so each target tells the inputs it ran.
ctest --test-dir "$repo/build-fuzz" --parallel 2 --verbose
