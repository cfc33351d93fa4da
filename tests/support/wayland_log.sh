# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that run the program as a Wayland client read in its
# protocol log (WAYLAND_DEBUG=client), sourced by them; log names the file.

# The protocol log as libwayland before 1.23 writes it: later ones put the
# event queue's name after the time ("{Default Queue}") and name objects
# "wl_surface#12", not "wl_surface@12".
protocol_log() { sed -E 's/^(\[ *[0-9.]+\]) \{[^}]*\} /\1 /; s/([a-z0-9_]+|\[unknown\])#([0-9]+)/\1@\2/g' "$log"; }
# grep reads to the end: with pipefail, one that quit at the first match
# (-q) could fail the pipeline, as sed dies writing on, and hide the error.
no_protocol_error() { ! protocol_log | grep -E 'error [0-9]+:|wl_display@1\.error|fatal error' >/dev/null; }

# Whether the window titled so has the keyboard now, by the protocol log:
# the last surface the keyboard entered is that window's latest one.
keyboard_in() {
    sed -nE 's/^\[ *[0-9.]+\] +-> xdg_wm_base@[0-9]+\.get_xdg_surface\(new id xdg_surface@([0-9]+), wl_surface@([0-9]+)\)$/surface \1 \2/p
             s/^\[ *[0-9.]+\] +-> xdg_surface@([0-9]+)\.get_toplevel\(new id xdg_toplevel@([0-9]+)\)$/toplevel \1 \2/p
             s/^\[ *[0-9.]+\] +-> xdg_toplevel@([0-9]+)\.set_title\("(.*)"\)$/title \1 \2/p
             s/^\[ *[0-9.]+\] +wl_keyboard@[0-9]+\.enter\([0-9]+, wl_surface@([0-9]+),.*/enter \1/p
             s/^\[ *[0-9.]+\] +wl_keyboard@[0-9]+\.leave\(.*/leave/p' <(protocol_log) |
        awk -v wanted="$1" '
            $1 == "surface" { surface[$2] = $3 }
            $1 == "toplevel" { toplevel[$3] = surface[$2] }
            $1 == "title" { t = $0; sub(/^title [0-9]+ /, "", t); if (t ~ wanted) window = toplevel[$2] }
            $1 == "enter" { focus = $2 }
            $1 == "leave" { focus = "" }
            END { exit !(focus != "" && focus == window) }'
}

# tell_failure STATUS COMPOSITOR_LOG: where the test ends with a failure
# (STATUS neither 0 nor 77), what the program wrote to stderr beside its
# protocol log and the last lines the compositor logged, as its trap at
# exit says before the session's files go.
tell_failure() {
    local status=$1 compositor_log=$2
    ((status != 0 && status != 77)) || return 0
    if [[ -n "${log:-}" && -f "$log" ]]; then
        echo "--- the program's stderr beside its protocol log:"
        grep -v '^\[ *[0-9.]*\]' "$log" | tail -n 20 || true
    fi
    if [[ -f "$compositor_log" ]]; then
        echo "--- the last lines of the compositor's log:"
        tail -n 20 "$compositor_log"
    fi
}
