#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Recomposes the six background tracks into assets/game: "3.mid" to "6.mid"
# as written, "1.sn2" and "2.sn2" rendered through FluidSynth with the
# timgm6mb soundfont and encoded as Ogg Vorbis. Each piece's level in
# tools/musicgen/pieces.cpp evens out their loudness; bench/loudness.sh
# measures it.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
rate=44100
# FluidSynth's own default gain, the one the player renders MIDI tracks with,
# so the sampled tracks come out as loud as the MIDI ones.
gain=0.2
for tool in fluidsynth oggenc sox; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (packages fluidsynth, vorbis-tools, sox)" >&2; exit 1; }
done
[[ -f "$soundfont" ]] || { echo "$soundfont is missing (package timgm6mb-soundfont)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake -S "$repo/tools/musicgen" -B "$work/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/build" --target pikol_musicgen >/dev/null
generator="$work/build/pikol_musicgen"

mkdir -p "$work/once" "$work/twice"
"$generator" "$work/once" >"$work/lengths"
"$generator" --passes 2 "$work/twice" >/dev/null

for number in 3 4 5 6; do
    cp "$work/once/$number.mid" "$repo/assets/game/$number.mid"
    echo "$repo/assets/game/$number.mid"
done

# The second of two passes starts with the first one's reverb tail, so the
# cut-out loop joins its end to its start without a gap.
for number in 1 2; do
    seconds="$(awk -v n="$number" '$1 == n { print $2 }' "$work/lengths")"
    samples="$(awk -v s="$seconds" -v r="$rate" 'BEGIN { printf "%d", s * r + 0.5 }')"
    fluidsynth -ni -q -g "$gain" -r "$rate" -F "$work/$number.wav" "$soundfont" "$work/twice/$number.mid" >/dev/null
    sox "$work/$number.wav" "$work/$number-loop.wav" trim "${samples}s" "${samples}s"
    oggenc -Q -q 3 -s "$number" -o "$repo/assets/game/$number.sn2" "$work/$number-loop.wav"
    echo "$repo/assets/game/$number.sn2"
done
