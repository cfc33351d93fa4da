#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the program as a user runs it, under a virtual X server:
#  - time from exec to the splash being shown, and to the main window that
#    follows it 342 ms after the splash's first frame (medians of several
#    starts), and the CPU time the program used until its splash was shown,
#    beside the same two figures of a bare Qt window on the same machine,
#  - peak resident memory,
#  - CPU used over 10 s of idling with the main window's timers running.
# Targets: splash shown within 300 ms, peak RSS under 60 MB, idle CPU under 0.5 %.
set -euo pipefail
# The windows are found by their Czech captions.
export LANGUAGE=cs

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
starts=${STARTS:-5}
idle_seconds=${IDLE_SECONDS:-10}

if [[ -z "${PIKOL_BENCH_INSIDE_X:-}" ]]; then
    "$repo/scripts/install-deps.sh" test bench
    "$repo/scripts/build.sh" >/dev/null
    # CMake looks again for the X libraries the bench group brings.
    cmake "$repo/build" >/dev/null
    cmake --build "$repo/build" --target pikol_startup_timer pikol_bare_window >/dev/null
    PIKOL_BENCH_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR="$(mktemp -d)"
game_folder="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR" "$game_folder"' EXIT
cp -r "$repo/assets/game/." "$game_folder"
cd "$game_folder"

median_of() { printf '%s\n' "$@" | sort -n | sed -n "$(($# / 2 + 1))p"; }

# Starts a program (the game unless given) `starts` times and sets `median`
# to the median time in ms from exec to a window with the given title being
# mapped, `cpu` to the median CPU time in ms the program used until then,
# and `runs` to all the times; leaves the last run going as `pid`.
measure() {
    local title=$1 program=${2:-$repo/build/pikol} shown used run
    local times=() cpus=()
    for ((run = 0; run < starts; ++run)); do
        read -r shown used pid < <("$repo/build/bench/pikol_startup_timer" --cpu "$title" "$program")
        times+=("$shown")
        cpus+=("$used")
        if ((run < starts - 1)); then
            kill "$pid"
            # Let the last run end before the next starts.
            sleep 0.2
        fi
    done
    median=$(median_of "${times[@]}")
    cpu=$(median_of "${cpus[@]}")
    runs="${times[*]}"
}

measure bare "$repo/build/bench/pikol_bare_window"
echo "a bare Qt window: exec to shown: median $median ms, CPU until then: median $cpu ms (runs: $runs ms)"
kill "$pid"
sleep 0.2
measure PIKOL
echo "exec to splash shown: median $median ms, CPU until then: median $cpu ms (runs: $runs ms; target 300 ms)"
kill "$pid"
sleep 0.2
measure 'PIKOL verze 1.1'
echo "exec to main window shown: median $median ms (runs: $runs ms; the splash's 342 ms included)"

# Nanoseconds on the CPU, summed over the process's threads.
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
sleep 1
before=$(cpu_ns)
sleep "$idle_seconds"
after=$(cpu_ns)
awk -v used="$((after - before))" -v span="$idle_seconds" \
    'BEGIN { printf "CPU while idle: %.3f %% of one core over %d s (target 0.5 %%)\n", 100 * used / 1e9 / span, span }'
awk '/^VmHWM/ { printf "peak RSS: %.1f MB (target 60 MB)\n", $2 / 1024 }' "/proc/$pid/status"

kill "$pid"
