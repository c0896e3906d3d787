#!/usr/bin/env bash
# A pupil's log kept for the next lesson: the real program takes three readings by keyboard, saves
# them with Ctrl+S (who measured, then where), ends without a question, starts again with the file
# and shows the same rows, as saved. Usage: save_open_log.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/log_readings.sh"
saved=$home/tisch4.zerbanik again=$home/nochmal.zerbanik
# The rows of a log file without the droplet's identity, which an opened log numbers anew.
rows_of() { awk '$1 == "row" { print $2, $3, $4, $5, $7, $8, $9, $10, $11 }' "$1"; }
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
take_readings 3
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
ended "Ende"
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
ended "Ende"
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status after Ende"; exit 1; }
echo "opened at the next start: the same $taken rows, the same group"
