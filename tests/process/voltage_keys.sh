#!/usr/bin/env bash
# The voltage keys from anywhere, with real X events: after the speed slider was touched and
# "Sprühen" clicked, and after clicks on buttons of the tools window, a Tempo chosen there with the
# mouse and a click in the log, End sets 0 V and
# Up raises it to 1 V. 0 V is seen on the screen: black bars then cover both plates.
# Usage: voltage_keys.sh PROGRAM   (on the desktop of scripts/desktop, 1280 x 1024)
set -euo pipefail
program=$1
source "$(dirname "$0")/program_on_desktop.sh"
trap 'kill -9 $pid 2>/dev/null || true' EXIT
start_program --scale 1 # today's size: the clicks below are in its pixels

region() { import -window "$1" -crop "$2" -depth 8 rgb:- | md5sum; }
# The program handles X events in the order sent; the pause only lets the window manager settle
# the focus of a window just clicked. What each step must bring about is waited for below.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.2; }
key() { xdotool key "$1"; }
at_zero_volts() { [[ "$(pixel 100 38)" == "#000000" ]]; }
not_at_zero_volts() { ! at_zero_volts; }

# End, then Up: the voltage must follow both, whatever was clicked last.
check_keys() {
    key End
    wait_for 30 "after $1, End setting 0 V" at_zero_volts
    key Up
    wait_for 30 "after $1, Up raising the voltage" not_at_zero_volts
    echo "after $1: End and Up reach the voltage"
}

at_zero_volts && { echo "FAIL: 0 V at start"; exit 1; }
click "$window" 930 386   # the speed slider
click "$window" 932 44    # "Sprühen"
check_keys "the speed slider and Sprühen"
click "$window" 932 92    # "Löschen"
check_keys "Löschen"

# Opens a measuring window with its button in the command column and prints the window's id.
# Waits for a window's contents to be drawn: two looks a moment apart agree.
settled() { local a; a=$(region "$1" "$2"); sleep 0.2; [[ "$(region "$1" "$2")" == "$a" ]]; }
open_window() {
    click "$window" 932 "$1"
    local id
    id=$("$wait_window" "$2" "$pid" 60)
    wait_for 30 "the window \"$2\" drawn" settled "$id" 200x200+0+0
    echo "$id"
}
differs() { [[ "$(region "$1" "$2")" != "$3" ]]; }
# Waits until a part of a window looks different from before: the click there hit its control.
changed() { wait_for "${5:-30}" "a change after the click on $4" differs "$1" "$2" "$3"; }

tools=$(open_window 588 "Messwerkzeuge")
before=$(region "$tools" 80x30+10+40)
click "$tools" 78 85      # "Start/Stopp (S)"
click "$window" 932 44    # a spray, so that time runs and the stopwatch shows it
# The stopwatch counts time in the experiment: at the default pace a busy machine runs it at
# 1:50 … 1:250, so the first hundredth can take seconds to show.
changed "$tools" 80x30+10+40 "$before" "the stopwatch button (its time running)" 120
click "$tools" 78 85      # "Start/Stopp (S)" again: the keys are asked from the tools window
check_keys "a button in Messwerkzeuge"

# The pace chosen with the mouse, as a pupil chooses it: its list opens over the box (a window of
# its own), and an item is clicked. The keys stay with the voltage (they once changed the pace).
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
shown=$(windows)
list_open() { (( $(windows) > shown )); }
list_closed() { (( $(windows) == shown )); }
click "$tools" 194 114    # the Tempo box
wait_for 30 "the Tempo box's list opening" list_open
click "$tools" 194 92     # an item above the chosen one
wait_for 30 "the Tempo box's list closing" list_closed
check_keys "a Tempo chosen with the mouse"

log=$(open_window 548 "Messprotokoll")
before=$(region "$log" 16x16+10+87)
click "$log" 18 95        # "Ladungen ausblenden"
changed "$log" 16x16+10+87 "$before" "the check box"
check_keys "a check box in Messprotokoll"
