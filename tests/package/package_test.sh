#!/usr/bin/env bash
# Builds the Debian package, checks its control data and menu entry, unpacks it into a temporary
# root and starts the installed program on the X display; "Ende" must end it.
# Usage: package_test.sh BUILD_DIR END_PROGRAM_SCRIPT
set -euo pipefail
build=$1 end_program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/zerbanik_*.deb)
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

info=$(dpkg-deb -I "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for wanted in libqt6widgets6 libqt6svg6 fonts-liberation; do
    grep -q "$wanted" <<<"$depends" || { echo "FAIL: Depends lacks $wanted"; exit 1; }
done
grep -q "Öltröpfchen" <<<"$info" || { echo "FAIL: no German description"; exit 1; }
grep -q "oil-drop experiment" <<<"$info" || { echo "FAIL: no English description"; exit 1; }

dpkg -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/zerbanik.desktop"
test -s "$work/root/usr/share/icons/hicolor/scalable/apps/zerbanik.svg"
test -x "$work/root/usr/bin/zerbanik"

"$end_program" "$work/root/usr/bin/zerbanik" idle ende
