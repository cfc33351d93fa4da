#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures, side by side in one run under a virtual X server, how soon the
# program shows the splash and then the main window after exec, with the
# sound in each of these states:
#  - no sound device (no sound server, no sound card),
#  - a sound server that accepts the connection and never answers,
#  - a MIDI track playing ("3.mid", through SDL's disk driver),
#  - an Ogg track playing ("1.sn2", the same way),
# and a bare Qt window as the baseline. Medians of several starts; the gap
# between the two windows is measured within each start.
# A window is timed twice: when it is mapped, and when the program first
# draws into it. The splash is seen only once it is drawn: text needs the
# fonts, and Qt sets up the screen-reader bridge before drawing, which an
# empty window does after it is mapped, a splash with text before.
# Targets: the main window within 380 ms of the splash (its 342 ms timer plus
# at most 38 ms) in every case; the splash drawn within 1.3 times the bare
# window drawn.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
starts=${STARTS:-7}

if [[ -z "${PIKOL_BENCH_INSIDE_X:-}" ]]; then
    "$repo/scripts/install-deps.sh" xvfb xauth libxcb1-dev libxcb-damage0-dev python3
    "$repo/scripts/build.sh" pikol pikol_startup_timer pikol_bare_window >/dev/null
    PIKOL_BENCH_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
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

# Starts the program `starts` times under the given environment and sets
# `first` and `second` to the median ms from exec to the windows with the
# titles given (joined by "|") being mapped (drawn into with --drawn), and
# `gap` to the median of the time between them within a start.
measure() {
    local timing=() one two pid run
    if [[ $1 == --drawn ]]; then
        timing=(--drawn)
        shift
    fi
    local titles=$1
    shift
    local ones=() twos=() gaps=()
    for ((run = 0; run < starts; ++run)); do
        read -r one two pid < <(env "${base_env[@]}" "$@" "$repo/build/bench/pikol_startup_timer" "${timing[@]}" \
            "$titles" "${program[@]}" 2>/dev/null)
        [[ -n "$pid" ]] || { pid=$two; two=0; }
        ones+=("$one")
        twos+=("$two")
        gaps+=("$(awk -v a="$two" -v b="$one" 'BEGIN { printf "%.1f", a - b }')")
        kill "$pid"
        # Let the run end before the next starts.
        while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
    done
    first=$(median "${ones[@]}")
    second=$(median "${twos[@]}")
    gap=$(median "${gaps[@]}")
}

program=("$repo/build/bench/pikol_bare_window")
measure bare
bare_mapped=$first
measure --drawn bare
bare_drawn=$first
ratio() { awk -v s="$1" -v b="$2" 'BEGIN { printf "%.2f", s / b }'; }
row='%-28s %12s %8s %15s %14s %8s\n'
# shellcheck disable=SC2059
printf "$row" "case (median of $starts starts)" "splash drawn" "x bare" "mapped (x bare)" "main window ms" "gap ms"
# shellcheck disable=SC2059
printf "$row" "bare Qt window" "$bare_drawn" "" "$bare_mapped" "" ""
program=("$repo/build/pikol")
verdict=0
for key in none silent midi ogg; do
    printf '\r\n%s\r\n' "${case_track[$key]}" >sound.ini
    # shellcheck disable=SC2086
    measure --drawn '' ${case_env[$key]}
    drawn=$first
    # shellcheck disable=SC2086
    measure '|PIKOL verze 1.1' ${case_env[$key]}
    # shellcheck disable=SC2059
    printf "$row" "${case_name[$key]}" "$drawn" "$(ratio "$drawn" "$bare_drawn")" "$first ($(ratio "$first" "$bare_mapped"))" "$second" "$gap"
    awk -v gap="$gap" 'BEGIN { exit !(gap <= 380) }' || { echo "  gap over 380 ms"; verdict=1; }
    awk -v s="$drawn" -v b="$bare_drawn" 'BEGIN { exit !(s <= 1.3 * b) }' || {
        echo "  splash drawn over 1.3 x the bare window"
        verdict=1
    }
done
exit "$verdict"
