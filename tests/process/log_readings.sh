# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the process tests that take readings into the log and follow its recovery copy: a home
# of the test's own ($home, removed at the end), the program at its basic size, clicks and keys as
# a pupil gives them. Needs $program set; the caller's EXIT trap is this file's.
home=$(mktemp -d)
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
copies=$XDG_DATA_HOME/Zerbanik/recovery
source "$(dirname "${BASH_SOURCE[0]}")/program_on_desktop.sh"
trap '[[ -n "$pid" ]] && kill -9 $pid 2>/dev/null; rm -rf "$home"' EXIT

# start [FILE]: the program at its basic size, the size of the clicks below.
start() { start_program --scale 1 "$@"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
key() { xdotool key --delay 120 "$@"; }
# ended WHAT: waits for the program to end after WHAT; $status holds its exit status.
ended() {
    wait_gone 60 "$pid" "$1" # generous: the sanitizer suite on a busy machine ends slowly
    pid=""
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null; }
no_copy_left() { [[ -z "$(ls -A "$copies" 2>/dev/null | grep zerbanik-log)" ]]; }
# The one recovery copy's path; fails naming what lies there otherwise.
only_copy() {
    local files=("$copies"/*.zerbanik-log)
    [[ ${#files[@]} -eq 1 && -f "${files[0]}" ]] || { echo "FAIL: expected one copy, found: $(ls -A "$copies" 2>&1)" >&2; exit 1; }
    echo "${files[0]}"
}
rows_in_copy() { local f; f=$(only_copy 2>/dev/null) && awk '$1 == "rows" { print $2 }' "$f" || echo 0; }

# take_readings N: at the slowest speed (no droplet leaves the lens before N are taken), sprays,
# opens the log with "Messung übernehmen" focused and takes readings by keyboard (N, Space). The
# keys are handled in their own time on a busy machine, and a reading can be refused (the droplet
# picked has left the lens): the next droplet is taken until the copy holds N rows.
take_readings() {
    click 909 386 # the speed slider's handle: Home sets the slowest speed
    key Home
    click 932 44  # Sprühen
    key n         # the first droplet's radius
    click 932 548 # Protokoll
    wait_for 60 "the log window, with the focus" active "Messprotokoll"
    key space
    local deadline=$(( $(date +%s) + 90 )) had
    while (( $(rows_in_copy) < $1 )); do
        (( $(date +%s) < deadline )) || { echo "FAIL: no copy with $1 rows within 90 s (rows: $(rows_in_copy))" >&2; exit 1; }
        had=$(rows_in_copy)
        key n space
        for _ in $(seq 100); do (( $(rows_in_copy) > had )) && break; sleep 0.05; done
    done
}
