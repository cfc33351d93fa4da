#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes every target (each fuzz/fuzz_<name>.cpp) for MINUTES each, two at a
# time, and prints for each the inputs run, the coverage reached and any
# finding with the command that runs it again (see fuzz-one.sh). Builds the
# targets with clang in build-fuzz first; the corpora grow in corpus/<name>
# beside the seeds, findings are written to findings/<target>/. As root,
# installs what the fuzzing needs first.
#   fuzz/run-all.sh MINUTES
set -euo pipefail

minutes=${1:?usage: fuzz/run-all.sh MINUTES}
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$repo"
if ((EUID == 0)); then
    scripts/install-deps.sh build run fuzz
fi
if [[ ! -f build-fuzz/CMakeCache.txt ]]; then
    cmake -S . -B build-fuzz -G Ninja -DPIKOL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build build-fuzz --target fuzzers >/dev/null

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
targets=()
for source in fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done

fuzz() {
    local target=$1 name=${1#fuzz_}
    fuzz/fuzz-one.sh "build-fuzz/fuzz/$target" $((minutes * 60)) "corpus/$name" "fuzz/corpus/$name" \
        "findings/$target" >"$logs/$target" 2>&1 || touch "$logs/$target.failed"
}

running=0
for target in "${targets[@]}"; do
    fuzz "$target" &
    if ((++running == 2)); then
        wait -n
        running=$((running - 1))
    fi
done
wait

failed=0
for target in "${targets[@]}"; do
    if [[ -e "$logs/$target.failed" ]]; then
        cat "$logs/$target"
        failed=1
    else
        head -n 1 "$logs/$target"
    fi
done
exit "$failed"
