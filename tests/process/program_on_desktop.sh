# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the process tests: starts the real program on the current desktop and reads its pixels.
# Needs $program set; sets $pid and $window. The caller's EXIT trap should kill $pid.
title="Zerbanik-Versuch    Schwebemethode"
pid="" window=""
# A home of its own: no recovery copy or setting of the user's (or of an earlier run) changes the start.
if [[ -z "${XDG_DATA_HOME:-}" || "${XDG_DATA_HOME}" == "$HOME/.local/share" ]]; then
    program_home=$(mktemp -d)
    export XDG_DATA_HOME=$program_home/data XDG_CONFIG_HOME=$program_home/config
fi
wait_window=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../../scripts/wait-window
source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

# Starts the program with the given arguments and waits for its main window, in German (the texts
# and places these tests click; the test machine's C locale would give English).
start_program() {
    "$program" --language de "$@" &
    pid=$!
    # Generous: on a loaded machine (a sanitizer build beside) start-up can take many seconds.
    window=$("$wait_window" "$title" "$pid" 60)
    # Mapped is not yet painted: the form's dark grey in its corner shows that it has been.
    wait_for 60 "the main window painted" pixel_is 5 5 "#3C3C3C"
}

# The colour of one pixel of a window's client area (default: the main window), as #RRGGBB.
pixel() { import -window "${3:-$window}" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

# Fails the test unless the pixel comes to have the expected colour (a busy machine paints late);
# the last argument says what it shows.
pixel_is() { [[ "$(pixel "$1" "$2")" == "$3" ]]; }
check_pixel() {
    local deadline=$(( $(date +%s) + 30 ))
    until pixel_is "$1" "$2" "$3"; do
        if (( $(date +%s) >= deadline )); then
            echo "FAIL: pixel ($1,$2) of the client area is $(pixel "$1" "$2"), expected $3 ($4)"
            exit 1
        fi
        sleep 0.05
    done
}
