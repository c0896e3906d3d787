#!/usr/bin/env bash
# A damaged or foreign recovery copy at start: the real program says so, sets the file aside
# and goes on; it ends normally afterwards.
# Usage: damaged_recovery.sh PROGRAM KIND    KIND: cut | random
set -euo pipefail
program=$1 kind=$2
here=$(cd "$(dirname "$0")" && pwd)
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

"$program" --scale 1 &
pid=$!
window=$("$here/../../scripts/wait-window" "$title" "$pid" 20)
xdotool search --sync --onlyvisible --name '^Protokoll wiederherstellen$' >/dev/null
sleep 0.3
kill -0 "$pid" || { echo "FAIL: the program ended"; exit 1; }
[[ ! -e "$copy" && -f "$copy.beschaedigt" ]] || { echo "FAIL: the copy was not set aside: $(ls -A "$copies")"; exit 1; }
xdotool key Return
sleep 0.3
if xdotool search --onlyvisible --name '^Messprotokoll$' >/dev/null; then echo "FAIL: a log opened"; exit 1; fi
xdotool mousemove --window "$window" 932 188 click 1  # Ende: nothing unsaved, no question
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
set +e; wait "$pid"; status=$?; set -e
pid=""
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; exit 1; }
echo "$kind: told, set aside, ended with status 0"
