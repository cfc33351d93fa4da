#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes six 4000×3000 JPEG photos with ImageMagick, shares a scheme of them
# as one .pikol file, lists the file with unzip, and times bringing it into
# a fresh game folder (see sharedscheme.cpp).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$repo/scripts/build.sh" pikol_bench_shared_scheme >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for photo in 1 2 3 4 5 6; do
    # A plasma fractal compresses as a photo does, unlike noise or a plain colour.
    convert -seed "$photo" -size 4000x3000 plasma:fractal -quality 90 "$work/foto$photo.jpg"
done
"$repo/build/bench/pikol_bench_shared_scheme" "$work/Moje.pikol" "$work"/foto?.jpg
unzip -l "$work/Moje.pikol"
