#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots in docs/screenshots, every window at scale factors 1
# and 2, in Czech, on a virtual X server with the openbox window manager.
# Needs xvfb, openbox, imagemagick and the cs_CZ.UTF-8 locale (locales,
# locale-gen).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build"
cmake --build "$build" --target pikol_screenshots
shooter="$build/tools/screenshots/pikol_screenshots"

# The shipped game files, so earlier choices in the game folder do not show.
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp -r "$repo/assets/game/." "$folder"

out="$repo/docs/screenshots"
mkdir -p "$out"
for scale in 1 2; do
    (cd "$folder" && cp "$repo/assets/game/Obr.ini" . &&
        LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 1280x1024x24" \
        sh -c 'openbox & sleep 1; "$0" "$@"' "$shooter" "$out" "-${scale}x")
done
