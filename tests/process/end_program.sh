#!/usr/bin/env bash
# Starts the real program on the current desktop (an X server with a window manager), checks that
# its window opens maximised with the layout at its places in the client area, brings it into a
# state, ends it with "Ende" or the window manager's close, and checks that the process exits with
# status 0 (it reports how long that took; a generous deadline only catches a program that hangs).
# Usage: end_program.sh PROGRAM STATE HOW
#   STATE: idle | running | info     HOW: ende | titlebar
set -euo pipefail
program=$1 state=$2 how=$3
source "$(dirname "$0")/program_on_desktop.sh"
trap 'kill -9 $pid 2>/dev/null || true' EXIT
start_program --scale 1 # today's size: the clicks below are in its pixels

# The window manager has maximised it.
wm_state=$(xprop -id "$window" _NET_WM_STATE)
for s in _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ; do
    [[ "$wm_state" == *"$s"* ]] || { echo "FAIL: the window is not maximised ($wm_state)"; exit 1; }
done

# The layout keeps its places in the client area: the command column's dark grey (85,85,85) beside
# "Ende", the voltage column's dark grey left of its slider, and the grey lens at the view's centre.
check_pixel 870 218 "#555555" "command column"
check_pixel 770 300 "#555555" "voltage column"
check_pixel 275 327 "#F0F0F0" "empty lens"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
spray() { click 932 44; }
info() { click 932 140; }
ende() { click 932 188; }

# The lens as the X server shows it, into a file.
lens() { import -window "$window" -crop 440x440+55+107 "$1"; }
lens_files=$(mktemp -d)
trap 'kill -9 $pid 2>/dev/null || true; rm -rf "$lens_files"' EXIT
lens "$lens_files/a.png" # the empty lens

case "$state" in
    idle) ;;
    running)
        spray
        # The moving droplets reach the screen: the lens changes between two looks (on a busy
        # machine the default pace moves them slowly, so the second look is repeated until it does).
        lens_changed() {
            lens "$lens_files/b.png"
            changed=$(compare -metric AE "$lens_files/a.png" "$lens_files/b.png" null: 2>&1 || true)
            [[ "$changed" =~ ^[0-9]+$ && "$changed" -gt 0 ]]
        }
        wait_for 30 "the sprayed droplets in the lens" lens_changed # the spray itself
        lens "$lens_files/a.png"
        looked=$(date +%s%N)
        wait_for 60 "the lens on the screen changing while droplets move" lens_changed
        echo "running: $changed lens pixels changed on the screen in $(( ($(date +%s%N) - looked) / 1000000 )) ms"
        ;;
    info) spray; sleep 0.3; info; sleep 0.3 ;;
    *) echo "unknown state $state"; exit 2 ;;
esac
kill -0 "$pid" || { echo "FAIL: the program ended before the end command"; exit 1; }

start=$(date +%s%N)
case "$how" in
    ende) ende ;;
    titlebar) wmctrl -F -c "$title" ;; # the window manager's close, as its close button sends it
    *) echo "unknown command $how"; exit 2 ;;
esac

wait_gone 30 "$pid" "the end command ($state, $how)"
trap 'rm -rf "$lens_files"' EXIT
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
echo "$state/$how: exit status $status after $elapsed_ms ms"
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; exit 1; }
