#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program does with what it is started with, before any window: a wrong --scale is refused
# in the language asked for, an unknown option is named as written, no display is a clear message
# with status 2 (Qt alone would abort), and a relative XDG_DATA_HOME is ignored as the XDG base
# directories ask, so that no copy lands below the current folder.
# Usage: start_conditions.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/wait_for.sh"
work=$(mktemp -d)
pid=""
trap '[[ -n "$pid" ]] && kill -9 $pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Runs the program with the given environment and arguments; sets $status and $errors.
run() {
    set +e
    env "$@" 2>"$work/errors" >/dev/null </dev/null
    status=$?
    set -e
    errors=$(cat "$work/errors")
}

run LANG=de_DE.UTF-8 "$program" --language en --scale 0.5
[[ $status -eq 2 && "$errors" == *"less than 1"* && "$errors" == *"Usage: zerbanik"* ]] ||
    fail "--language en --scale 0.5: status $status, said: $errors"
echo "--language en --scale 0.5: refused in English"
run LANG=en_US.UTF-8 "$program" --language de --scale viel
[[ $status -eq 2 && "$errors" == *'nicht "viel"'* ]] || fail "--language de --scale viel: status $status, said: $errors"
echo "--language de --scale viel: refused in German"
run LANG=de_DE.UTF-8 "$program" -xyz
[[ $status -eq 2 && "$errors" == *"„-xyz“"* ]] || fail "-xyz: status $status, said: $errors"
echo "-xyz: named as written"

run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=de_DE.UTF-8 "$program"
[[ $status -eq 2 && "$errors" == *"Kein Bildschirm gefunden"* ]] || fail "no display: status $status, said: $errors"
run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=en_US.UTF-8 "$program"
[[ $status -eq 2 && "$errors" == *"no display found"* ]] || fail "no display (English): status $status, said: $errors"
echo "no display: told, status 2"

# A relative XDG_DATA_HOME: the recovery folder goes under the home folder's default, not here.
mkdir -p "$work/home" "$work/here"
(cd "$work/here" && exec env HOME="$work/home" XDG_DATA_HOME=relative XDG_CONFIG_HOME=relative-config \
    "$program" -platform offscreen) &
pid=$!
wait_for 60 "the recovery folder under the home folder" test -d "$work/home/.local/share/Zerbanik/recovery"
kill -TERM "$pid"; wait "$pid" 2>/dev/null || true; pid=""
[[ -z "$(ls -A "$work/here")" ]] || fail "a relative XDG path made files below the current folder: $(ls -A "$work/here")"
echo "relative XDG_DATA_HOME: ignored, the copies go to ~/.local/share/Zerbanik/recovery"
