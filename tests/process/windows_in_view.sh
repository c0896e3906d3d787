#!/usr/bin/env bash
# On a screen of the given size, on its own virtual desktop (X server and openbox): starts the real
# program, opens "Protokoll" and "Werkzeuge" with the mouse, and checks from the window manager's
# geometry that every window lies on the screen, that neither measuring window covers the lens, the
# volt display, the voltage column or the command column, and that they do not cover each other.
# Usage: windows_in_view.sh PROGRAM WIDTHxHEIGHT SCALE [PROGRAM ARGUMENTS...]
#   SCALE: the factor the window must have (the fit's, or the one asked for).
# With ZERBANIK_SCREENSHOT_DIR set, the whole screen is saved there as windows-WIDTHxHEIGHT….png.
set -euo pipefail
program=$1 screen=$2 scale=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${ZERBANIK_OWN_DESKTOP:-}" ]]; then
    ZERBANIK_OWN_DESKTOP=1 ZERBANIK_SCREEN="${screen}x24" exec "$here/../../scripts/desktop" "$0" "$program" "$screen" "$scale" "$@"
fi
source "$here/program_on_desktop.sh"
trap 'kill -9 $pid 2>/dev/null || true' EXIT
start_program "$@"

# A window's frame on the screen: x y width height, the window manager's decoration included;
# "unframed" while the window manager has not framed it yet (then it still moves into its frame).
frame() {
    local info extents x y w h l r t b
    info=$(xwininfo -id "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    [[ "$extents" == *=* ]] || { echo unframed; return; }
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    read -r l r t b < <(sed 's/.*= //; s/,//g' <<<"$extents")
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
read -r cx cy _ _ < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y, 0, 0}')
# A rectangle of the layout (logical pixels) on the screen, at the window's scale.
scaled() { awk -v s="$scale" -v cx="$cx" -v cy="$cy" -v x="$1" -v y="$2" -v w="$3" -v h="$4" \
    'BEGIN { printf "%d %d %d %d\n", cx + int(x * s), cy + int(y * s), int(w * s + 0.999), int(h * s + 0.999) }'; }

# The window's own scale: the command column's dark grey ends where the layout ends.
read -r px py _ _ < <(scaled 1000 300 1 1)
read -r qx qy _ _ < <(scaled 1012 300 1 1)
at_scale() { [[ "$(pixel "$px" "$py" root)" == "#555555" && "$(pixel "$qx" "$qy" root)" == "#3C3C3C" ]]; }
if ! (wait_for 30 "the layout at scale $scale" at_scale); then
    echo "FAIL: the layout is not at scale $scale (pixels $(pixel "$px" "$py" root) at $px,$py and $(pixel "$qx" "$qy" root) at $qx,$qy)"
    exit 1
fi

click() { read -r x y _ _ < <(scaled "$1" "$2" 1 1); xdotool mousemove "$x" "$y" click 1; }
click 932 560 # "Protokoll"
log=$("$wait_window" "Messprotokoll" "$pid" 60)
click 932 580 # "Werkzeuge"
tools=$("$wait_window" "Messwerkzeuge" "$pid" 60)

read -r sw sh <<<"${screen/x/ }"
failed=0
overlap() { # two rectangles "x y w h" overlap
    local a=($1) b=($2)
    (( a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3] ))
}
on_screen() {
    local r=($1)
    (( r[0] >= 0 && r[1] >= 0 && r[0] + r[2] <= sw && r[1] + r[3] <= sh ))
}
declare -A parts=(
    [lens]="$(scaled 55 107 440 440)"
    ["volt display"]="$(scaled 646 299 49 22)"
    ["voltage column"]="$(scaled 756 8 89 641)"
    ["command column"]="$(scaled 853 8 153 641)"
)
# The windows are placed once they are shown; on a busy machine that can come late, so the
# checks are repeated until they hold or the time is up, and the last look's faults are reported.
check_places() {
    failures=()
    main_frame=$(frame "$window") log_frame=$(frame "$log") tools_frame=$(frame "$tools")
    for name in main log tools; do
        rect=${name}_frame
        [[ "${!rect}" == unframed ]] && failures+=("the $name window is not framed by the window manager yet")
    done
    [[ ${#failures[@]} -eq 0 ]] || return 1
    for name in main log tools; do
        rect=${name}_frame
        on_screen "${!rect}" || failures+=("the $name window (${!rect}) is not wholly on the ${sw}x${sh} screen")
    done
    for part in "${!parts[@]}"; do
        on_screen "${parts[$part]}" || failures+=("the $part (${parts[$part]}) is off the screen")
        for name in log tools; do
            rect=${name}_frame
            overlap "${!rect}" "${parts[$part]}" && failures+=("the $name window (${!rect}) covers the $part (${parts[$part]})")
        done
    done
    overlap "$log_frame" "$tools_frame" && failures+=("the log and the tools cover each other")
    [[ ${#failures[@]} -eq 0 ]]
}
# Settled: the places hold, and the log has kept its frame for half a second (the program places
# its windows once more when the window manager has framed them; on a fast machine the first look
# can come before that).
settled() {
    check_places || return 1
    local first=$log_frame
    sleep 0.5
    check_places && [[ "$log_frame" == "$first" ]]
}
deadline=$(( $(date +%s) + 30 ))
until settled || (( $(date +%s) >= deadline )); do sleep 0.2; done
echo "screen ${sw}x${sh}, scale $scale: main window $main_frame, log $log_frame, tools $tools_frame"
for failure in "${failures[@]}"; do echo "FAIL: $failure"; failed=1; done

# The log's second page, the charts, where the window is narrow enough to have pages: the window
# keeps its place and size.
read -r lx ly < <(xwininfo -id "$log" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
before_charts=$log_frame
read -r tx ty < <(awk -v s="$scale" -v x="$lx" -v y="$ly" 'BEGIN { printf "%d %d\n", x + 100 * s, y + 24 * s }')
xdotool mousemove "$tx" "$ty" click 1 # the second tab (in a wide window, the text above the table)
charts_checked() { check_places && [[ "$(frame "$log")" == "$before_charts" ]]; }
deadline=$(( $(date +%s) + 10 ))
until charts_checked || (( $(date +%s) >= deadline )); do sleep 0.2; done
if ! charts_checked; then
    echo "FAIL: with the charts shown the log is at $(frame "$log"), was at $before_charts"
    for failure in "${failures[@]}"; do echo "FAIL: $failure"; done
    failed=1
fi

if [[ -n "${ZERBANIK_SCREENSHOT_DIR:-}" ]]; then
    suffix=""; [[ $# -gt 0 ]] && suffix="-$(tr -d ' -' <<<"$*")"
    import -window root "$ZERBANIK_SCREENSHOT_DIR/windows-${screen}${suffix}.png"
fi
exit $failed
