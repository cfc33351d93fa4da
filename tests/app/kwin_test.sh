#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a native Wayland client under KDE's compositor, KWin,
# headless, which draws the windows' title bars itself (Breeze): a game
# plays by keyboard and by mouse; the minimise box of every window and
# dialog, and the maximise box where KWin gives one (a window of a fixed
# size gets none), leave the program running and the window at its size
# (the file dialog is maximised as asked); a window opened again while
# it is behind another comes in front with the keyboard, by a click as by
# Enter; closing a window hands the keyboard back to the window it was
# opened from; every window bears the program's application id, by which
# Plasma finds its icon; no EGL renderer is loaded. Any Wayland protocol error, anything KWin logs
# about the program's windows and anything the program writes to stderr
# fails it. The keyboard and the mouse come through KWin's fake input
# protocol, driven by kwin_input; where the windows and their title bars
# are, KWin's scripting tells, on a session bus of the test's own. Exits
# with 77 (skipped) where a tool it needs is missing.
#   kwin_test.sh PROGRAM SHIPPED_GAME_FOLDER KWIN_INPUT
set -euo pipefail

qt_wayland="$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-generic.so' 2>/dev/null | head -n 1)"
breeze="$(find /usr/lib/*/qt*/plugins -path '*kdecoration*' -name '*breeze*' 2>/dev/null | head -n 1)"
source "$(dirname "$0")/../support/session.sh"
source "$(dirname "$0")/../support/wayland_log.sh"
source "$(dirname "$0")/../support/wayland_scenario.sh"
need_tools kwin_wayland dbus-run-session dbus-send setpriv
if [[ -z "$qt_wayland" ]]; then
    echo "Qt's Wayland plugin (qt6-wayland) is missing"
    exit 77
fi
if [[ -z "$breeze" ]]; then
    echo "KWin's Breeze decoration (kwin-style-breeze) is missing"
    exit 77
fi
if [[ -z "${PIKOL_TEST_ON_OWN_BUS:-}" ]]; then
    PIKOL_TEST_ON_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

kwin_input="$(realpath "$3")"
start_session "$1" "$2"
export XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
temporary+=("$XDG_RUNTIME_DIR")
HOME="$XDG_RUNTIME_DIR/home"
XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR/bin"
# Named so that KWin, which logs it, says nothing of "pikol" but of the program.
export WAYLAND_DISPLAY=kwin-test
# The windows are found by their Czech titles.
export LANGUAGE=cs
# No animations: a window is found where it ends up. A script's print()
# goes to KWin's log.
printf '[KDE]\nAnimationDurationFactor=0\n' >"$XDG_CONFIG_HOME/kdeglobals"
export QT_LOGGING_RULES='js.debug=true;qml.debug=true'
screen_width=1280
screen_height=800

# Debian's kwin_wayland carries the file capability cap_sys_resource, which
# a container may not grant (its exec fails with EPERM): a copy, which cp
# leaves without it, runs for any user. As root KWin would give its threads
# real-time priority; without CAP_SYS_NICE it cannot. A user who is not root
# has no CAP_SYS_NICE to drop, and the copy has no cap_sys_resource to raise
# the limit of real-time priority by.
cp "$(command -v kwin_wayland)" "$XDG_RUNTIME_DIR/bin/kwin_wayland"
kwin=("$XDG_RUNTIME_DIR/bin/kwin_wayland")
if ((EUID == 0)); then
    kwin=(setpriv --bounding-set -sys_nice --inh-caps -sys_nice "${kwin[@]}")
fi
kwin_log="$folder/kwin.log"
"${kwin[@]}" --virtual --width "$screen_width" --height "$screen_height" --no-lockscreen \
    --socket "$WAYLAND_DISPLAY" >"$kwin_log" 2>&1 &
kwin_pid=$!
pids+=("$kwin_pid")
# The log without the window lists the test asks for.
kwin_own_log() { grep -v 'window-list-' "$kwin_log" || true; }
trap 'status=$?; kwin_own_log >"$folder/kwin-own.log"; tell_failure "$status" "$folder/kwin-own.log"; end_session' EXIT
wait_until "KWin" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
wait_until "KWin's scripting" eval 'dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.freedesktop.DBus.Peer.Ping >/dev/null'

# Whether no thread of KWin's runs at real-time priority: SCHED_FIFO,
# SCHED_RR or SCHED_DEADLINE (1, 2, 6 in the 41st field of its stat,
# counted after the name in parentheses).
no_real_time() {
    local stat
    for stat in /proc/"$kwin_pid"/task/*/stat; do
        [[ ! "$(sed -E 's/^.*\) //' "$stat" | cut -d' ' -f39)" =~ ^[126]$ ]] || return 1
    done
}

start_input "KWin's fake input" "$kwin_input"

log="$folder/wayland.log"
(cd "$folder" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program" 2>"$log") &
game=$!
pids+=("$game")

# KWin's scripting, run on the session bus: the script on stdin is loaded
# under a name of its own, run, and unloaded once it printed "NAME end";
# what it printed as "NAME window ..." is the output. The name is made of
# the shell's process and a count, as the scripts run in subshells too.
kwin_scripting() {
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting "org.kde.kwin.Scripting.$1" "${@:2}" >/dev/null
}
scripts=0
run_script() {
    local name="window-list-$BASHPID-$((++scripts))"
    sed "s/NAME/$name/g" >"$XDG_RUNTIME_DIR/$name.js"
    kwin_scripting loadScript string:"$XDG_RUNTIME_DIR/$name.js" string:"$name"
    kwin_scripting start
    wait_until "KWin's script $name" eval 'grep -q " $name end\$" "$kwin_log"'
    kwin_scripting unloadScript string:"$name"
    sed -n "s/^.* $name window //p" "$kwin_log"
}
# The windows KWin manages, one a line: "x y width height" of the frame,
# then of the client (the surface), to the pixel (KWin 6 places a window
# at half pixels), whether it has a minimise and a
# maximise box, whether it is minimised, its application id and its title.
# KWin 5 lists them by clientList(), KWin 6 by windowList(); every window
# seen goes into a list for the checks at the end.
kwin_windows() {
    run_script <<'EOF' | tee -a "$folder/windows-seen"
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (const w of windows) {
    const f = w.frameGeometry, c = w.bufferGeometry, r = Math.round;
    print("NAME window", r(f.x), r(f.y), r(f.width), r(f.height), r(c.x), r(c.y), r(c.width), r(c.height),
          w.minimizable, w.maximizable, w.minimized, w.desktopFileName, w.caption);
}
print("NAME end");
EOF
}
# The line of the newest window KWin manages whose title matches.
kwin_window() {
    kwin_windows | awk -v re="$1" '{ t = $0; for (i = 1; i <= 12; ++i) sub(/^[^ ]+ /, "", t) } t ~ re { found = $0 } END { print found }'
}
# Sets geometry to the surface of the window whose title matches, on the
# screen, as KWin tells it.
locate() {
    local window
    geometry=()
    shown "$1" || return 0
    window=($(kwin_window "$1"))
    ((${#window[@]})) && geometry=("${window[@]:4:4}")
    return 0
}
forget_place() { :; }
# Qt draws no frame under KWin: the content is the surface.
content_x=0
content_y=0
# Breeze's boxes stand at the right end of the title bar, from the right:
# close, maximise where there is one, minimise, 27 pixels apart. The
# window's surface before the click is kept in clicked_surface.
click_box() {
    local window box right middle
    clicked_surface=$(surface_titled "$1")
    window=($(kwin_window "$1"))
    right=$((window[4] + window[6]))
    middle=$(((window[1] + window[5]) / 2))
    case $2 in
    close) box=0 ;;
    maximise) box=1 ;;
    minimise) box=$([[ ${window[9]} == true ]] && echo 2 || echo 1) ;;
    esac
    input move $((right - 18 - 27 * box)) "$middle"
    input click
}
# The message opened from a dialog shows no minimise box, although KWin
# says it may be minimised: clicks along its title bar left of the close
# box minimise nothing. It is not tried.
boxes_of() {
    local window
    window=($(kwin_window "$1"))
    [[ ${window[8]} == true && "$1" != '^PIKOL$' ]] && echo minimise
    [[ ${window[9]} == true ]] && echo maximise
    return 0
}
minimised() { [[ "$(kwin_window "$1" | cut -d' ' -f11)" == true ]]; }
# Brings the minimised windows back, in front, as the taskbar does, and
# says whether the window whose title matches is back; under load KWin may
# not yet have done with minimising it, so the caller asks again.
restored() {
    run_script <<'EOF' >/dev/null
const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (const w of windows) {
    if (w.minimized) {
        w.minimized = false;
        if (workspace.windowList)
            workspace.activeWindow = w;
        else
            workspace.activeClient = w;
    }
}
print("NAME end");
EOF
    ! minimised "$1"
}
# KWin minimises a window by itself, telling the program nothing; the
# window comes back as the taskbar brings it back, in front with the
# keyboard. KWin maximises a window by asking the program, which opens it
# again at its designed size.
after_box() {
    local what=$1 title=$2 box=$3
    case $box in
    minimise)
        check "the $what's minimise box minimises it" wait_until "the $what minimised" minimised "$title"
        wait_until "the $what back" restored "$title"
        ;;
    maximise)
        check "the $what's maximise box opens it again" \
            wait_until "the $what opened again" eval '[[ "$(surface_titled "$title")" != "$clicked_surface" ]]'
        ;;
    esac
}
type_name() {
    type_into_window "$1"
    key_into_window Return
}
fills_screen() { [[ "$(kwin_window "$1" | cut -d' ' -f3-4)" == "$screen_width $screen_height" ]]; }
after_maximise() {
    check "the $1's maximise box maximises it" wait_until "the $1 maximised" fills_screen "$2"
}
# The left edge of the main window, which a centred window narrower than
# it leaves bare (its background picture only).
main_bare_spot="10 60"

main='^PIKOL verze 1\.1$'
pictures="/tmp/pikol-kwin-test-$$"
mkdir "$pictures"
temporary+=("$pictures")
# KWin draws the frames: Qt has no title bars to draw, and the program draws
# in shared memory, so nothing of Mesa's EGL is loaded for its first window.
wait_until "the main window" shown "$main"
check "no EGL renderer loaded" eval '! grep -E "libEGL_mesa|_dri\.so" "/proc/$game/maps" >/dev/null'
play "$pictures"

check "KWin saw the program's application id on every window" \
    eval '! awk "\$12 != \"cz.pikol.Pikol\"" "$folder/windows-seen" | grep . >/dev/null'
check "KWin ran without real-time priority" no_real_time
check "KWin says nothing of the program's windows" eval '! kwin_own_log | grep -iE "cz\.pikol|pikol" >/dev/null'
kwin_own_log | grep -iE "cz\.pikol|pikol" | head -n 5 || true
exit "$failures"
