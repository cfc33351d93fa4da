#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program as a native Wayland client under KDE's KWin, headless
# (kwin_wayland --virtual), on a session bus of its own, and checks what
# needs no keyboard or mouse: the splash shows and the main window follows
# it, both with the program's application id (the name of its desktop file
# and of its icon, by which Plasma finds the icon of an installed program),
# no EGL renderer loaded, no Wayland protocol error, nothing on the
# program's stderr, and nothing KWin logs about the program's windows. Not
# part of CI: Debian's kwin_wayland carries the file capability
# cap_sys_resource, which a container may not grant (its exec fails with
# EPERM), and as root it takes real-time priority; so this runs a copy
# without the capability, named kwin_wayland still.
#   tools/kwin-check.sh [PROGRAM]   (build/pikol unless given)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$(realpath "${1:-$repo/build/pikol}")"
for tool in kwin_wayland dbus-run-session; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (apt-get install kwin-wayland dbus-daemon)" >&2
        exit 2
    }
done
if [[ -z "${PIKOL_CHECK_ON_OWN_BUS:-}" ]]; then
    PIKOL_CHECK_ON_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$repo/tests/support/session.sh"
source "$repo/tests/support/wayland_log.sh"
start_session "$program" "$repo/assets/game"
export XDG_RUNTIME_DIR HOME KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 WAYLAND_DISPLAY=pikol-kwin LANGUAGE=cs
XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
temporary+=("$XDG_RUNTIME_DIR")
HOME="$XDG_RUNTIME_DIR/home"
mkdir "$HOME" "$XDG_RUNTIME_DIR/bin"
# cp leaves the file capability behind.
cp "$(command -v kwin_wayland)" "$XDG_RUNTIME_DIR/bin/kwin_wayland"
kwin_log="$folder/kwin.log"
"$XDG_RUNTIME_DIR/bin/kwin_wayland" --virtual --width 1280 --height 800 --no-lockscreen \
    --socket "$WAYLAND_DISPLAY" >"$kwin_log" 2>&1 &
pids+=($!)
wait_until "KWin" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

log="$folder/wayland.log"
(cd "$folder" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program" 2>"$log") &
game=$!
pids+=("$game")
lines_with() { protocol_log | grep -cE "$1" || true; }
titled() { (($(lines_with "set_title\\(\"$1\"\\)") > 0)); }
wait_until "the splash" titled 'PIKOL'
wait_until "the main window" titled 'PIKOL verze 1\.1'
wait_until "the keyboard in the main window" keyboard_in '^PIKOL verze 1\.1$'

check "the program runs" kill -0 "$game"
check "every window has the program's application id" \
    eval '(($(lines_with "set_title\\(") == $(lines_with "set_app_id\\(\"cz\\.pikol\\.Pikol\"\\)")))'
check "no Wayland protocol error" no_protocol_error
check "nothing on stderr" eval '! grep -v "^\[ *[0-9.]*\]" "$log" | grep -q .'
# KWin draws the frames: Qt has no title bars to draw, and the program draws
# in shared memory, so nothing of Mesa's EGL is loaded.
check "no EGL renderer loaded" eval '! grep -qE "libEGL_mesa|_dri\.so" "/proc/$game/maps"'
check "KWin says nothing of the program's windows" eval '! grep -iE "cz\.pikol|pikol" "$kwin_log" | grep -q .'
exit "$failures"
