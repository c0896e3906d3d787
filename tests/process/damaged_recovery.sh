#!/usr/bin/env bash
# A damaged or foreign recovery copy at start: the real program says so, sets the file aside
# and goes on; it ends normally afterwards.
# Usage: damaged_recovery.sh PROGRAM KIND    KIND: cut | random
set -euo pipefail
program=$1 kind=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wait_for.sh"
title="Zerbanik-Versuch    Schwebemethode"
home=$(mktemp -d)
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
copies=$XDG_DATA_HOME/Zerbanik/recovery
pid=""
trap '[[ -n "$pid" ]] && kill -9 $pid 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$copies"
copy=$copies/log-1-1.zerbanik-log
case "$kind" in
    # A copy cut in its third row, as a crash in the middle of writing would leave it.
    cut) printf 'Zerbanik-Messprotokoll 1\nsaved-at 1797000000\nnext-number 4\nrows 3\nrow 1 0x1.5p+7 0x1.0c6f7a0b5ed8dp-21 0x0p+0 1 0 0\nrow 2 0x1.5p+6 0x1.0c6f7a0b5ed8dp-21 0x0p+0 1 0 0\nrow 3 0x1.' >"$copy" ;;
    random) head -c 100000 /dev/urandom >"$copy" ;;
    *) echo "unknown kind $kind"; exit 2 ;;
esac

"$program" --language de --scale 1 &
pid=$!
window=$("$here/../../scripts/wait-window" "$title" "$pid" 60)
visible() { xdotool search --onlyvisible --name "$1" >/dev/null; }
wait_for 60 "the message on the damaged copy, with the focus" active 'Protokoll wiederherstellen'
kill -0 "$pid" || { echo "FAIL: the program ended"; exit 1; }
[[ ! -e "$copy" && -f "$copy.beschaedigt" ]] || { echo "FAIL: the copy was not set aside: $(ls -A "$copies")"; exit 1; }
xdotool key Return
message_gone() { ! visible '^Protokoll wiederherstellen$'; }
wait_for 30 "the message closing" message_gone
if xdotool search --onlyvisible --name '^Messprotokoll$' >/dev/null; then echo "FAIL: a log opened"; exit 1; fi
xdotool mousemove --window "$window" 932 188 click 1  # Ende: nothing unsaved, no question
wait_gone 30 "$pid" "Ende"
pid=""
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; exit 1; }
echo "$kind: told, set aside, ended with status 0"
