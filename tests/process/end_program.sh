#!/usr/bin/env bash
# Starts the real program on the current X display, brings it into a state, ends it with "Ende" or
# the title-bar close, and checks that the process exits with status 0 within one second.
# Usage: end_program.sh PROGRAM X11_CLOSE STATE HOW
#   STATE: idle | running | info     HOW: ende | titlebar
set -euo pipefail
program=$1 x11_close=$2 state=$3 how=$4
title="Zerbanik-Versuch    Schwebemethode"

"$program" &
pid=$!
trap 'kill -9 $pid 2>/dev/null || true' EXIT

window=""
# Generous: on a loaded machine (a sanitizer build beside) start-up can take seconds.
for _ in $(seq 400); do
    window=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && break
    sleep 0.05
done
if [[ -z "$window" ]]; then
    alive=no
    kill -0 "$pid" 2>/dev/null && alive=yes
    echo "FAIL: the window did not appear (program still running: $alive)"
    exit 1
fi
sleep 0.5

# Centres of the command buttons, in window coordinates.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
spray() { click 932 44; }
info() { click 932 140; }
ende() { click 932 188; }

case "$state" in
    idle) ;;
    running) spray; sleep 0.5 ;;
    info) spray; sleep 0.3; info; sleep 0.3 ;;
    *) echo "unknown state $state"; exit 2 ;;
esac
kill -0 "$pid" || { echo "FAIL: the program ended before the end command"; exit 1; }

start=$(date +%s%N)
case "$how" in
    ende) ende ;;
    titlebar) "$x11_close" "$title" ;;
    *) echo "unknown command $how"; exit 2 ;;
esac

while kill -0 "$pid" 2>/dev/null; do
    if (( ($(date +%s%N) - start) > 1000000000 )); then
        echo "FAIL: still running one second after the end command ($state, $how)"
        exit 1
    fi
    sleep 0.01
done
set +e
wait "$pid"
status=$?
set -e
trap - EXIT
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "$state/$how: exit status $status after $elapsed_ms ms"
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; exit 1; }
