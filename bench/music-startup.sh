#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures, side by side in one run under a virtual X server, how soon the
# program shows the splash and then the main window after exec, with the
# sound in each of these states:
#  - no sound device (no sound server, no sound card),
#  - a sound server that accepts the connection and never answers,
#  - a MIDI track playing ("3.mid", through SDL's disk driver),
#  - an Ogg track playing ("1.sn2", the same way),
# and a bare Qt window as the baseline, in rounds. Medians of the rounds; the
# gap between the two windows is measured within each start, the ratio to
# the bare window within each round.
# A window is timed twice: when it is mapped, and when the program first
# draws into it. The splash is seen only once it is drawn: text needs the
# fonts, and Qt sets up the screen-reader bridge before drawing, which an
# empty window does after it is mapped, a splash with text before.
# Targets: the main window within 380 ms of the splash (its 342 ms timer plus
# at most 38 ms) in every case; the splash drawn within 1.3 times the bare
# window drawn.
# Both run in a D-Bus session, as on a desktop: without a session bus, Qt's
# screen-reader bridge tries to start one at every program start (a fork and
# a failed exec), which a user's session never sees.
set -euo pipefail
# The windows are found by their Czech captions.
export LANGUAGE=cs

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds=${ROUNDS:-15}

if [[ -z "${PIKOL_BENCH_INSIDE_X:-}" ]]; then
    "$repo/scripts/install-deps.sh" test bench
    "$repo/scripts/build.sh" pikol pikol_bare_window >/dev/null
    # CMake looks again for the X libraries the bench group brings.
    cmake "$repo/build" >/dev/null
    cmake --build "$repo/build" --target pikol_startup_timer >/dev/null
    PIKOL_BENCH_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" \
        dbus-run-session -- "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi

work="$(mktemp -d)"
server_pid=
trap '[[ -n "$server_pid" ]] && kill "$server_pid"; rm -rf "$work"' EXIT
mkdir "$work/game" "$work/runtime"
chmod 700 "$work/runtime"
cp -r "$repo/assets/game/." "$work/game"
cd "$work/game"

# A sound server that never answers: a socket that listens and never accepts.
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(8)
time.sleep(1e6)' "$work/silent-server" &
server_pid=$!

# With a fresh runtime folder there is no sound server to find; ALSA finds no card.
base_env=(XDG_RUNTIME_DIR="$work/runtime" PULSE_SERVER="unix:$work/runtime/none")
declare -A case_env=(
    [none]="SDL_AUDIODRIVER="
    [silent]="PULSE_SERVER=unix:$work/silent-server SDL_AUDIODRIVER=pulseaudio"
    [midi]="SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null"
    [ogg]="SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null"
)
declare -A case_track=([none]=3.mid [silent]=3.mid [midi]=3.mid [ogg]=1.sn2)
declare -A case_name=(
    [none]="no sound device"
    [silent]="a server that never answers"
    [midi]="MIDI track (3.mid)"
    [ogg]="Ogg track (1.sn2)"
)

median() { printf '%s\n' "$@" | sort -n | awk -v middle=$(($# / 2)) 'NR == middle + 1'; }

# Starts a program once under the given environment ("--drawn" first to time
# drawing instead of mapping) and sets `one` and `two` to the ms from exec to
# the windows with the titles given (joined by "|").
start_once() {
    local timing=() pid
    if [[ $1 == --drawn ]]; then
        timing=(--drawn)
        shift
    fi
    local titles=$1 program=$2
    shift 2
    read -r one two pid < <(env "${base_env[@]}" "$@" "$repo/build/bench/pikol_startup_timer" "${timing[@]}" \
        "$titles" "$program" 2>/dev/null)
    [[ -n "$pid" ]] || { pid=$two; two=0; }
    kill "$pid"
    # Let the run end before the next starts.
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
}

ratio() { awk -v s="$1" -v b="$2" 'BEGIN { printf "%.2f", s / b }'; }

# Round after round, the bare window and then every case, so that a machine
# that speeds up or slows down meanwhile weighs on all alike; each case is
# compared with the bare window of its own round.
bare=$repo/build/bench/pikol_bare_window
pikol=$repo/build/pikol
declare -A drawn mapped main gaps drawn_ratios mapped_ratios
for ((round = 0; round < rounds; ++round)); do
    start_once --drawn bare "$bare"
    bare_drawn=$one
    drawn[bare]+="$one "
    start_once bare "$bare"
    bare_mapped=$one
    mapped[bare]+="$one "
    for key in none silent midi ogg; do
        printf '\r\n%s\r\n' "${case_track[$key]}" >sound.ini
        # shellcheck disable=SC2086
        start_once --drawn 'PIKOL' "$pikol" ${case_env[$key]}
        drawn[$key]+="$one "
        drawn_ratios[$key]+="$(ratio "$one" "$bare_drawn") "
        # shellcheck disable=SC2086
        start_once 'PIKOL|PIKOL verze 1.1' "$pikol" ${case_env[$key]}
        mapped[$key]+="$one "
        mapped_ratios[$key]+="$(ratio "$one" "$bare_mapped") "
        main[$key]+="$two "
        gaps[$key]+="$(awk -v a="$two" -v b="$one" 'BEGIN { printf "%.1f", a - b }') "
    done
done

# shellcheck disable=SC2086
median_of() { median $1; }
row='%-28s %12s %8s %9s %8s %14s %8s\n'
# shellcheck disable=SC2059
printf "$row" "case (median of $rounds rounds)" "splash drawn" "x bare" "mapped" "x bare" "main window ms" "gap ms"
# shellcheck disable=SC2059
printf "$row" "bare Qt window" "$(median_of "${drawn[bare]}")" "" "$(median_of "${mapped[bare]}")" "" "" ""
verdict=0
for key in none silent midi ogg; do
    gap=$(median_of "${gaps[$key]}")
    drawn_ratio=$(median_of "${drawn_ratios[$key]}")
    # shellcheck disable=SC2059
    printf "$row" "${case_name[$key]}" "$(median_of "${drawn[$key]}")" "$drawn_ratio" \
        "$(median_of "${mapped[$key]}")" "$(median_of "${mapped_ratios[$key]}")" "$(median_of "${main[$key]}")" "$gap"
    awk -v gap="$gap" 'BEGIN { exit !(gap <= 380) }' || { echo "  gap over 380 ms"; verdict=1; }
    awk -v r="$drawn_ratio" 'BEGIN { exit !(r <= 1.3) }' || { echo "  splash drawn over 1.3 x the bare window"; verdict=1; }
done
exit "$verdict"
