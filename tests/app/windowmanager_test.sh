#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a window manager, as a user runs it: brought forward as
# a taskbar brings a window forward, the main window comes in front of the
# settings and history windows it opened, and those two stay out of the
# taskbar. Runs on a virtual X server of its own with openbox; exits with 77
# (skipped) where a tool it needs is missing.
#   windowmanager_test.sh PROGRAM SHIPPED_GAME_FOLDER
set -euo pipefail

source "$(dirname "$0")/../support/session.sh"
need_tools xvfb-run openbox xdotool xprop
if [[ -z "${PIKOL_TEST_INSIDE_X:-}" ]]; then
    PIKOL_TEST_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

start_session "$@"

# The shown window whose title matches, in decimal.
window_titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [[ -n "$(window_titled "$1")" ]]; }

# The managed windows from the bottom of the stack to the top, in decimal.
stacking() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*#//; s/,/ /g'); do
        echo $((id))
    done
}
on_top() { [[ "$(stacking | tail -n 1)" == "$1" ]]; }

states() { xprop -id "$1" _NET_WM_STATE; }
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR; }

start_openbox

(cd "$folder" && SDL_AUDIODRIVER=dummy exec "$program") &
pids+=($!)
wait_until "the main window" shown '^PIKOL verze 1\.1$'
main=$(window_titled '^PIKOL verze 1\.1$')
# Placed and in front before its buttons are clicked.
wait_until "the main window in front" on_top "$main"

# Clicks a button of the main window (at x in its row), waits for the window
# it opens, titled as given, to come in front and sets `opened` to it; then
# brings the main window forward as a taskbar does.
open_then_bring_main_forward() {
    local what=$1 x=$2 title=$3
    xdotool mousemove --window "$main" "$x" 141 click 1
    wait_until "the $what window" shown "$title"
    opened=$(window_titled "$title")
    wait_until "the $what in front" on_top "$opened"
    xdotool windowactivate "$main"
    check "the main window comes in front of the $what" wait_until "the main window in front" on_top "$main"
}

open_then_bring_main_forward settings 108 '^Nastaven'
settings=$opened
open_then_bring_main_forward history 220 'Historie programu$'
history=$opened
check "the settings are still open behind it" shown '^Nastaven'

for window in "$settings" "$history"; do
    check "window $window is out of the taskbar" eval 'states "$window" | grep -q _NET_WM_STATE_SKIP_TASKBAR'
    check "window $window is kept above no other" eval 'transient_for "$window" | grep -q "not found"'
done
check "the main window is in the taskbar" eval '! states "$main" | grep -q _NET_WM_STATE_SKIP_TASKBAR'
exit "$failures"
