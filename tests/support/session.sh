# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that run the program in a session of their own share,
# sourced by them: the check for their tools, a copy of the game folder that
# goes away with every process they started, their checks, waiting on a
# busy machine, and openbox.

# need_tools TOOL...: exits with 77 (skipped) naming the first one missing.
need_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is missing"
            exit 77
        fi
    done
}

# start_session PROGRAM SHIPPED_GAME_FOLDER: sets program and folder (a copy
# of the game folder); at exit, the processes in pids end and the copy and
# any folder named in temporary go.
start_session() {
    program="$(realpath "$1")"
    folder="$(mktemp -d)"
    cp -r "$2/." "$folder"
    pids=()
    temporary=("$folder")
    trap end_session EXIT
}

end_session() {
    ((${#pids[@]})) && kill "${pids[@]}" 2>/dev/null
    wait
    rm -rf "${temporary[@]}"
}

# check WHAT COMMAND...: says whether the command succeeded; failures is
# set when one did not, for the test's exit code.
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

# wait_until WHAT COMMAND...: waits, two minutes at most, until the command
# succeeds; the machine may be busy.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + 120))
    until "$@"; do
        if ((SECONDS >= deadline)); then
            echo "gave up waiting: $what"
            return 1
        fi
        sleep 0.2
    done
}

# start_openbox: starts openbox, ended with the session, and waits until it
# manages the screen; if it never does, shows what it said and exits.
start_openbox() {
    local log
    log="$(mktemp)"
    temporary+=("$log")
    openbox >"$log" 2>&1 &
    pids+=($!)
    wait_until "openbox to manage the screen" openbox_manages_the_screen || {
        cat "$log"
        exit 1
    }
}

openbox_manages_the_screen() {
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *'window id'* ]]
}
