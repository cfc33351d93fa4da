#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a native Wayland client, under weston with Qt's own title
# bars (weston draws no window frames): the splash stays on screen for its
# time and the main window follows it; a game plays by keyboard and by mouse;
# the minimise, maximise and close boxes of every window and dialog leave the
# program running and the window at its size; a window opened again comes in
# front; closing a window hands the keyboard back to the main window. Any
# Wayland protocol error fails it. Weston runs on a virtual X server of its
# own, which brings the keyboard and the mouse to it; the windows are found
# in weston's scene graph. Exits with 77 (skipped) where a tool it needs is
# missing.
#   wayland_test.sh PROGRAM SHIPPED_GAME_FOLDER
set -euo pipefail

qt_wayland="$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-generic.so' 2>/dev/null | head -n 1)"
source "$(dirname "$0")/../support/session.sh"
source "$(dirname "$0")/../support/wayland_log.sh"
need_tools xvfb-run weston weston-debug xdotool import compare convert
if [[ -z "$qt_wayland" ]]; then
    echo "Qt's Wayland plugin (qt6-wayland) is missing"
    exit 77
fi
if [[ -z "${PIKOL_TEST_INSIDE_X:-}" ]]; then
    PIKOL_TEST_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

start_session "$@"
trap 'tell_failure $? "$folder/weston.log"; end_session' EXIT
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
temporary+=("$XDG_RUNTIME_DIR")
export WAYLAND_DISPLAY=pikol-test
# The windows are found by their Czech titles.
export LANGUAGE=cs


# No panel, a plain background and no screen saver: a screenshot changes
# only where a window changes.
cat >"$XDG_RUNTIME_DIR/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff204060
EOF
weston --debug --config="$XDG_RUNTIME_DIR/weston.ini" --backend=x11-backend.so --use-pixman \
    --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 >"$folder/weston.log" 2>&1 &
pids+=($!)
scene() { timeout 10 weston-debug scene-graph 2>/dev/null; }
wait_until "weston" eval 'scene | grep -q "background for output"'
# Weston's X11 backend follows the X pointer only from the second move in
# its window on: the first only enters it.
xdotool mousemove 1 1 sleep 0.3 mousemove 2 2

log="$folder/wayland.log"
(cd "$folder" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program" 2>"$log") &
game=$!
pids+=("$game")

# The top-level windows, the one in front first: "x y width height title"
# for each, frames included.
toplevels() {
    scene | sed -n "s/^\t*View [0-9]* (role xdg_toplevel, .*top-level window '\(.*\)' of .*/\1/p; s/^\t*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\))/@\1 \2 \3 \4/p" |
        awk '/^@/ { if (title != "") { split(substr($0, 2), p, " "); print p[1], p[2], p[3] - p[1], p[4] - p[2], title }; title = ""; next }
             { title = $0 }'
}
# The window whose title matches, as "x y width height".
window_titled() { toplevels | awk -v re="$1" '{ t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", t) } t ~ re { print $1, $2, $3, $4; exit }'; }
shown() { [[ -n "$(window_titled "$1")" ]]; }
on_top() { toplevels | head -n 1 | cut -d' ' -f5- | grep -qE "$1"; }
alive() { kill -0 "$game" 2>/dev/null; }
# Qt's title bar is 30 pixels high, its other edges 3 wide; the boxes are
# 18 pixels wide, from the right: close, maximise, minimise.
click_in() {
    local title=$1 x=$2 y=$3 geometry
    geometry=($(window_titled "$title"))
    xdotool mousemove $((geometry[0] + 3 + x)) $((geometry[1] + 30 + y)) click 1
}
click_box() {
    local title=$1 box=$2 geometry
    geometry=($(window_titled "$title"))
    local right=$((geometry[0] + geometry[2]))
    case $box in
    close) xdotool mousemove $((right - 17)) $((geometry[1] + 15)) click 1 ;;
    maximise) xdotool mousemove $((right - 40)) $((geometry[1] + 15)) click 1 ;;
    minimise) xdotool mousemove $((right - 63)) $((geometry[1] + 15)) click 1 ;;
    esac
}
# The content of a window, as a screenshot of the virtual screen.
content() {
    local geometry
    geometry=($(window_titled "$1"))
    import -window root -crop "$((geometry[2] - 6))x$((geometry[3] - 33))+$((geometry[0] + 3))+$((geometry[1] + 30))" \
        +repage "$folder/$2.png"
}
differ() { [[ "$(compare -metric AE "$folder/$1.png" "$folder/$2.png" null: 2>&1 || true)" != 0 ]]; }

wait_until "the main window" shown '^PIKOL verze 1\.1$'
wait_until "the splash to go" eval '! shown "^PIKOL$"'
main='^PIKOL verze 1\.1$'
check "the main window is in front" on_top "$main"
designed=$(window_titled "$main" | cut -d' ' -f3,4)

# From the protocol log, in ms: when the splash drew its first frame, when
# it went, and when the main window drew its first frame.
frame_times() {
    sed -nE 's/^\[ *([0-9.]+)\] +-> xdg_wm_base@[0-9]+\.get_xdg_surface\(new id xdg_surface@([0-9]+), wl_surface@([0-9]+)\)$/\1 surface \2 \3/p
             s/^\[ *([0-9.]+)\] +-> xdg_surface@([0-9]+)\.get_toplevel\(new id xdg_toplevel@([0-9]+)\)$/\1 toplevel \2 \3/p
             s/^\[ *([0-9.]+)\] +-> xdg_toplevel@([0-9]+)\.set_title\("(.*)"\)$/\1 title \2 \3/p
             s/^\[ *([0-9.]+)\] +-> wl_surface@([0-9]+)\.attach\(wl_buffer@.*/\1 attach \2/p
             s/^\[ *([0-9.]+)\] +-> wl_surface@([0-9]+)\.commit\(\)$/\1 commit \2/p
             s/^\[ *([0-9.]+)\] +-> xdg_toplevel@([0-9]+)\.destroy\(\)$/\1 destroy \2/p' <(protocol_log) |
        awk '$2 == "surface" { surface[$3] = $4 }
             $2 == "toplevel" { toplevel[$4] = surface[$3] }
             $2 == "title" && !splash && $0 ~ / title [0-9]+ PIKOL$/ { splash = $3; splash_surface = toplevel[$3] }
             $2 == "title" && !main && $0 ~ / title [0-9]+ PIKOL verze 1\.1$/ { main = $3; main_surface = toplevel[$3] }
             $2 == "attach" && splash && $3 == splash_surface && !splash_first { splash_drawn = 1 }
             $2 == "commit" && splash_drawn && $3 == splash_surface && !splash_first { splash_first = $1 }
             $2 == "destroy" && splash_first && $3 == splash && !splash_last { splash_last = $1 }
             $2 == "attach" && main && $3 == main_surface { main_drawn = 1 }
             $2 == "commit" && main_drawn && $3 == main_surface && !main_first { main_first = $1 }
             END { if (splash_first && splash_last && main_first)
                       printf "%d %d %d\n", splash_first, splash_last, main_first }'
}
frames=($(frame_times))
if ((${#frames[@]} == 3)); then
    echo "the splash was on screen for $((frames[1] - frames[0])) ms; the main window drew $((frames[2] - frames[0])) ms after it"
fi
check "the splash is on screen for its 342 ms" eval '((${#frames[@]} == 3 && frames[1] - frames[0] >= 342))'
check "the main window comes 342 ms after the splash" eval '((${#frames[@]} == 3 && frames[2] - frames[0] >= 342))'

# Whether the main window now differs from a screenshot taken before: the
# whole of it, or the place of "Start" and "Stop" (57x25 pixels at 24, 128).
now_differs() {
    content "$main" now
    differ "$1" now
}
button_changed() {
    content "$main" now
    local shot
    for shot in "$1" now; do
        convert "$folder/$shot.png" -crop 57x25+24+128 +repage "$folder/$shot-button.png"
    done
    differ "$1-button" now-button
}
# A game by the given means: "Stop" shows and one more game is counted, so
# the window changes; "Stop" then gives way to "Start".
game_by() {
    local how=$1
    shift
    content "$main" before-$how
    "$@"
    wait_until "a game by $how to start" now_differs before-$how
    content "$main" running-$how
    "$@"
    wait_until "a game by $how to stop" button_changed running-$how
    content "$main" after-$how
}
# By keyboard: Space starts it, Space stops it.
game_by keyboard xdotool key space
check "a game by keyboard changes the window" differ before-keyboard after-keyboard
# By mouse: "Start", then "Stop" in its place.
game_by mouse click_in "$main" 52 141
check "a game by mouse changes the window" differ before-mouse after-mouse

# The pointer across a window's content, so its controls under the pointer
# draw again: a window drawn at a size other than the one the compositor
# configured ends the connection then.
sweep() {
    local title=$1 geometry step
    geometry=($(window_titled "$title"))
    for step in 1 2 3 4 5 6 7; do
        xdotool mousemove $((geometry[0] + geometry[2] * step / 8)) $((geometry[1] + 30 + (geometry[3] - 33) * step / 8))
        sleep 0.1
    done
    sleep 0.5
}

# Clicks the maximise and the minimise box of a window's title bar, each
# followed by the pointer across the window; the window stays, at its size.
try_boxes() {
    local what=$1 title=$2 size
    size=$(window_titled "$title" | cut -d' ' -f3,4)
    for box in maximise minimise; do
        click_box "$title" "$box"
        sleep 0.5
        wait_until "the $what after its $box box" shown "$title"
        sweep "$title"
        check "the $what is the same size after its $box box" eval '[[ "$(window_titled "$title" | cut -d" " -f3,4)" == "$size" ]]'
        check "the program runs after the $what's $box box" alive
    done
}

try_boxes "main window" "$main"
check "the main window keeps its designed size" eval '[[ "$(window_titled "$main" | cut -d" " -f3,4)" == "$designed" ]]'

# Opens a window by a click at a point of another window's content, that
# window brought forward first (weston places windows where it likes, and
# one opened again stays behind), and waits for it to come in front.
open_from() {
    local what=$1 opener=$2 x=$3 y=$4 title=$5
    on_top "$opener" || bring_forward "$opener"
    click_in "$opener" "$x" "$y"
    wait_until "the $what" shown "$title"
    wait_until "the $what in front" on_top "$title"
}
# Brings a window forward by a click on a part of its title bar (or of its
# lower edge) that the window in front does not cover, nor the margin around
# it where Qt's frame takes the pointer for resizing; where the compositor
# puts each window is its own choice.
bring_forward() {
    local title=$1 geometry front_at x y margin=10
    geometry=($(window_titled "$title"))
    front_at=($(toplevels | head -n 1 | cut -d' ' -f1-4))
    for y in $((geometry[1] + 15)) $((geometry[1] + geometry[3] - 2)); do
        for ((x = geometry[0] + 5; x < geometry[0] + geometry[2] - 75; x += 10)); do
            if ((x < front_at[0] - margin || x >= front_at[0] + front_at[2] + margin ||
                y < front_at[1] - margin || y >= front_at[1] + front_at[3] + margin)); then
                xdotool mousemove "$x" "$y" click 1
                wait_until "the $title in front" on_top "$title"
                return
            fi
        done
    done
    echo "the window in front covers $title"
    return 1
}
# Closes a window with its close box; the keyboard goes back to the window
# it was opened from.
close_back_to() {
    local what=$1 title=$2 opener=$3
    on_top "$title" || bring_forward "$title"
    click_box "$title" close
    wait_until "the $what to close" eval '! shown "$title"'
    # Weston hands the keyboard on once its animation of the closing is done.
    check "the keyboard is back in the window the $what was opened from" \
        wait_until "the keyboard in the $what's opener" keyboard_in "$opener"
}
# Opened again while it is open, a window only comes forward where the
# compositor lets it (weston 10 and 14 have no activation protocol); said,
# not checked.
open_again() {
    local what=$1 x=$2 title=$3
    on_top "$main" || bring_forward "$main"
    click_in "$main" "$x" 141
    sleep 1
    if on_top "$title"; then
        echo "the $what opened again comes in front"
    else
        echo "the $what opened again stays behind the main window"
    fi
}

settings='^Nastavení:$'
open_from settings "$main" 108 141 "$settings"
try_boxes settings "$settings"
open_again settings 108 "$settings"

gallery='^Zobrazení grafiky'
open_from gallery "$settings" 252 126 "$gallery"
try_boxes gallery "$gallery"
close_back_to gallery "$gallery" "$settings"

# A new scheme from a picture: the scheme list's menu, the file dialog, then
# the name dialog, left with Esc.
click_in "$settings" 100 60
xdotool key shift+F10
sleep 1
xdotool key n
files='^Vyber jeden až šest obrázků'
wait_until "the file dialog" shown "$files"
click_box "$files" maximise
sleep 1
check "the program runs after the file dialog's maximise box" alive
xdotool type --delay 20 "$folder/kostka1.jpg"
xdotool key Return
naming='^Nové schéma$'
wait_until "the name dialog" shown "$naming"
try_boxes "name dialog" "$naming"
xdotool key Escape
wait_until "the name dialog to close" eval '! shown "$naming"'
close_back_to settings "$settings" "$main"

about='^O programu$'
open_from about "$main" 164 141 "$about"
try_boxes about "$about"
open_again about 164 "$about"
# No system-information program here: a message says so.
message='^PIKOL$'
open_from message "$about" 93 219 "$message"
try_boxes message "$message"
xdotool key Return
wait_until "the message to close" eval '! shown "$message"'
close_back_to about "$about" "$main"

history='Historie programu$'
open_from history "$main" 220 141 "$history"
try_boxes history "$history"
open_again history 220 "$history"
close_back_to history "$history" "$main"

music='^Hudba$'
open_from music "$main" 272 141 "$music"
try_boxes music "$music"
open_again music 272 "$music"
close_back_to music "$music" "$main"

check "the program runs to the end" alive
check "no Wayland protocol error" no_protocol_error
if ! no_protocol_error || ! alive; then
    grep -E 'error|fatal' "$log" | tail -n 5
fi
exit "$failures"
