#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under a window manager, as a user runs it: brought forward as
# a taskbar brings a window forward, the main window comes in front of the
# settings and history windows it opened, and those two stay out of the
# taskbar. Runs on a virtual X server of its own with openbox; exits with 77
# (skipped) where a tool it needs is missing.
#   windowmanager_test.sh PROGRAM SHIPPED_GAME_FOLDER
set -euo pipefail

for tool in xvfb-run openbox xdotool xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing"
        exit 77
    fi
done
if [[ -z "${PIKOL_TEST_INSIDE_X:-}" ]]; then
    PIKOL_TEST_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

program="$(realpath "$1")"
folder="$(mktemp -d)"
cp -r "$2/." "$folder"
pids=()
cleanup() {
    ((${#pids[@]})) && kill "${pids[@]}" 2>/dev/null
    wait
    rm -rf "$folder"
}
trap cleanup EXIT

# Waits, a minute at most, until a command succeeds; the machine may be busy.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + 60))
    until "$@"; do
        if ((SECONDS >= deadline)); then
            echo "gave up waiting: $what"
            return 1
        fi
        sleep 0.2
    done
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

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

failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=1
    fi
}

openbox >/dev/null 2>&1 &
pids+=($!)
wait_until "openbox to manage the screen" wm_running

(cd "$folder" && SDL_AUDIODRIVER=dummy exec "$program") &
pids+=($!)
wait_until "the main window" shown '^PIKOL verze 1\.1$'
main=$(window_titled '^PIKOL verze 1\.1$')

# "Nastavení", then the main window brought forward.
xdotool mousemove --window "$main" 108 141 click 1
wait_until "the settings window" shown '^Nastaven'
settings=$(window_titled '^Nastaven')
wait_until "the settings in front" on_top "$settings"
xdotool windowactivate "$main"
check "the main window comes in front of the settings" wait_until "the main window in front" on_top "$main"

# " Historie programu" on the main window now in front, then the main window again.
xdotool mousemove --window "$main" 220 141 click 1
wait_until "the history window" shown 'Historie programu$'
history=$(window_titled 'Historie programu$')
wait_until "the history in front" on_top "$history"
xdotool windowactivate "$main"
check "the main window comes in front of the history" wait_until "the main window in front" on_top "$main"
check "the settings are still open behind it" shown '^Nastaven'

for window in "$settings" "$history"; do
    check "window $window is out of the taskbar" eval 'states "$window" | grep -q _NET_WM_STATE_SKIP_TASKBAR'
    check "window $window is kept above no other" eval 'transient_for "$window" | grep -q "not found"'
done
check "the main window is in the taskbar" eval '! states "$main" | grep -q _NET_WM_STATE_SKIP_TASKBAR'
exit "$failures"
