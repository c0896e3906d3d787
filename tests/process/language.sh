#!/usr/bin/env bash
# The language of the real program on the desktop: English under LANG=en_US.UTF-8, the C locale and
# any language the program has no translation for, German under de_DE.UTF-8, --language overriding
# the desktop; a third language added as a file is offered and used, with English for what it lacks.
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
english="Zerbanik.*oil-drop experiment .balanced-drop method."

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
check C "" "$english"
check de_DE.UTF-8 "" "$english" --language en
check en_US.UTF-8 "" "$german" --language de
check en_US.UTF-8 "de" "$german"
check ar_EG.UTF-8 "" "$english"

# A third language from files alone: a translation of the window's title, built here, in the user's
# data folder. The program offers it and uses it for a French desktop and when asked for it.
lrelease=${LRELEASE:-/usr/lib/qt6/bin/lrelease}
french="Zerbanik essai en francais"
mkdir -p "$home/data/Zerbanik/translations"
cat > "$home/fr.ts" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Zerbanik</name>
    <message>
        <source>$german</source>
        <translation>$french</translation>
    </message>
</context>
</TS>
TS
"$lrelease" -silent "$home/fr.ts" -qm "$home/data/Zerbanik/translations/zerbanik_fr.qm"
"$program" --help | grep -q -- "--language de|en|fr" || { echo "FAIL: --help does not offer fr"; "$program" --help; exit 1; }
check fr_FR.UTF-8 "" "$french"
check en_US.UTF-8 "" "$french" --language fr
check fr_FR.UTF-8 "" "$german" --language de
# The French file has the title only: the rest is English beneath it, not the German source.
usage=$(env -u LC_ALL -u LC_MESSAGES LANG=fr_FR.UTF-8 "$program" --help | head -n 1)
[[ "$usage" == Usage:* ]] || { echo "FAIL: a partial French file: the usage line reads \"$usage\""; exit 1; }
echo "a partial French file: \"$usage\""
