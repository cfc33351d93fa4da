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
source "$(dirname "$0")/../support/wayland_scenario.sh"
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
trap 'tell_failure $? "$mutter_log"; end_mutter' EXIT
wait_until "mutter" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

start_input "mutter's remote desktop" /usr/bin/python3 "$(dirname "$0")/../support/mutter_input.py"

log="$folder/wayland.log"
(cd "$folder" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program" 2>"$log") &
game=$!
pids+=("$game")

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
no_compositor_critical() { ! grep -qE 'CRITICAL|assertion' "$mutter_log"; }

forget_place() {
    local made
    made=($(surface_titled "$1"))
    unset "placed[${made[*]}]"
}
# Qt's title bar is 30 pixels high, its other edges 3 wide; the boxes are
# 18 pixels wide, from the right: close, maximise, minimise, on every window.
content_x=3
content_y=30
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
boxes_of() { echo maximise minimise; }
type_name() {
    input type "$1"
    input key Return
}
after_box() { sleep 0.5; }
after_maximise() { sleep 1; }
# The left end of the main window's title bar, which a centred window
# narrower than it leaves bare.
main_bare_spot="8 15"

main='^PIKOL verze 1\.1$'
pictures="/tmp/pikol-mutter-test-$$"
mkdir "$pictures"
temporary+=("$pictures")
play "$pictures"
check "no critical warning of mutter's" no_compositor_critical
if ! no_compositor_critical; then
    grep -E 'CRITICAL|assertion' "$mutter_log" | head -n 5
fi
exit "$failures"
