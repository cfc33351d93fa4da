#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots in docs/screenshots, every window at scale factors 1
# and 2, on a virtual X server with the openbox window manager, a scheme made
# of four drawings, and, in Czech, the main window with pictures people bring.
# Needs xvfb, openbox, xdotool, imagemagick, libimage-exiftool-perl and the
# cs_CZ.UTF-8 locale (locales, locale-gen).
#   make-screenshots.sh [cs|en|sk]   in Czech by default; in English or Slovak
#                                    into docs/screenshots/en or /sk
set -euo pipefail

language=${1:-cs}
case $language in
    cs) locale=cs_CZ.UTF-8 out_folder= ;;
    en) locale=en_US.UTF-8 out_folder=/en ;;
    sk) locale=sk_SK.UTF-8 out_folder=/sk ;;
    *) echo "usage: $0 [cs|en|sk]" >&2; exit 2 ;;
esac

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build"
cmake --build "$build" --target pikol_screenshots
shooter="$build/tools/screenshots/pikol_screenshots"

folder="$(mktemp -d)"
brought="$(mktemp -d)"
trip="$(mktemp -d)/Výlet na hory"
trap 'rm -rf "$folder" "$brought" "$(dirname "$trip")"' EXIT

# Four drawings for a scheme of the user's own: faces 5 and 6 repeat the first two.
mkdir -p "$trip"
cd "$trip"
convert -size 161x157 gradient:'#7ec8f0'-'#e8f6ff' -fill '#f7d038' -draw 'circle 128,30 146,30' \
    -fill '#5da642' -draw 'ellipse 80,170 120,60 0,360' -fill '#c0392b' -draw 'rectangle 46,82 96,122' \
    -fill '#7b3f1d' -draw 'polygon 40,84 71,58 102,84' "1 chalupa.png"
convert -size 161x157 gradient:'#f6a04d'-'#fde7c8' -fill '#8a8f99' -draw 'polygon 0,157 62,40 124,157' \
    -fill '#6f7580' -draw 'polygon 60,157 118,62 176,157' -fill white -draw 'polygon 50,63 62,40 74,63' \
    -draw 'polygon 108,78 118,62 128,78' "2 hory.png"
convert -size 161x157 gradient:'#0b1d4a'-'#24407a' -fill '#f4f1d0' -draw 'circle 40,40 56,40' \
    -fill '#0b1d4a' -draw 'circle 48,34 62,34' -fill white -draw 'point 100,30' -draw 'point 130,60' \
    -draw 'point 90,80' -draw 'point 140,20' -draw 'point 70,110' -fill '#1d3320' \
    -draw 'polygon 0,157 30,100 60,157' -draw 'polygon 50,157 85,90 120,157' "3 noc.png"
convert -size 161x157 gradient:'#9fd8ff'-'#ffffff' -fill '#2f7fbf' -draw 'rectangle 0,95 161,157' \
    -fill '#8a5a2b' -draw 'polygon 50,100 110,100 100,115 60,115' -fill white \
    -draw 'polygon 80,98 80,50 108,96' "4 jezero.png"
cd "$repo"

out="$repo/docs/screenshots$out_folder"
mkdir -p "$out"
for scale in 1 2; do
    # The shipped game files afresh, so earlier choices and the scheme made before do not show.
    rm -rf "$folder" && mkdir "$folder" && cp -r "$repo/assets/game/." "$folder"
    (cd "$folder" &&
        LANG=$locale LC_ALL=$locale QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 1280x1024x24" \
        sh -c 'openbox & sleep 1; "$0" "$@"' "$shooter" "$out" "-${scale}x" "$trip")
done

[[ $language == cs ]] || exit 0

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
    LANG=$locale LC_ALL=$locale QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy \
        xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
            openbox & sleep 1
            "$0" & program=$!
            window=$(xdotool search --sync --name "PIKOL verze 1.1")
            sleep 1
            import -frame -window "$window" "$1"
            kill "$program"' "$build/pikol" "$out/main-brought-pictures-${scale}x.png"
    echo "$out/main-brought-pictures-${scale}x.png"
done

