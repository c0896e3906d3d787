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

# Starts the program with the given arguments and waits for its main window.
start_program() {
    "$program" "$@" &
    pid=$!
    # Generous: on a loaded machine (a sanitizer build beside) start-up can take seconds.
    window=$("$wait_window" "$title" "$pid" 20)
    sleep 0.5
}

# The colour of one pixel of a window's client area (default: the main window), as #RRGGBB.
pixel() { import -window "${3:-$window}" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

# Fails the test unless the pixel has the expected colour; the last argument says what it shows.
check_pixel() {
    local got
    got=$(pixel "$1" "$2")
    [[ "$got" == "$3" ]] || { echo "FAIL: pixel ($1,$2) of the client area is $got, expected $3 ($4)"; exit 1; }
}
