#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# MIDI with each soundfont Debian ships that is installed, side by side in
# rounds (ROUNDS, 3 by default), the program run as a user runs it under a
# virtual X server, its audio through SDL's disk driver (see bench/midi.py):
# peak RSS with each of the four MIDI tracks, the first sound after the main
# window on a quiet machine and with busy loops on both cores (BUSY_LOOPS, 4
# by default, the load of bench/underruns.sh), a track change from "Ok" to
# the new track's first sound, and the CPU share while MIDI plays.
# Targets: peak RSS at most 80 MB with FluidR3_GM.sf2 and 50 MB with
# TimGM6mb.sf2; first sound within 1 s of the main window, quiet or busy; a
# track change within 300 ms; CPU at most 1.5 % of one core.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ -z "${PIKOL_BENCH_INSIDE_X:-}" ]]; then
    "$repo/scripts/install-deps.sh" test bench
    "$repo/scripts/build.sh" pikol >/dev/null
    # CMake looks again for the X libraries the bench group brings.
    cmake "$repo/build" >/dev/null
    cmake --build "$repo/build" --target pikol_startup_timer >/dev/null
    PIKOL_BENCH_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" \
        dbus-run-session -- "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
fi

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# No sound server to find: the audio goes only to the disk driver.
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/none"

shopt -s nullglob
python3 "$repo/bench/midi.py" /usr/share/sounds/sf2/*.sf2 /usr/share/sounds/sf3/*.sf3
