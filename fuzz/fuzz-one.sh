#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes one target for SECONDS, from the inputs in CORPUS (which grows) and
# SEEDS, and prints the inputs run, the coverage reached and every finding
# with the command that runs it again; fails on a finding. A finding is an
# input that breaks a property, crashes, leaks, runs out of memory, or takes
# longer than a minute; it is written to FINDINGS.
#   fuzz/fuzz-one.sh TARGET SECONDS CORPUS SEEDS FINDINGS
set -euo pipefail

target=$1 seconds=$2 corpus=$3 seeds=$4 findings=$5
mkdir -p "$corpus" "$findings"
# A finding is written while the input runs in a folder of its own.
findings=$(cd "$findings" && pwd)
# Each input runs in a folder of its own: in memory, that is many more a second.
if [[ -z ${TMPDIR:-} && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
# ASan keeps the call stack of every allocation it has seen, for its reports.
# Past the allocating function those stacks run through Debian's libraries
# and nearly every one is new (the item reader: 570,425 in 10,000 inputs),
# so in half an hour a run grew to over a gigabyte and slowed to half its
# speed or less. Two frames keep the store small and leaks still found;
# running a finding again (the command printed) shows the whole stacks.
export ASAN_OPTIONS=malloc_context_size=2${ASAN_OPTIONS:+:$ASAN_OPTIONS}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log=$work/log
# What the run finds is newer than this.
touch "$work/start"

status=0
"$target" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "$seeds" >"$log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 || true)
echo "$(basename "$target"): ${runs:-0} inputs, ${coverage:-cov: ?}"
if ((status != 0)); then
    tail -n 40 "$log"
    while IFS= read -r finding; do
        echo "  finding: $target $finding"
    done < <(find "$findings" -type f -newer "$work/start")
fi
exit "$status"
