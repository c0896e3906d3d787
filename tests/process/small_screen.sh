#!/usr/bin/env bash
# On an 800 x 600 screen, on its own virtual desktop: the window comes up at scale 1 with scroll
# bars, the lens is drawn at its size, and scrolling to the far corner brings the last control of
# the command column ("Werkzeuge") within reach: a click on it opens the tools.
# Usage: small_screen.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${ZERBANIK_OWN_DESKTOP:-}" ]]; then
    ZERBANIK_OWN_DESKTOP=1 ZERBANIK_SCREEN=800x600x24 exec "$here/../../scripts/desktop" "$0" "$program"
fi
source "$here/program_on_desktop.sh"
trap 'kill -9 $pid 2>/dev/null || true' EXIT
start_program # the fit's own choice
# The lens at scale 1: its grey at the centre and on both sides of the rim, the rim's black between.
check_pixel 275 327 "#F0F0F0" "the lens's centre"
check_pixel 70 327 "#F0F0F0" "inside the lens, left"
check_pixel 480 327 "#F0F0F0" "inside the lens, right"

read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
# Scroll with the wheel to the bottom, and with the horizontal wheel to the right.
xdotool mousemove --window "$window" 400 300
for _ in $(seq 30); do xdotool click 5 click 7; done
# Now the layout's bottom-right corner (1014, 657) lies at the view's bottom-right corner, left of
# and above the scroll bars; "Werkzeuge" is centred 82 px left of and 69 px above it. The scroll
# comes when the wheel's events are handled: waited for until the layout's right margin shows.
margin_found() {
    for thickness in $(seq 10 24); do
        [[ "$(pixel $(( width - thickness - 1 )) 300)" == "#3C3C3C" ]] && return 0 # the layout's right margin
    done
    return 1
}
wait_for 30 "the layout's right margin scrolled into view" margin_found
x=$(( width - thickness - 82 )) y=$(( height - thickness - 69 ))
check_pixel $(( width - thickness - 6 )) 300 "#3C3C3C" "the layout's right margin, scrolled into view"
xdotool mousemove --window "$window" "$x" "$y" click 1
"$wait_window" "Messwerkzeuge" "$pid" 60 >/dev/null ||
    { echo "FAIL: \"Werkzeuge\" was not reached by scrolling (clicked at $x,$y of a ${width}x${height} window)"; exit 1; }
echo "800 x 600: the lens at its size, \"Werkzeuge\" reached after scrolling (scroll bars $thickness px)"
