#!/usr/bin/env bash
# A pupil's log kept for the next lesson: the real program takes three readings by keyboard, saves
# them with Ctrl+S (who measured, then where), ends without a question, starts again with the file
# and shows the same rows, as saved. Usage: save_open_log.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
wait_window=$here/../../scripts/wait-window
source "$here/wait_for.sh"
title="Zerbanik-Versuch    Schwebemethode"
home=$(mktemp -d)
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
copies=$XDG_DATA_HOME/Zerbanik/recovery
saved=$home/tisch4.zerbanik again=$home/nochmal.zerbanik
pid=""
trap '[[ -n "$pid" ]] && kill -9 $pid 2>/dev/null; rm -rf "$home"' EXIT

start() {
    "$program" --scale 1 "$@" &
    pid=$!
    window=$("$wait_window" "$title" "$pid" 60)
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
key() { xdotool key --delay 120 "$@"; }
# The rows of a log file without the droplet's identity, which an opened log numbers anew.
rows_of() { awk '$1 == "row" { print $2, $3, $4, $5, $7, $8, $9, $10, $11 }' "$1"; }
rows_in_copy() {
    local files=("$copies"/*.zerbanik-log)
    [[ -f "${files[0]}" ]] && awk '$1 == "rows" { print $2 }' "${files[0]}" || echo 0
}
no_copy_left() { [[ -z "$(ls -A "$copies" 2>/dev/null | grep zerbanik-log)" ]]; }
is_file() { [[ -s "$1" ]]; }
# Saves through the dialogs as a pupil does: the file dialog gets the path typed.
save_as() {
    wait_for 60 "the save dialog, with the focus" active "Messprotokoll speichern"
    key ctrl+a
    xdotool type --delay 20 "$1"
    key Return
    wait_for 60 "the log saved in $1" is_file "$1"
}

# 1. Three readings, saved with Ctrl+S.
start
click 909 386  # the slowest speed: no droplet leaves the lens before three are taken
key Home
click 932 44   # Sprühen
key n
click 932 548  # Protokoll: the log opens with "Messung übernehmen" focused
wait_for 60 "the log window, with the focus" active "Messprotokoll"
key space
deadline=$(( $(date +%s) + 90 ))
while (( $(rows_in_copy) < 3 )); do
    (( $(date +%s) < deadline )) || { echo "FAIL: three readings not taken within 90 s" >&2; exit 1; }
    had=$(rows_in_copy)
    key n space
    for _ in $(seq 100); do (( $(rows_in_copy) > had )) && break; sleep 0.05; done
done
taken=$(rows_in_copy)
key ctrl+s
wait_for 60 "the question who measured, with the focus" active "Gruppe"
key ctrl+a
xdotool type --delay 20 "Tisch 4"
key Return
save_as "$saved"
grep -qx "group Tisch 4" "$saved" || { echo "FAIL: the file does not say who measured"; exit 1; }
wait_for 30 "the recovery copy going once the log is saved" no_copy_left
named() { xdotool search --onlyvisible --name '^Messprotokoll – tisch4.zerbanik$' >/dev/null; }
wait_for 30 "the title naming the file" named
echo "saved: $taken rows in $(basename "$saved")"

# 2. Ende: nothing unsaved, so no question.
click 932 188
wait_gone 30 "$pid" "Ende"
pid=""
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status after Ende"; exit 1; }

# 3. Started with the file: the log opens with it; saved again under another name, the rows are
# the same, as saved.
start "$saved"
wait_for 60 "the log opened from the file" named
xdotool windowactivate "$(xdotool search --onlyvisible --name '^Messprotokoll – tisch4.zerbanik$' | head -1)"
wait_for 60 "the opened log, with the focus" active "Messprotokoll – tisch4.zerbanik"
no_copy_left || { echo "FAIL: an opened log, unchanged, left a recovery copy"; exit 1; }
key ctrl+shift+s
save_as "$again"
[[ "$(rows_of "$again")" == "$(rows_of "$saved")" ]] || {
    echo "FAIL: the rows differ after opening:"; diff <(rows_of "$saved") <(rows_of "$again"); exit 1; }
[[ $(rows_of "$again" | wc -l) -eq $taken ]] || { echo "FAIL: not the $taken rows"; exit 1; }
grep -qx "group Tisch 4" "$again" || { echo "FAIL: the opened log lost its group"; exit 1; }
click 932 188
wait_gone 30 "$pid" "Ende"
pid=""
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status after Ende"; exit 1; }
echo "opened at the next start: the same $taken rows, the same group"
