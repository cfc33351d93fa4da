#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the loudness of the six tracks as the player plays them: the MIDI
# tracks rendered by FluidSynth at its default gain of 0.2 (the gain the
# player sets) with the soundfont the player finds, the Ogg tracks decoded
# as they are. Any further MIDI files named on the command line (real ones,
# say from Debian's openttd-openmsx) are measured at that gain and at the
# 1.2 that SDL_mixer would set on its own.
# Prints per file the RMS level and the peak in dBFS, and the share of
# samples clipped at full scale. Target: the six within ±2 dB of each other.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$repo/scripts/install-deps.sh" bench >/dev/null

soundfont=
for font in "${SDL_SOUNDFONTS:-}" /usr/share/sounds/sf2/default-GM.sf2 /usr/share/sounds/sf3/default-GM.sf3 \
    /usr/share/sounds/sf2/TimGM6mb.sf2 /usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/sounds/sf3/FluidR3_GM.sf3; do
    if [[ -n "$font" && -f "$font" ]]; then
        soundfont=$font
        break
    fi
done
[[ -n "$soundfont" ]] || { echo "no General MIDI soundfont found" >&2; exit 1; }
echo "soundfont: $soundfont"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

render() { fluidsynth -ni -q -g "$2" -r 44100 -F "$3" "$soundfont" "$1" >/dev/null 2>&1; }

levels() {
    python3 - "$@" <<'PYTHON'
import array, math, sys, wave
for path, label in zip(sys.argv[1::2], sys.argv[2::2]):
    with wave.open(path) as sound:
        samples = array.array('h', sound.readframes(sound.getnframes()))
        seconds = sound.getnframes() / sound.getframerate()
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    peak = max(abs(s) for s in samples)
    clipped = sum(1 for s in samples if s >= 32767 or s <= -32767)
    print(f"{label:<40} RMS {20 * math.log10(rms / 32768):6.1f} dBFS  peak {20 * math.log10(max(peak, 1) / 32768):6.1f} dBFS"
          f"  clipped {100 * clipped / len(samples):6.3f} %  ({seconds:.0f} s)")
PYTHON
}

args=()
for track in "$repo"/assets/game/{1,2}.sn2; do
    oggdec -Q -o "$work/$(basename "$track").wav" "$track"
    args+=("$work/$(basename "$track").wav" "$(basename "$track") (Ogg)")
done
for track in "$repo"/assets/game/{3,4,5,6}.mid; do
    render "$track" 0.2 "$work/$(basename "$track").wav"
    args+=("$work/$(basename "$track").wav" "$(basename "$track") (MIDI, gain 0.2)")
done
levels "${args[@]}"
for file in "$@"; do
    for gain in 0.2 1.2; do
        render "$file" "$gain" "$work/real.wav"
        levels "$work/real.wav" "$(basename "$file") (gain $gain)"
    done
done
