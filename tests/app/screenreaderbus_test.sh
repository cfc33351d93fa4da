#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader hears it: on a virtual X server of its own
# with openbox, a session bus and the accessibility bus, screenreaderbus.py
# plays by keyboard and listens to what the program tells the bus. Exits
# with 77 (skipped) where a tool it needs is missing.
#   screenreaderbus_test.sh PROGRAM SHIPPED_GAME_FOLDER
set -euo pipefail

bus_launcher=/usr/libexec/at-spi-bus-launcher
source "$(dirname "$0")/../support/session.sh"
need_tools xvfb-run openbox xdotool xprop dbus-run-session "$bus_launcher"
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "pyatspi is missing"
    exit 77
fi
if [[ -z "${PIKOL_TEST_INSIDE_X:-}" ]]; then
    PIKOL_TEST_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$@"
fi

# The texts checked are the Czech ones.
export LANGUAGE=cs
start_session "$@"
mkdir "$folder/pictures"
cp "$folder/kostka1.jpg" "$folder/pictures/one.jpg"

# The window manager first, alone on the screen.
start_openbox
"$bus_launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
/usr/bin/python3 "$(dirname "$0")/screenreaderbus.py" "$program" "$folder" "$folder/pictures/one.jpg"
