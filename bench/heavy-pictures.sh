#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how the windows answer while pictures are slow to decode, under a
# virtual X server, in the shipped game folder (for comparison) and in two
# whose Obr.ini and Puntíky.schm name, six times over, (a) a 3.5 MB PNG
# declaring 60000×60000 pixels, (b) a 17 MB drawing of 300 000 rectangles.
# For each it prints the time from exec to the main window being shown (the
# splash's 342 ms included); from a click on "Nastavení" half a second later
# to the settings window; from a click on its "Zobrazit vše" to the gallery,
# which shows those six pictures at their own size; and from a click on
# "Exit", half a second after the main window of a fresh start, to the
# program's end (watched every 10 ms). A click is made by
# starting xdotool, so each time includes xdotool's own start, a few
# milliseconds. A window not shown within TIMEOUT seconds (60) is reported as
# such. Programs to measure may be named (each a pikol binary); by default
# the one built in build/.
# Targets: main window within 1 s of the splash's end, each click under 100 ms.
set -euo pipefail
# The windows are found by their Czech captions.
export LANGUAGE=cs

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
timeout_s=${TIMEOUT:-60}

if [[ -z "${PIKOL_BENCH_INSIDE_X:-}" ]]; then
    "$repo/scripts/install-deps.sh" test bench
    "$repo/scripts/build.sh" pikol >/dev/null
    # CMake looks again for the X libraries the bench group brings.
    cmake "$repo/build" >/dev/null
    cmake --build "$repo/build" --target pikol_startup_timer >/dev/null
    PIKOL_BENCH_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

programs=("$@")
((${#programs[@]})) || programs=("$repo/build/pikol")

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR="$(mktemp -d)"
pictures="$(mktemp -d)"
game_folder="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR" "$pictures" "$game_folder"' EXIT
python3 "$repo/bench/heavypictures.py" "$pictures"

timer="$repo/build/bench/pikol_startup_timer"

# Runs the startup timer in a process group of its own, so whatever it
# started can be ended whether or not the window came; sets `shown` to the
# time in ms or "not shown within …" and `pid` to the process it started.
time_window() {
    local title output
    # Qt names a window in Latin-1 where it can (WM_NAME), and the timer
    # compares bytes.
    title="$(iconv -f UTF-8 -t LATIN1 <<<"$1")"
    shift
    output="$(mktemp)"
    setsid "$timer" "$title" "$@" >"$output" &
    local group=$!
    local waited=0
    while [[ ! -s $output ]] && kill -0 "$group" 2>/dev/null && ((waited < timeout_s * 10)); do
        sleep 0.1
        waited=$((waited + 1))
    done
    if [[ -s $output ]]; then
        read -r shown pid <"$output"
        shown="$shown ms"
    else
        shown="not shown within $timeout_s s"
        pid=""
        kill -- -"$group" 2>/dev/null || true
    fi
    rm -f "$output"
}

window_of() { xdotool search --onlyvisible --name "^$1\$" | tail -n 1; }

# Whether a process runs: one that ended but is not yet reaped by whoever
# adopted it counts as ended.
running() {
    local state
    state="$(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null)" && [[ $state != Z ]]
}

for program in "${programs[@]}"; do
    echo "$program"
    for picture in shipped huge.png busy.svg; do
        rm -rf "$game_folder"
        mkdir "$game_folder"
        cp -r "$repo/assets/game/." "$game_folder"
        if [[ $picture != shipped ]]; then
            cp "$pictures/$picture" "$game_folder/"
            printf '%s\r\n' "$picture" "$picture" "$picture" "$picture" "$picture" "$picture" >"$game_folder/Obr.ini"
            cp "$game_folder/Obr.ini" "$game_folder/Puntíky.schm"
        fi
        # Settled, as a game folder's pictures are: the cache may keep them.
        touch -d '2001-01-01 12:00' "$game_folder"/*
        cd "$game_folder"

        time_window 'PIKOL verze 1.1' "$program"
        echo "  $picture: exec to main window: $shown"
        game=$pid
        if [[ -n $game ]]; then
            # The splash goes a moment after the main window comes; a click
            # on the splash would end the program.
            sleep 0.5
            # "Nastavení", then "Zobrazit vše", at their middles.
            time_window 'Nastavení:' /usr/bin/xdotool mousemove --window "$(window_of 'PIKOL verze 1.1')" 108 140 click 1
            echo "  $picture: click on Nastavení to settings window: $shown"
            if [[ $shown == *ms ]]; then
                time_window 'Zobrazení grafiky (výstup):' /usr/bin/xdotool mousemove --window "$(window_of 'Nastavení:')" 252 126 click 1
                echo "  $picture: click on Zobrazit vše to gallery: $shown"
            fi
            awk '/^VmHWM/ { printf "  '"$picture"': peak RSS so far: %.1f MB\n", $2 / 1024 }' "/proc/$game/status" 2>/dev/null || true
            kill "$game" 2>/dev/null || true
        fi
        # Started afresh, so no other window lies over "Exit".
        sleep 0.5
        time_window 'PIKOL verze 1.1' "$program"
        game=$pid
        if [[ -n $game ]]; then
            sleep 0.5
            # "Exit", at its middle; the program is not this shell's child,
            # so its end is watched for.
            start=$(date +%s%N)
            xdotool mousemove --window "$(window_of 'PIKOL verze 1.1')" 332 140 click 1
            while running "$game" && (($(date +%s%N) - start < timeout_s * 1000000000)); do
                sleep 0.01
            done
            if running "$game"; then
                echo "  $picture: click on Exit: the program still runs after $timeout_s s"
                kill "$game"
            else
                echo "  $picture: click on Exit to the program's end: $((($(date +%s%N) - start) / 1000000)) ms"
            fi
        fi
        cd /
        sleep 0.5
    done
done
