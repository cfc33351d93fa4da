#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots in docs/screenshots, every window at scale factors 1
# and 2, in Czech, on a virtual X server with the openbox window manager, and
# the main window with pictures people bring. Needs xvfb, openbox, xdotool,
# imagemagick, libimage-exiftool-perl and the cs_CZ.UTF-8 locale (locales,
# locale-gen).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build"
cmake --build "$build" --target pikol_screenshots
shooter="$build/tools/screenshots/pikol_screenshots"

# The shipped game files, so earlier choices in the game folder do not show.
folder="$(mktemp -d)"
brought="$(mktemp -d)"
trap 'rm -rf "$folder" "$brought"' EXIT
cp -r "$repo/assets/game/." "$folder"

out="$repo/docs/screenshots"
mkdir -p "$out"
for scale in 1 2; do
    (cd "$folder" && cp "$repo/assets/game/Obr.ini" . &&
        LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 1280x1024x24" \
        sh -c 'openbox & sleep 1; "$0" "$@"' "$shooter" "$out" "-${scale}x")
done

# The reels start with faces 5, 3 and 6: a WebP die face, a drawn one and a
# photo a phone stored on its side, with the EXIF orientation that stands it up.
cp -r "$repo/assets/game/." "$brought"
cd "$brought"
convert -size 161x157 xc:'#2b5fa8' -fill white -draw 'circle 45,44 58,44' -draw 'circle 116,44 129,44' \
    -draw 'circle 45,113 58,113' -draw 'circle 116,113 129,113' -draw 'circle 80,78 93,78' kostka5.webp
cat > kostka3.svg <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="161" height="157" viewBox="0 0 161 157">
  <defs><linearGradient id="face" x2="1" y2="1"><stop offset="0" stop-color="#fff6d5"/><stop offset="1" stop-color="#e8b84a"/></linearGradient></defs>
  <rect x="4" y="4" width="153" height="149" rx="24" fill="url(#face)" stroke="#8a5a00" stroke-width="4"/>
  <g fill="#7a1f1f"><circle cx="42" cy="40" r="14"/><circle cx="80" cy="78" r="14"/><circle cx="119" cy="117" r="14"/></g>
</svg>
SVG
convert -size 300x400 gradient:'#5aa9e6'-'#dff1fb' \
    -fill '#f5d142' -draw 'circle 225,80 255,80' \
    -fill '#4f8f3a' -draw 'rectangle 0,280 300,400' \
    -fill '#6b4226' -draw 'rectangle 92,200 112,300' -fill '#2f6b2a' -draw 'circle 102,190 152,190' \
    -rotate -90 -quality 92 fotka6.jpg
exiftool -quiet -overwrite_original -n -Orientation=6 fotka6.jpg
printf 'kostka1.jpg\r\nkostka2.jpg\r\nkostka3.svg\r\nkostka4.jpg\r\nkostka5.webp\r\nfotka6.jpg\r\n' > Obr.ini
for scale in 1 2; do
    LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
            openbox & sleep 1
            "$0" & program=$!
            window=$(xdotool search --sync --name "PIKOL verze 1.1")
            sleep 1
            import -frame -window "$window" "$1"
            kill "$program"' "$build/pikol" "$out/main-brought-pictures-${scale}x.png"
    echo "$out/main-brought-pictures-${scale}x.png"
done

