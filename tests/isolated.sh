#!/usr/bin/env bash
# Runs one test on its own, so that tests can run side by side: a fresh home folder of its own (the
# settings, the recovery folders, the files a test writes) and, for a test that shows windows, a
# virtual desktop of its own (scripts/desktop: its own X server and window manager).
# Usage: tests/isolated.sh HOME_DIR gui|plain COMMAND [ARGS...]
#   plain: no desktop (a test that needs none, or one that starts its own at a screen size it chooses).
set -euo pipefail
home=$1 kind=$2
shift 2
rm -rf "$home"
mkdir -p "$home"
export HOME=$home
# The caller's own folders stay out: every test's files go under its home.
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
case $kind in
    gui) exec "$(dirname "$0")/../scripts/desktop" "$@" ;;
    plain) exec "$@" ;;
    *) echo "isolated.sh: gui or plain, not '$kind'" >&2; exit 2 ;;
esac
