# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the process tests: waiting for a state instead of sleeping for a time that assumes a
# machine's speed. A busy machine handles events late, and a slow pace moves droplets slowly.

# wait_for SECONDS WHAT COMMAND [ARGS...]: runs the command until it succeeds; after SECONDS the
# test fails, saying what it waited for.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$(( $(date +%s) + seconds ))
    until "$@" 2>/dev/null; do
        if (( $(date +%s) >= deadline )); then
            echo "FAIL: $what did not happen within $seconds s" >&2
            exit 1
        fi
        sleep 0.05
    done
}

# wait_gone SECONDS PID WHAT: waits for the process to end and sets $status to its exit status.
wait_gone() {
    local seconds=$1 gone=$2 what=$3
    local deadline=$(( $(date +%s) + seconds ))
    while kill -0 "$gone" 2>/dev/null; do
        if (( $(date +%s) >= deadline )); then
            # What it still shows says where it stands: a dialog left open, or busy with no window.
            echo "FAIL: still running $seconds s after $what; its windows: $(xdotool search --onlyvisible --pid "$gone" getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
            exit 1
        fi
        sleep 0.02
    done
    set +e
    wait "$gone"
    status=$?
    set -e
}

# Whether the window with exactly this title has the focus (keys sent now reach it).
active() { [[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" == "$1" ]]; }
