#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon after exec the program draws the splash's first frame as a
# native Wayland client, headless under GNOME's mutter, KDE's KWin or weston,
# beside a bare Qt window (bench/barewindow.cpp) under the same compositor,
# in rounds; the median of each and their ratio, and how long the splash
# stays on screen: from its first frame until the program takes its window
# down. A frame is drawn when the program commits the window's surface with
# a buffer attached, by its protocol log, whose times libwayland takes from
# the same clock as the exec's. Under weston the same two programs also
# start through XWayland, timed until they first draw into their windows.
# Target: the splash within 1.2 times the bare window.
#   bench/wayland-startup.sh [mutter|kwin|weston...]   (all three unless
#   given; ROUNDS=5 by default)
set -euo pipefail
export LANGUAGE=cs

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds=${ROUNDS:-5}

if [[ -z "${PIKOL_BENCH_ON_OWN_BUS:-}" ]]; then
    "$repo/scripts/install-deps.sh" build test run bench
    "$repo/scripts/build.sh" pikol pikol_bare_window
    # CMake looks again for the X libraries the bench group brings, for the
    # timer of the starts through XWayland.
    cmake "$repo/build" >/dev/null
    "$repo/scripts/build.sh" pikol_startup_timer
    compositors=("$@")
    ((${#compositors[@]})) || compositors=(mutter kwin weston)
    # Each on a session bus of its own.
    for compositor in "${compositors[@]}"; do
        PIKOL_BENCH_ON_OWN_BUS=1 dbus-run-session -- bash "$0" "$compositor"
    done
    exit
fi

compositor=$1
work="$(mktemp -d)"
pids=()
# Headless mutter may not end on SIGTERM.
trap '((${#pids[@]})) && kill -KILL "${pids[@]}" 2>/dev/null; { wait; } 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=pikol-bench HOME="$work/home"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME"
cp -r "$repo/assets/game" "$work/game"

# The compositor's start is all that differs between them.
case $compositor in
mutter)
    pipewire >"$work/pipewire.log" 2>&1 &
    pids+=($!)
    mutter --headless --wayland --no-x11 --virtual-monitor 1280x800 --wayland-display="$WAYLAND_DISPLAY" \
        >"$work/mutter.log" 2>&1 &
    ;;
kwin)
    # Debian's kwin_wayland carries the file capability cap_sys_resource,
    # which a container may not grant: a copy leaves it behind. As root it
    # would take real-time priority. It checks permissions as in a Plasma
    # session: with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 it hashes every
    # client's executable at its connection, twice, before it answers it
    # (230 ms for the program built with its debugging information).
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    setpriv --bounding-set -sys_nice --inh-caps -sys_nice \
        "$work/kwin_wayland" --virtual --width 1280 --height 800 --no-lockscreen --socket "$WAYLAND_DISPLAY" \
        >"$work/kwin.log" 2>&1 &
    ;;
weston)
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\n' >"$work/weston.ini"
    weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --xwayland \
        --socket="$WAYLAND_DISPLAY" --width=1280 --height=800 >"$work/weston.log" 2>&1 &
    ;;
*)
    echo "no such compositor: $compositor (mutter, kwin or weston)" >&2
    exit 2
    ;;
esac
pids+=($!)
until [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]]; do sleep 0.1; done

# protocol_log: the log in one form, whatever libwayland's release.
source "$repo/tests/support/wayland_log.sh"

# The times, in microseconds, from the exec to the first commit with a
# buffer of the window titled so, and, once it has come, to the program
# taking that window down (its toplevel or surface destroyed, or its buffer
# taken away); libwayland writes its times as milliseconds of a 32-bit count
# of microseconds.
window_times() {
    local title=$1 log=$2 started=$3
    protocol_log | sed -nE 's/^\[ *([0-9]+)\.([0-9]{3})\] +(.*)$/\1\2 \3/p' |
        awk -v title="$title" -v started="$started" '
            function since(t) { return (t - started + 4294967296) % 4294967296 }
            / -> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ { match($0, /wl_surface@[0-9]+/); s = substr($0, RSTART, RLENGTH) }
            / -> xdg_surface@[0-9]+\.get_toplevel\(/ { match($0, /xdg_toplevel@[0-9]+/); top = substr($0, RSTART, RLENGTH) }
            / -> xdg_toplevel@[0-9]+\.set_title\("/ { t = $0; sub(/.*set_title\("/, "", t); sub(/"\)$/, "", t); if (t == title) { wanted = s; toplevel = top } }
            wanted == "" { next }
            !shown && index($0, " -> " wanted ".attach(wl_buffer@") { attached = 1 }
            !shown && attached && index($0, " -> " wanted ".commit()") { shown = since($1); printf "%d", shown; next }
            shown && (index($0, " -> " toplevel ".destroy()") || index($0, " -> " wanted ".destroy()") ||
                      index($0, " -> " wanted ".attach(nil")) { printf " %d", since($1); exit }
            END { if (shown) print "" }'
}

# run TITLE PROGRAM [UNTIL_GONE]: one start, until its window's first frame,
# or until the window is gone again; prints the times.
run() {
    local title=$1 program=$2 until_gone=${3:-} log="$work/protocol.log" started times
    started=$(($(date +%s%6N) % 4294967296))
    (cd "$work/game" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program" 2>"$log") &
    local pid=$!
    until times=$(window_times "$title" "$log" "$started") && [[ -n "$times" ]] &&
        { [[ -z "$until_gone" ]] || [[ "$times" == *" "* ]]; }; do
        sleep 0.05
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$times"
}

# run_x TITLE PROGRAM: one start through XWayland, until the program first
# draws into its window; prints the time in microseconds.
run_x() {
    local shown pid
    read -r shown pid < <(cd "$work/game" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
        "$repo/build/bench/pikol_startup_timer" --drawn "$1" "$2")
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    awk -v ms="$shown" 'BEGIN { printf "%d\n", ms * 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ROW SPLASH BARE [ON_SCREEN]: the medians' line, in milliseconds; the
# native start's, with the time on screen, against the target.
report() {
    local row=$1 splash_median bare_median
    splash_median=$(printf '%s\n' $2 | median)
    bare_median=$(printf '%s\n' $3 | median)
    awk -v row="$row" -v s="$splash_median" -v b="$bare_median" -v n="$rounds" 'BEGIN {
        printf "%s, median of %d: splash %.0f ms, bare Qt window %.0f ms, ratio %.2f", row, n, s / 1000, b / 1000, s / b }'
    if [[ -n "${4:-}" ]]; then
        printf ' (target 1.20); the splash on screen %.0f ms' "$(printf '%s\n' $4 | median | awk '{ print $1 / 1000 }')"
    fi
    echo
}

splash=() bare=() on_screen=()
for ((round = 1; round <= rounds; round++)); do
    read -r shown gone < <(run PIKOL "$repo/build/pikol" until-gone)
    splash+=("$shown")
    on_screen+=($((gone - shown)))
    bare+=($(run bare "$repo/build/bench/pikol_bare_window"))
    echo "$compositor, round $round: splash $((shown / 1000)) ms (on screen $((on_screen[-1] / 1000)) ms), bare window $((bare[-1] / 1000)) ms"
done
report "exec to first frame natively under $compositor" "${splash[*]}" "${bare[*]}" "${on_screen[*]}"

if [[ $compositor == weston && -x "$repo/build/bench/pikol_startup_timer" ]]; then
    until DISPLAY=$(sed -nE 's/.*xserver listening on display (:[0-9]+).*/\1/p' "$work/weston.log" | head -n 1) &&
        [[ -n "$DISPLAY" ]]; do sleep 0.1; done
    export DISPLAY
    # Weston starts Xwayland for its first X client: not one of those timed.
    xdpyinfo >/dev/null
    x_splash=() x_bare=()
    for ((round = 1; round <= rounds; round++)); do
        x_splash+=($(run_x PIKOL "$repo/build/pikol"))
        x_bare+=($(run_x bare "$repo/build/bench/pikol_bare_window"))
        echo "weston through XWayland, round $round: splash $((x_splash[-1] / 1000)) ms, bare window $((x_bare[-1] / 1000)) ms"
    done
    report "exec to first drawing through XWayland under weston" "${x_splash[*]}" "${x_bare[*]}"
fi
