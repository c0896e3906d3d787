#!/usr/bin/env bash
# The measurement log survives the end of the program by a signal: the real program on the
# desktop takes three readings (spray, then N and Space, by keyboard), is ended with
# the signal, and at the next start offers the log; the answer is checked on the files.
# Usage: recover_log.sh PROGRAM SIGNAL ANSWER
#   SIGNAL: TERM | INT | HUP
#   ANSWER: restore  (Wiederherstellen: the same three rows come back, the old copy goes)
#           discard  (Verwerfen: the copy is removed, the log stays unopened)
#           export   (after a restore, "Ende" → "Exportieren…" into a file: no copy is left)
set -euo pipefail
program=$1 signal=$2 answer=$3
source "$(dirname "$0")/log_readings.sh"
# The rows of a copy without the droplet's identity, which a restore moves to its own range.
rows_of() { awk '$1 == "row" { print $2, $3, $4, $5, $7, $8 }' "$1"; }

# 1. Three readings, then the signal.
start
take_readings 3
first=$(only_copy)
kill "-$signal" "$pid"
ended "SIG$signal"
expected=$((128 + $(kill -l "$signal")))
[[ $status -eq $expected ]] || { echo "FAIL: exit status $status after SIG$signal, expected $expected"; exit 1; }
[[ -f "$first" ]] || { echo "FAIL: the copy went with the program"; exit 1; }
taken=$(awk '$1 == "rows" { print $2 }' "$first")
(( taken >= 3 )) || { echo "FAIL: the copy kept holds $taken rows"; exit 1; }
echo "SIG$signal: ended with status $status, copy kept with $taken rows"
before=$(rows_of "$first")

# 2. The next start asks.
start
wait_for 60 "the question, with the focus" active "Protokoll wiederherstellen"
case "$answer" in
    restore | export)
        key Return  # Wiederherstellen is the default
        wait_for 60 "the restored log" visible '^Messprotokoll$'
        old_copy_gone() { [[ ! -e "$first" ]]; }
        wait_for 30 "the old copy going after the restore" old_copy_gone
        second=$(only_copy)
        after=$(rows_of "$second")
        [[ "$after" == "$before" ]] || { echo "FAIL: rows differ after the restore:"; diff <(echo "$before") <(echo "$after"); exit 1; }
        echo "restored: the same $taken rows, in this run's copy"
        ;;
    discard)
        key Tab space  # Verwerfen
        wait_for 30 "the copy going with Verwerfen" no_copy_left
        question_gone() { ! visible "^Protokoll wiederherstellen$"; }
        wait_for 30 "the question closing" question_gone
        if xdotool search --onlyvisible --name '^Messprotokoll$' >/dev/null; then echo "FAIL: the log opened"; exit 1; fi
        echo "discarded: no copy left"
        ;;
esac

# 3. A clean end.
if [[ "$answer" == export ]]; then
    click 932 188  # Ende: asks, "Speichern…" is the default, "Exportieren…" after it
    wait_for 60 "the question on quitting, with the focus" active "Zerbanik"
    key Tab space
    # A log without a group is asked for one before its first export, as before its first save.
    wait_for 60 "the question for the group, with the focus" active "Gruppe"
    xdotool type --delay 20 "Gruppe 9"
    key Return
    wait_for 60 "the export's file dialog, with the focus" active "Messprotokoll exportieren"
    key ctrl+a
    xdotool type --delay 20 "$home/klasse.csv"
    key Return
    ended "the export"
    [[ $status -eq 0 ]] || { echo "FAIL: exit status $status after the export"; exit 1; }
    [[ $(grep -c '' "$home/klasse.csv") -eq $((taken + 2)) ]] || { echo "FAIL: the export does not hold the $taken rows"; exit 1; }
    [[ -z "$(ls -A "$copies" | grep zerbanik-log)" ]] || { echo "FAIL: a copy is left after a clean end: $(ls -A "$copies")"; exit 1; }
    echo "exported and ended: status 0, no copy left"
else
    click 932 188  # Ende
    if [[ "$answer" == restore ]]; then
        wait_for 60 "the question on quitting, with the focus" active "Zerbanik"
        key Tab Tab space  # Verwerfen, the button after "Speichern…" and "Exportieren…"
    fi
    ended "Ende"
    [[ $status -eq 0 ]] || { echo "FAIL: exit status $status after Ende"; exit 1; }
    [[ -z "$(ls -A "$copies" | grep zerbanik-log)" ]] || { echo "FAIL: a copy is left after a clean end"; exit 1; }
    echo "ended cleanly: no copy left"
fi
