#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a native Wayland client under GNOME's compositor, mutter,
# headless, with Qt's own title bars (mutter draws none for Wayland
# clients): a game plays by keyboard and by mouse; the minimise, maximise
# and close boxes of every window and dialog leave the program running and
# the window at its size; a window opened again while it is behind another
# comes in front with the keyboard, by a click as by Enter; closing a window
# hands the keyboard back to the window it was opened from. Any Wayland
# protocol error, any critical warning mutter logs and anything the program
# writes to stderr fails it. The keyboard and the mouse come through
# mutter's remote desktop interface on a session bus of the test's own,
# with PipeWire for its screen cast; mutter centres every new window, and
# where the pointer enters it tells exactly where. Exits with 77 (skipped)
# where a tool it needs is missing.
#   mutter_test.sh PROGRAM SHIPPED_GAME_FOLDER
set -euo pipefail

qt_wayland="$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-generic.so' 2>/dev/null | head -n 1)"
source "$(dirname "$0")/../support/session.sh"
source "$(dirname "$0")/../support/wayland_log.sh"
need_tools mutter pipewire wireplumber dbus-run-session
if [[ -z "$qt_wayland" ]]; then
    echo "Qt's Wayland plugin (qt6-wayland) is missing"
    exit 77
fi
if ! /usr/bin/python3 -c 'import dbus, gi' 2>/dev/null; then
    echo "python3-dbus or python3-gi is missing"
    exit 77
fi
if [[ -z "${PIKOL_TEST_ON_OWN_BUS:-}" ]]; then
    PIKOL_TEST_ON_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

start_session "$@"
export XDG_RUNTIME_DIR XDG_CONFIG_HOME
XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
XDG_CONFIG_HOME="$XDG_RUNTIME_DIR/config"
temporary+=("$XDG_RUNTIME_DIR")
export WAYLAND_DISPLAY=pikol-test
# The windows are found by their Czech titles.
export LANGUAGE=cs
# Mutter's settings from a file of the test's own: new windows centred, and
# no animations, which would have a window found while it grows in.
export GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
printf '[org/gnome/mutter]\ncenter-new-windows=true\n[org/gnome/desktop/interface]\nenable-animations=false\n' \
    >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
screen_width=1280
screen_height=800

pipewire >"$folder/pipewire.log" 2>&1 &
pids+=($!)
wait_until "PipeWire" test -S "$XDG_RUNTIME_DIR/pipewire-0"
wireplumber >"$folder/wireplumber.log" 2>&1 &
pids+=($!)
mutter_log="$folder/mutter.log"
# Mutter's own effects (a new window zooms in) ignore that setting: only
# its debug switch ends them; mutter 48 would tell where the pointer
# entered a window still growing.
MUTTER_DEBUG_DISABLE_ANIMATIONS=1 mutter --headless --wayland --no-x11 --virtual-monitor "${screen_width}x$screen_height" \
    --wayland-display="$WAYLAND_DISPLAY" >"$mutter_log" 2>&1 &
mutter_pid=$!
disown "$mutter_pid"
# Headless mutter may not end on SIGTERM once a remote desktop session has
# run: it is killed, after the game and the input have ended.
end_mutter() {
    ((${#pids[@]} > 2)) && kill "${pids[@]:2}" 2>/dev/null
    kill -KILL "$mutter_pid" 2>/dev/null
    timeout 30 tail --pid="$mutter_pid" -f /dev/null || true
    end_session
}
trap end_mutter EXIT
wait_until "mutter" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

coproc INPUT { exec /usr/bin/python3 "$(dirname "$0")/../support/mutter_input.py" 2>"$folder/input.log"; }
pids+=("$INPUT_PID")
# input COMMAND...: one command to mutter's input, done when it answers.
input() {
    local answer
    echo "$*" >&"${INPUT[1]}"
    read -r -t 60 answer <&"${INPUT[0]}" && [[ "$answer" == ok ]]
}
read -r -t 120 ready <&"${INPUT[0]}" || true
if [[ "${ready:-}" != ready ]]; then
    echo "mutter's remote desktop did not start"
    cat "$folder/input.log"
    exit 1
fi

log="$folder/wayland.log"
(cd "$folder" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program" 2>"$log") &
game=$!
pids+=("$game")
alive() { kill -0 "$game" 2>/dev/null; }

# The open top-level windows, by the protocol log, oldest first:
# "width height title" with Qt's frame, for each that has drawn.
toplevels() {
    sed -nE 's/^\[ *[0-9.]+\] +-> xdg_wm_base@[0-9]+\.get_xdg_surface\(new id xdg_surface@([0-9]+), wl_surface@([0-9]+)\)$/surface \1 \2/p
             s/^\[ *[0-9.]+\] +-> xdg_surface@([0-9]+)\.get_toplevel\(new id xdg_toplevel@([0-9]+)\)$/toplevel \1 \2/p
             s/^\[ *[0-9.]+\] +-> xdg_toplevel@([0-9]+)\.set_title\("(.*)"\)$/title \1 \2/p
             s/^\[ *[0-9.]+\] +-> xdg_surface@([0-9]+)\.set_window_geometry\(-?[0-9]+, -?[0-9]+, ([0-9]+), ([0-9]+)\)$/geometry \1 \2 \3/p
             s/^\[ *[0-9.]+\] +-> wl_surface@([0-9]+)\.attach\(wl_buffer@.*/attach \1/p
             s/^\[ *[0-9.]+\] +-> xdg_toplevel@([0-9]+)\.destroy\(\)$/destroy \1/p' <(protocol_log) |
        awk '$1 == "surface" { surface_of[$2] = $3 }
             $1 == "toplevel" { toplevel_of[$2] = $3; xdg_of[$3] = $2; open[$3] = 1; order[$3] = ++n; drawn[$3] = 0 }
             $1 == "title" { t = $0; sub(/^title [0-9]+ /, "", t); title[$2] = t }
             $1 == "geometry" { size[toplevel_of[$2]] = $3 " " $4 }
             $1 == "attach" { for (t in open) if (open[t] && surface_of[xdg_of[t]] == $2) drawn[t] = 1 }
             $1 == "destroy" { open[$2] = 0 }
             END { for (t in open) if (open[t] && drawn[t] && size[t] != "") print order[t], size[t], title[t] }' |
        sort -n | cut -d' ' -f2-
}
# The size of the window whose title matches, with Qt's frame.
size_of() {
    toplevels | awk -v re="$1" '{ t = $0; sub(/^[^ ]+ [^ ]+ /, "", t) } t ~ re { found = $1 " " $2 } END { if (found != "") print found }'
}
# The surface of the newest window whose title matches, and the line of the
# log that made its window (a surface's number is used again).
surface_titled() {
    sed -nE 's/^\[ *[0-9.]+\] +-> xdg_wm_base@[0-9]+\.get_xdg_surface\(new id xdg_surface@([0-9]+), wl_surface@([0-9]+)\)$/surface \1 \2/p
             s/^\[ *[0-9.]+\] +-> xdg_surface@([0-9]+)\.get_toplevel\(new id xdg_toplevel@([0-9]+)\)$/toplevel \1 \2/p
             s/^\[ *[0-9.]+\] +-> xdg_toplevel@([0-9]+)\.set_title\("(.*)"\)$/title \1 \2/p' <(protocol_log) |
        awk -v wanted="$1" '
            $1 == "surface" { surface[$2] = $3 }
            $1 == "toplevel" { toplevel[$3] = surface[$2]; made[$3] = NR }
            $1 == "title" { t = $0; sub(/^title [0-9]+ /, "", t); if (t ~ wanted) { window = toplevel[$2]; line = made[$2] } }
            END { print window, line }'
}
# Where the pointer last came into the surface, after the log's first
# lines, as "x y" of the surface; read as every other line of the log is,
# whichever libwayland wrote it.
pointer_entered() {
    protocol_log | tail -n +"$(($2 + 1))" | sed -nE "s/^\[ *[0-9.]+\] +wl_pointer@[0-9]+\.enter\([0-9]+, wl_surface@$1, ([0-9.]+), ([0-9.]+)\)$/\1 \2/p" | tail -n 1
}
# Sets geometry to "x y width height" of the window whose title matches,
# none where no such window has drawn. Mutter places new
# windows about the middle of the screen; the pointer is taken off the
# window and put in the middle, and where it entered the surface tells
# where the window is. Once found, a surface keeps its place.
declare -A placed
locate() {
    local size made surface lines entered
    geometry=()
    size=$(size_of "$1")
    [[ -n "$size" ]] || return 0
    made=($(surface_titled "$1"))
    surface=${made[0]}
    if [[ -z "${placed[${made[*]}]:-}" ]]; then
        lines=$(wc -l <"$log")
        input move 0 0
        input move $((screen_width / 2)) $((screen_height / 2))
        wait_until "the pointer in $1" eval '[[ -n "$(pointer_entered "$surface" "$lines")" ]]' || return 0
        entered=($(pointer_entered "$surface" "$lines"))
        placed[${made[*]}]="$((screen_width / 2 - ${entered[0]%.*})) $((screen_height / 2 - ${entered[1]%.*}))"
    fi
    geometry=(${placed[${made[*]}]} $size)
}
shown() { [[ -n "$(size_of "$1")" ]]; }
# Whether mutter took a menu after the log's first lines. Here and below
# grep reads to the end: with pipefail, one that quits at the first match
# (-q) may fail the pipeline, as the command before it dies writing on.
popup_configured() { protocol_log | tail -n +"$(($1 + 1))" | grep -E '^\[ *[0-9.]+\] +xdg_popup@[0-9]+\.configure\(' >/dev/null; }
# Whether the program wrote anything but the protocol log to stderr.
quiet() { ! grep -v '^\[ *[0-9.]*\]' "$log" | grep . >/dev/null; }
no_compositor_critical() { ! grep -qE 'CRITICAL|assertion' "$mutter_log"; }

# Whether the pointer is now at X Y of the surface, by the protocol log,
# to the pixel.
pointer_is() {
    sed -nE 's/^\[ *[0-9.]+\] +wl_pointer@[0-9]+\.enter\([0-9]+, wl_surface@([0-9]+), ([0-9.]+), ([0-9.]+)\)$/enter \1 \2 \3/p
             s/^\[ *[0-9.]+\] +wl_pointer@[0-9]+\.motion\([0-9]+, ([0-9.]+), ([0-9.]+)\)$/motion \1 \2/p
             s/^\[ *[0-9.]+\] +wl_pointer@[0-9]+\.leave\(.*/leave/p' <(protocol_log) |
        awk -v surface="$1" -v x="$2" -v y="$3" '
            $1 == "enter" { on = $2; px = $3; py = $4 }
            $1 == "motion" { px = $2; py = $3 }
            $1 == "leave" { on = "" }
            END { exit !(on == surface && px - x < 1 && x - px < 1 && py - y < 1 && y - py < 1) }'
}
# Clicks at X Y of the window whose title matches, its frame's corner 0 0,
# once the protocol log shows the pointer there: under load mutter may
# take a move somewhere short of its place, and a click there could hit
# the box beside the one meant. A move that lands elsewhere is made again,
# the window found anew.
click_at() {
    local title=$1 x=$2 y=$3 made tries waited
    for ((tries = 0; tries < 5; ++tries)); do
        locate "$title"
        ((${#geometry[@]})) || return 1
        made=($(surface_titled "$title"))
        input move $((geometry[0] + x)) $((geometry[1] + y))
        for ((waited = 0; waited < 50; ++waited)); do
            if pointer_is "${made[0]}" "$x" "$y"; then
                input click
                return
            fi
            sleep 0.1
        done
        unset "placed[${made[*]}]"
    done
    echo "the pointer never came to $x $y of the window $title"
    return 1
}
# Qt's title bar is 30 pixels high, its other edges 3 wide; the boxes are
# 18 pixels wide, from the right: close, maximise, minimise.
click_in() { click_at "$1" $((3 + $2)) $((30 + $3)); }
click_box() {
    local width
    locate "$1"
    width=${geometry[2]}
    case $2 in
    close) click_at "$1" $((width - 17)) 15 ;;
    maximise) click_at "$1" $((width - 40)) 15 ;;
    minimise) click_at "$1" $((width - 63)) 15 ;;
    esac
}
# How many frames the window has drawn.
frames_of() {
    sed -nE 's/^\[ *[0-9.]+\] +-> xdg_wm_base@[0-9]+\.get_xdg_surface\(new id xdg_surface@([0-9]+), wl_surface@([0-9]+)\)$/surface \1 \2/p
             s/^\[ *[0-9.]+\] +-> xdg_surface@([0-9]+)\.get_toplevel\(new id xdg_toplevel@([0-9]+)\)$/toplevel \1 \2/p
             s/^\[ *[0-9.]+\] +-> xdg_toplevel@([0-9]+)\.set_title\("(.*)"\)$/title \1 \2/p
             s/^\[ *[0-9.]+\] +-> wl_surface@([0-9]+)\.attach\(wl_buffer@.*/attach \1/p' <(protocol_log) |
        awk -v wanted="$1" '
            $1 == "surface" { surface[$2] = $3 }
            $1 == "toplevel" { toplevel[$3] = surface[$2] }
            $1 == "title" { t = $0; sub(/^title [0-9]+ /, "", t); if (t ~ wanted) window = toplevel[$2] }
            $1 == "attach" && $2 == window { frames++ }
            END { print frames + 0 }'
}

main='^PIKOL verze 1\.1$'
wait_until "the main window" shown "$main"
wait_until "the splash to go" eval '! shown "^PIKOL$"'
wait_until "the keyboard in the main window" keyboard_in "$main"
designed=$(size_of "$main")

# A game by keyboard: Space starts it, the reels turn, Space stops it.
before=$(frames_of "$main")
input key space
sleep 1
input key space
sleep 0.5
check "a game by keyboard turns the reels" eval '(($(frames_of "$main") > before + 3))'
# A game by mouse: "Start", then "Stop" in its place.
before=$(frames_of "$main")
click_in "$main" 52 141
sleep 1
click_in "$main" 52 141
sleep 0.5
check "a game by mouse turns the reels" eval '(($(frames_of "$main") > before + 3))'

# Clicks the maximise and the minimise box of a window's title bar; the
# window stays, at its size.
try_boxes() {
    local what=$1 title=$2 size box
    size=$(size_of "$title")
    for box in maximise minimise; do
        click_box "$title" "$box"
        sleep 0.5
        wait_until "the $what after its $box box" shown "$title"
        check "the $what is the same size after its $box box" eval '[[ "$(size_of "$title")" == "$size" ]]'
        check "the program runs after the $what's $box box" alive
    done
}

# Opens a window by a click at a point of another window's content and
# waits for it to take the keyboard.
open_from() {
    local what=$1 opener=$2 x=$3 y=$4 title=$5
    click_in "$opener" "$x" "$y"
    wait_until "the $what" shown "$title"
    check "the $what opens with the keyboard" wait_until "the keyboard in the $what" keyboard_in "$title"
}
# Closes a window with its close box; the keyboard goes back to the window
# it was opened from.
close_back_to() {
    local what=$1 title=$2 opener=$3
    click_box "$title" close
    wait_until "the $what to close" eval '! shown "$title"'
    check "the keyboard is back in the window the $what was opened from" \
        wait_until "the keyboard in the $what's opener" keyboard_in "$opener"
}
# The main window brought forward by a click on the left end of its title
# bar, where a centred window narrower than it leaves it bare.
main_forward() {
    click_at "$main" 8 15
    wait_until "the keyboard in the main window" keyboard_in "$main"
}
# With the main window in front, the window is opened again from it by a
# click on its button (at X), then by Enter on that button, which kept the
# keyboard focus from the click; each time it comes in front with the
# keyboard.
open_again() {
    local what=$1 x=$2 title=$3
    main_forward
    click_in "$main" "$x" 141
    check "the $what opened again by a click comes in front with the keyboard" \
        wait_until "the keyboard in the $what" keyboard_in "$title"
    main_forward
    input key Return
    check "the $what opened again by Enter comes in front with the keyboard" \
        wait_until "the keyboard in the $what" keyboard_in "$title"
}

try_boxes "main window" "$main"
check "the main window keeps its designed size" eval '[[ "$(size_of "$main")" == "$designed" ]]'

settings='^Nastavení:$'
open_from settings "$main" 108 141 "$settings"
try_boxes settings "$settings"
open_again settings 108 "$settings"

gallery='^Zobrazení grafiky'
open_from gallery "$settings" 252 126 "$gallery"
try_boxes gallery "$gallery"
close_back_to gallery "$gallery" "$settings"

# A new scheme from a picture: the scheme list's menu, the file dialog, then
# the name dialog, left with Esc. The picture's name is typed key by key,
# so it is one of small letters and digits.
pictures="/tmp/pikol-mutter-test-$$"
mkdir "$pictures"
temporary+=("$pictures")
cp "$folder/kostka1.jpg" "$pictures/"
click_in "$settings" 100 60
# Shift+F10 is held until the menu is up, as a hand holds it: mutter 48
# lets a menu take the keyboard only while the key that opened it is down
# or was the last one released.
lines=$(wc -l <"$log")
input hold shift F10
wait_until "the scheme list's menu" popup_configured "$lines"
input release shift F10
input key n
files='^Vyber jeden až šest obrázků'
wait_until "the file dialog" shown "$files"
click_box "$files" maximise
sleep 1
check "the program runs after the file dialog's maximise box" alive
wait_until "the keyboard in the file dialog" keyboard_in "$files"
input type "$pictures/kostka1.jpg"
input key Return
naming='^Nové schéma$'
wait_until "the name dialog" shown "$naming"
try_boxes "name dialog" "$naming"
wait_until "the keyboard in the name dialog" keyboard_in "$naming"
input key Escape
wait_until "the name dialog to close" eval '! shown "$naming"'
close_back_to settings "$settings" "$main"

about='^O programu$'
open_from about "$main" 164 141 "$about"
try_boxes about "$about"
# No system-information program here: a message says so.
message='^PIKOL$'
open_from message "$about" 93 219 "$message"
try_boxes message "$message"
input key Return
wait_until "the message to close" eval '! shown "$message"'
close_back_to about "$about" "$main"

history='Historie programu$'
open_from history "$main" 220 141 "$history"
try_boxes history "$history"
close_back_to history "$history" "$main"

music='^Hudba$'
open_from music "$main" 272 141 "$music"
try_boxes music "$music"
close_back_to music "$music" "$main"

check "the program runs to the end" alive
check "no Wayland protocol error" no_protocol_error
check "no critical warning of mutter's" no_compositor_critical
check "nothing on stderr" quiet
if ! no_compositor_critical; then
    grep -E 'CRITICAL|assertion' "$mutter_log" | head -n 5
fi
if ! quiet; then
    grep -v '^\[ *[0-9.]*\]' "$log" | head -n 5
fi
exit "$failures"
