# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that play the program under a Wayland compositor by
# keyboard and mouse share, sourced by them after wayland_log.sh: the
# windows as the protocol log tells them, clicks that wait for the pointer
# to arrive, and the whole play, from a game to every window and dialog.
# The test starts its compositor's keyboard and mouse with start_input,
# and sets log, game, main (the main window's title) and, for its
# compositor:
#   locate TITLE         sets geometry to "x y width height" of the window's
#                        surface on the screen, none where it has not drawn
#   forget_place TITLE   makes the next locate find the window anew
#   click_box TITLE BOX  clicks its title bar's minimise, maximise or close box
#   boxes_of TITLE       the boxes of its title bar to try, close aside
#   after_box WHAT TITLE BOX  waits for the box to take effect and undoes
#                        what the compositor alone did (a window minimised)
#   after_maximise WHAT TITLE  the same after a resizable window's maximise box
#   type_name TEXT       types the text and Return into the window with the
#                        keyboard
#   content_x, content_y where the window's content starts in its surface
#   main_bare_spot       "X Y" of the main window's surface a click may go
#                        to, bare where a window opened from it is in front

alive() { kill -0 "$game" 2>/dev/null; }

# start_input WHAT COMMAND...: the program that drives the compositor's
# keyboard and mouse, its messages in input.log; once it says "ready" it
# takes one command a line (move X Y, click, key, hold, release NAME...,
# and what else the test's type_name uses).
# Where it never does, the test ends.
start_input() {
    local what=$1 ready
    shift
    coproc INPUT { exec "$@" 2>"$folder/input.log"; }
    pids+=("$INPUT_PID")
    read -r -t 120 ready <&"${INPUT[0]}" || true
    if [[ "${ready:-}" != ready ]]; then
        echo "$what did not start"
        cat "$folder/input.log"
        exit 1
    fi
}
# input COMMAND...: one command to the keyboard and the mouse, done when
# the compositor took it.
input() {
    local answer
    echo "$*" >&"${INPUT[1]}"
    read -r -t 60 answer <&"${INPUT[0]}" && [[ "$answer" == ok ]]
}

# The open top-level windows, by the protocol log, oldest first:
# "width height title" by the size the program gave each that has drawn
# (with Qt's frame, where Qt draws it).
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
# The size of the window whose title matches.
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
shown() { [[ -n "$(size_of "$1")" ]]; }
# Whether the compositor took a menu after the log's first lines. Here and
# below grep reads to the end: with pipefail, one that quits at the first
# match (-q) may fail the pipeline, as the command before it dies writing on.
popup_configured() { protocol_log | tail -n +"$(($1 + 1))" | grep -E '^\[ *[0-9.]+\] +xdg_popup@[0-9]+\.configure\(' >/dev/null; }
# Whether the program wrote anything but the protocol log to stderr.
quiet() { ! grep -v '^\[ *[0-9.]*\]' "$log" | grep . >/dev/null; }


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
# Clicks at X Y of the surface of the window whose title matches, once the
# protocol log shows the pointer there: under load the compositor may take
# a move somewhere short of its place, and a click there could hit the
# control beside the one meant. A move that lands elsewhere is made again,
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
        forget_place "$title"
    done
    echo "the pointer never came to $x $y of the window $title"
    return 1
}
# Clicks at X Y of the window's content.
click_in() { click_at "$1" $((content_x + $2)) $((content_y + $3)); }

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

# Whether the first key the program was given after the log's first
# lines came while its keyboard was on none of its windows: the first press
# after them, and the last enter or leave of that keyboard before it.
key_lost() {
    protocol_log | awk -v from="$1" '
        match($0, /wl_keyboard@[0-9]+\.(enter|leave)\(/) {
            keyboard = substr($0, RSTART, RLENGTH); sub(/\..*/, "", keyboard)
            on[keyboard] = ($0 ~ /\.enter\([0-9]+, wl_surface@/)
        }
        NR > from && match($0, /wl_keyboard@[0-9]+\.key\([0-9]+, [0-9]+, [0-9]+, 1\)/) {
            keyboard = substr($0, RSTART, RLENGTH); sub(/\..*/, "", keyboard)
            exit !(on[keyboard] == 0)
        }
        END { exit 1 }'
}
key_given() { protocol_log | tail -n +"$(($1 + 1))" | grep -E 'wl_keyboard@[0-9]+\.key\([0-9]+, [0-9]+, [0-9]+, 0\)' >/dev/null; }
# Presses and releases the key, once the program was given it with the
# keyboard on one of its windows: while a line edit's completion comes and
# goes, the keyboard is for a moment on a window the program has just
# closed, and a key given then is lost; that key is pressed again.
key_into_window() {
    local key=$1 lines tries
    for ((tries = 0; tries < 5; ++tries)); do
        lines=$(wc -l <"$log")
        input key "$key"
        wait_until "the program given the key $key" key_given "$lines" || return 1
        key_lost "$lines" || return 0
    done
    echo "the key $key was lost five times"
    return 1
}
# Types the text key by key, each as key_into_window presses it.
type_into_window() {
    local text=$1 i
    for ((i = 0; i < ${#text}; ++i)); do
        key_into_window "${text:i:1}" || return 1
    done
}

# Clicks each box of a window's title bar but its close box; the program
# runs on, and the window stays at its size.
try_boxes() {
    local what=$1 title=$2 size box
    size=$(size_of "$title")
    for box in $(boxes_of "$title"); do
        click_box "$title" "$box"
        after_box "$what" "$title" "$box"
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
# The main window brought forward by a click where a window opened from it
# leaves it bare.
main_forward() {
    click_at "$main" $main_bare_spot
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

# The whole play: a game by keyboard and by mouse, then every window and
# dialog, each box of their title bars, the settings window opened again
# while behind the main window, and the keyboard back where each came from.
# PICTURES is a folder of the test's own for the picture a scheme is made of.
play() {
    local pictures=$1 before designed lines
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

    try_boxes "main window" "$main"
    check "the main window keeps its designed size" eval '[[ "$(size_of "$main")" == "$designed" ]]'

    local settings='^Nastavení:$'
    open_from settings "$main" 108 141 "$settings"
    try_boxes settings "$settings"
    open_again settings 108 "$settings"

    local gallery='^Zobrazení grafiky'
    open_from gallery "$settings" 252 126 "$gallery"
    try_boxes gallery "$gallery"
    close_back_to gallery "$gallery" "$settings"

    # A new scheme from a picture: the scheme list's menu, the file dialog,
    # then the name dialog, left with Esc. The picture's name is typed key
    # by key, so it is one of small letters and digits.
    cp "$folder/kostka1.jpg" "$pictures/"
    click_in "$settings" 100 60
    # Shift+F10 is held until the menu is up, as a hand holds it: mutter 48
    # lets a menu take the keyboard only while the key that opened it is
    # down or was the last one released.
    lines=$(wc -l <"$log")
    input hold shift F10
    wait_until "the scheme list's menu" popup_configured "$lines"
    input release shift F10
    input key n
    local files='^Vyber jeden až šest obrázků'
    wait_until "the file dialog" shown "$files"
    click_box "$files" maximise
    after_maximise "file dialog" "$files"
    check "the program runs after the file dialog's maximise box" alive
    wait_until "the keyboard in the file dialog" keyboard_in "$files"
    type_name "$pictures/kostka1.jpg"
    local naming='^Nové schéma$'
    wait_until "the name dialog" shown "$naming"
    try_boxes "name dialog" "$naming"
    wait_until "the keyboard in the name dialog" keyboard_in "$naming"
    input key Escape
    wait_until "the name dialog to close" eval '! shown "$naming"'
    close_back_to settings "$settings" "$main"

    local about='^O programu$'
    open_from about "$main" 164 141 "$about"
    try_boxes about "$about"
    # No system-information program here: a message says so.
    local message='^PIKOL$'
    open_from message "$about" 93 219 "$message"
    try_boxes message "$message"
    input key Return
    wait_until "the message to close" eval '! shown "$message"'
    close_back_to about "$about" "$main"

    local history='Historie programu$'
    open_from history "$main" 220 141 "$history"
    try_boxes history "$history"
    close_back_to history "$history" "$main"

    local music='^Hudba$'
    open_from music "$main" 272 141 "$music"
    try_boxes music "$music"
    close_back_to music "$music" "$main"

    check "the program runs to the end" alive
    check "no Wayland protocol error" no_protocol_error
    check "nothing on stderr" quiet
}
