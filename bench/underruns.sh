#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the underruns a PulseAudio server sees while a MIDI and an Ogg track
# play, with buffers of 2048, 4096 and 8192 frames, while busy loops keep both
# cores (and more) busy. Player, loops and server run as the user "nobody",
# so the audio thread gets no raised priority, as for a desktop user without
# realtime rights. The server plays into a null sink and logs at debug level;
# each "end of underrun" in its log is one gap heard.
# The player's buffer is 4096 frames: aim for no more underruns than idle.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=${SECONDS_PER_RUN:-20}
busy=${BUSY_LOOPS:-4}

"$repo/scripts/install-deps.sh" bench >/dev/null
cmake --build "$repo/build" --target pikol_play_for >/dev/null
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2

work="$(mktemp -d)"
chmod 755 "$work"
mkdir "$work/runtime"
chown nobody "$work/runtime"
chmod 700 "$work/runtime"
cp "$repo/assets/game/3.mid" "$repo/assets/game/1.sn2" "$repo/build/bench/pikol_play_for" "$work"
chmod a+r "$work"/*

as_nobody() { runuser -u nobody -- env HOME="$work/runtime" XDG_RUNTIME_DIR="$work/runtime" "$@"; }
# Started in this shell, not a subshell, so $! is runuser itself, which ends
# its command when it is killed; nothing keeps our output open.
start_as_nobody() { runuser -u nobody -- env HOME="$work/runtime" XDG_RUNTIME_DIR="$work/runtime" "$@" >/dev/null 2>&1 & }

start_as_nobody pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target="file:$work/runtime/log" --log-level=debug \
    -L "module-null-sink sink_name=bench" -L "module-native-protocol-unix auth-anonymous=1"
server=$!
loops=()
trap 'kill "$server"; wait "$server" || true; rm -rf "$work"' EXIT
for ((wait = 0; wait < 50; ++wait)); do
    [[ -S "$work/runtime/pulse/native" ]] && break
    sleep 0.1
done

underruns() { grep -c "end of underrun" "$work/runtime/log" || true; }

play() {
    local track=$1 frames=$2 load=$3 before
    before=$(underruns)
    loops=()
    for ((i = 0; i < load; ++i)); do
        start_as_nobody sh -c 'while :; do :; done'
        loops+=($!)
    done
    as_nobody env SDL_AUDIODRIVER=pulseaudio "$work/pikol_play_for" "$work/$track" "$soundfont" "$frames" "$seconds" \
        2>/dev/null
    if ((${#loops[@]})); then
        kill "${loops[@]}"
        wait "${loops[@]}" 2>/dev/null || true
    fi
    printf '%-6s %6s frames  %d busy loops  %3d s: %3d underruns\n' "$track" "$frames" "$load" "$seconds" \
        $(($(underruns) - before))
}

play 3.mid 4096 0
for track in 3.mid 1.sn2; do
    for frames in 2048 4096 8192; do
        play "$track" "$frames" "$busy"
    done
done
