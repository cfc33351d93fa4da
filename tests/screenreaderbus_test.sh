#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader hears it: on a virtual X server of its own
# with openbox, a session bus and the accessibility bus, screenreaderbus.py
# plays by keyboard and listens to what the program tells the bus. Exits
# with 77 (skipped) where a tool it needs is missing.
#   screenreaderbus_test.sh PROGRAM SHIPPED_GAME_FOLDER
set -euo pipefail

bus_launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run openbox xdotool xprop dbus-run-session "$bus_launcher"; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing"
        exit 77
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "pyatspi is missing"
    exit 77
fi
if [[ -z "${PIKOL_TEST_INSIDE_X:-}" ]]; then
    PIKOL_TEST_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$@"
fi

# The texts checked are the Czech ones.
export LANGUAGE=cs
program="$(realpath "$1")"
folder="$(mktemp -d)"
cp -r "$2/." "$folder"
mkdir "$folder/pictures"
cp "$folder/kostka1.jpg" "$folder/pictures/one.jpg"
pids=()
cleanup() {
    ((${#pids[@]})) && kill "${pids[@]}" 2>/dev/null
    wait
    rm -rf "$folder"
}
trap cleanup EXIT

"$bus_launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
deadline=$((SECONDS + 120))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ((SECONDS >= deadline)); then
        echo "gave up waiting: openbox"
        exit 1
    fi
    sleep 0.2
done
/usr/bin/python3 "$(dirname "$0")/screenreaderbus.py" "$program" "$folder" "$folder/pictures/one.jpg"
