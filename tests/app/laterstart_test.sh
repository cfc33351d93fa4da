#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Later starts in a game folder whose game runs, as a launcher starts them,
# with a startup id: the game's main window comes in front of another
# program's window, a shared scheme comes in with the settings window in
# front, and the launcher's startup notification for it ends as that window
# shows. Runs on a virtual X server of its own with openbox and a session
# bus; exits with 77 (skipped) where a tool it needs is missing.
#   laterstart_test.sh PROGRAM SHIPPED_GAME_FOLDER
set -euo pipefail

source "$(dirname "$0")/../support/session.sh"
need_tools xvfb-run dbus-run-session openbox xdotool xprop xev xmessage python3
if [[ -z "${PIKOL_TEST_INSIDE_X:-}" ]]; then
    PIKOL_TEST_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$@"
fi

start_session "$@"

# The shown window whose title matches, in decimal.
window_titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
shown() { [[ -n "$(window_titled "$1")" ]]; }
on_top() { [[ "$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*, //; s/.*# //')" == "$(printf '0x%x' "$1")" ]]; }
active() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }

# Startup notification: each message a program sends to end or change one
# begins with _NET_STARTUP_INFO_BEGIN on the root window.
notices="$(mktemp)"
temporary+=("$notices")
stdbuf -oL xev -root -event property >"$notices" 2>&1 &
pids+=($!)
notifications() { grep -c _NET_STARTUP_INFO_BEGIN "$notices" || true; }

# A startup id as a launcher makes it, with the X server's time now (the
# server counts milliseconds of the monotonic clock).
startup_id() {
    echo "laterstart-test-$1_TIME$(python3 -c 'import time; print(int(time.clock_gettime(time.CLOCK_MONOTONIC) * 1000) & 0xffffffff)')"
}

# A shared scheme of the shipped pictures, as another player would send it.
shared="$(mktemp -d)"
temporary+=("$shared")
python3 - "$2" "$shared/Moje.pikol" <<'PYTHON'
import sys, zipfile
shipped, target = sys.argv[1], sys.argv[2]
faces = [f"kostka{face}.jpg" for face in range(1, 7)]
with zipfile.ZipFile(target, "w") as archive:
    archive.writestr("Moje.schm", "".join(f"Moje\\{face}\r\n" for face in faces))
    for face in faces:
        archive.write(f"{shipped}/{face}", f"Moje/{face}")
PYTHON

start_openbox

main_title='^PIKOL verze 1\.1$'
(cd "$folder" && SDL_AUDIODRIVER=dummy DESKTOP_STARTUP_ID="$(startup_id 1)" exec "$program") &
pids+=($!)
wait_until "the main window" shown "$main_title"
main=$(window_titled "$main_title")
check "the first start's startup notification ends as its first window shows" \
    wait_until "its notification" eval '(($(notifications) == 1))'

# Another program's window, in front and active.
xmessage -geometry 500x400+0+0 "Jiný program" &
pids+=($!)
wait_until "the other program's window" shown '^xmessage$'
other=$(window_titled '^xmessage$')
xdotool windowactivate "$other"
wait_until "the other program in front" on_top "$other"

later_start() {
    local id started ended
    id=$(startup_id "$1")
    started=$(date +%s%N)
    (cd "$folder" && SDL_AUDIODRIVER=dummy DESKTOP_STARTUP_ID="$id" "$program" "${@:2}")
    ended=$(date +%s%N)
    echo "the later start ended after $(((ended - started) / 1000000)) ms"
}

check "a later start ends well" later_start 2
check "the main window comes in front" wait_until "the main window in front" on_top "$main"
check "the main window is active" wait_until "the main window active" active "$main"

xdotool windowactivate "$other"
wait_until "the other program in front" on_top "$other"
check "a later start with a shared scheme ends well" later_start 3 "$shared/Moje.pikol"
check "the settings window shows" wait_until "the settings window" shown '^Nastaven'
settings=$(window_titled '^Nastaven')
check "the settings window comes in front" wait_until "the settings window in front" on_top "$settings"
check "the scheme comes in" wait_until "the scheme" test -f "$folder/Moje.schm"
check "the later start's startup notification ends as the settings window shows" \
    wait_until "its notification" eval '(($(notifications) == 2))'
exit "$failures"
