#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon after exec the program draws the splash's first frame as a
# native Wayland client under GNOME's mutter, headless, beside a bare Qt
# window (bench/barewindow.cpp) under the same compositor, in rounds; the
# median of each and their ratio. A frame is drawn when the program commits
# the window's surface with a buffer attached, by its protocol log, whose
# times libwayland takes from the same clock as the exec's.
# Target: the splash within 1.2 times the bare window.
#   bench/wayland-startup.sh   (ROUNDS=5 by default)
set -euo pipefail
export LANGUAGE=cs

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds=${ROUNDS:-5}

if [[ -z "${PIKOL_BENCH_ON_OWN_BUS:-}" ]]; then
    "$repo/scripts/install-deps.sh" build test run bench
    "$repo/scripts/build.sh" pikol pikol_bare_window
    PIKOL_BENCH_ON_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

work="$(mktemp -d)"
pids=()
# Headless mutter may not end on SIGTERM.
trap '((${#pids[@]})) && kill -KILL "${pids[@]}" 2>/dev/null; { wait; } 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=pikol-bench
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp -r "$repo/assets/game" "$work/game"
pipewire >"$work/pipewire.log" 2>&1 &
pids+=($!)
mutter --headless --wayland --no-x11 --virtual-monitor 1280x800 --wayland-display="$WAYLAND_DISPLAY" \
    >"$work/mutter.log" 2>&1 &
pids+=($!)
until [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]]; do sleep 0.1; done

# The time, in microseconds, from the exec to the first commit with a
# buffer of the window titled so; libwayland writes its times as
# milliseconds of a 32-bit count of microseconds.
first_frame() {
    local title=$1 log=$2 started=$3
    sed -nE 's/^\[ *([0-9]+)\.([0-9]{3})\] +(.*)$/\1\2 \3/p' "$log" |
        awk -v title="$title" -v started="$started" '
            / -> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ { match($0, /wl_surface@[0-9]+/); s = substr($0, RSTART, RLENGTH) }
            / -> xdg_toplevel@[0-9]+\.set_title\("/ { t = $0; sub(/.*set_title\("/, "", t); sub(/"\)$/, "", t); if (t == title) wanted = s }
            wanted != "" && index($0, " -> " wanted ".attach(wl_buffer@") { attached = 1 }
            attached && index($0, " -> " wanted ".commit()") { print ($1 - started + 4294967296) % 4294967296; exit }'
}

# run TITLE PROGRAM: one start, until its window's first frame; prints its time.
run() {
    local title=$1 program=$2 log="$work/protocol.log" started time
    started=$(($(date +%s%6N) % 4294967296))
    (cd "$work/game" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program" 2>"$log") &
    local pid=$!
    until time=$(first_frame "$title" "$log" "$started") && [[ -n "$time" ]]; do
        sleep 0.05
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

splash=()
bare=()
for ((round = 1; round <= rounds; round++)); do
    splash+=($(run PIKOL "$repo/build/pikol"))
    bare+=($(run bare "$repo/build/bench/pikol_bare_window"))
    echo "round $round: splash $((splash[-1] / 1000)) ms, bare window $((bare[-1] / 1000)) ms"
done
splash_median=$(printf '%s\n' "${splash[@]}" | median)
bare_median=$(printf '%s\n' "${bare[@]}" | median)
awk -v s="$splash_median" -v b="$bare_median" -v n="$rounds" 'BEGIN {
    printf "exec to first frame under mutter, median of %d: splash %.0f ms, bare Qt window %.0f ms, ratio %.2f (target 1.20)\n", n, s / 1000, b / 1000, s / b }'
