#!/usr/bin/env bash
# The language of the real program on the desktop: English under LANG=en_US.UTF-8 (and for any
# language but German), German under de_DE.UTF-8 and the C locale, --language overriding the desktop.
# The window's title, as the window manager and a screen reader get it, tells the language.
# Usage: language.sh PROGRAM   (on the desktop of scripts/desktop)
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
pid=""
trap '[[ -n "$pid" ]] && kill -9 $pid 2>/dev/null; rm -rf "$home"' EXIT
german="Zerbanik-Versuch    Schwebemethode"
# A pattern (xdotool matches the title as a regular expression, and not the dash as it stands).
english="Zerbanik.*oil-drop experiment .balancing method."

check() { # LANG LANGUAGE EXPECTED-TITLE [OPTIONS…]
    local lang=$1 language=$2 title=$3
    shift 3
    env -u LC_ALL -u LC_MESSAGES LANG="$lang" LANGUAGE="$language" "$program" --scale 1 "$@" &
    pid=$!
    "$here/../../scripts/wait-window" "$title" "$pid" 60 >/dev/null ||
        { echo "FAIL: LANG=$lang LANGUAGE=$language $*: no window titled \"$title\""; exit 1; }
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
    echo "LANG=$lang LANGUAGE=$language $*: \"$title\""
}
check en_US.UTF-8 "" "$english"
check de_DE.UTF-8 "" "$german"
check C "" "$german"
check de_DE.UTF-8 "" "$english" --language en
check en_US.UTF-8 "" "$german" --language de
check en_US.UTF-8 "de" "$german"
check ar_EG.UTF-8 "" "$english"
