#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes every target for MINUTES each, two at a time, and prints for each
# the inputs run, the coverage reached and any finding with the command that
# runs it again. Builds the targets with clang in build-fuzz first; the
# corpora grow in corpus/<target> beside the seeds, findings are written to
# findings/<target>/. As root, installs what the fuzzing needs first.
#   fuzz/run-all.sh MINUTES
set -euo pipefail

minutes=${1:?usage: fuzz/run-all.sh MINUTES}
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"
if ((EUID == 0)); then
    scripts/install-deps.sh build run fuzz
fi
targets=$(sed -n 's/^pikol_fuzz_target(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt)
if [[ ! -f build-fuzz/CMakeCache.txt ]]; then
    cmake -S . -B build-fuzz -G Ninja -DPIKOL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF >/dev/null
fi
# shellcheck disable=SC2086 # one target a word
cmake --build build-fuzz --target $targets >/dev/null

# Each input runs in a folder of its own: in memory, that is many more a second.
export TMPDIR=${TMPDIR:-/dev/shm}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

fuzz() {
    local target=$1 seeds=${1#fuzz_}
    mkdir -p "corpus/$seeds" "findings/$target"
    "build-fuzz/fuzz/$target" -max_total_time=$((minutes * 60)) -print_final_stats=1 \
        -artifact_prefix="findings/$target/" "corpus/$seeds" "fuzz/corpus/$seeds" >"$logs/$target" 2>&1 || true
}

running=0
for target in $targets; do
    fuzz "$target" &
    if ((++running == 2)); then
        wait -n
        running=$((running - 1))
    fi
done
wait

failed=0
for target in $targets; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target")
    coverage=$(grep -o 'cov: [0-9]*' "$logs/$target" | tail -n 1)
    echo "$target: ${runs:-0} inputs, ${coverage:-cov: ?}"
    for finding in "findings/$target"/*; do
        [[ -e "$finding" ]] || continue
        echo "  finding: build-fuzz/fuzz/$target $finding"
        failed=1
    done
done
exit "$failed"
