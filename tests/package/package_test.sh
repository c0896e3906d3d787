#!/usr/bin/env bash
# Checks the Debian package that scripts/package builds (hardening flags, stripped) in the source
# tree's build-package/ (the test command builds it before the tests, outside their time limit;
# here it is only brought up to date, which takes seconds when nothing changed). It checks it with
# lintian, its metainfo with appstreamcli and its menu entry with desktop-file-validate (an error
# or a warning fails), unpacks it into a temporary root and checks what it installs: the manual
# page (whose options must be those of --help), the icons, --version, --help and a wrong option.
# A saved log is of its own file type and opens in Zerbanik, whose spreadsheet export Gnumeric reads
# as numbers. Then it starts the installed program on the desktop ("Ende" must end it), with -platform
# offscreen, and with -display on a second X server.
# Usage: package_test.sh SOURCE_DIR END_PROGRAM_SCRIPT
set -euo pipefail
source_dir=$1 end_program=$2
work=$(mktemp -d)
second_x=""
trap '[[ -n "$second_x" ]] && kill "$second_x" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

deb=$("$source_dir/scripts/package" "$source_dir/build-package" 2>"$work/build.log") || { tail -30 "$work/build.log"; fail "the package build failed"; }
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

info=$(dpkg-deb -I "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for wanted in libqt6widgets6 libqt6svg6 fonts-liberation; do
    grep -q "$wanted" <<<"$depends" || fail "Depends lacks $wanted"
done
grep -q "Öltröpfchen" <<<"$info" || fail "no German description"
[[ "$(dpkg-deb -f "$deb" Description | head -n 1)" != *ö* ]] || fail "the package's summary is not English"
grep -q "oil-drop experiment" <<<"$info" || fail "no English description"

# lintian: errors and warnings fail; information and pedantic tags are shown.
lintian --pedantic -I -E "$deb" >"$work/lintian.txt" 2>&1 || true
grep -v "running with root privileges" "$work/lintian.txt" || true
! grep -qE '^[EW]: ' "$work/lintian.txt" || fail "lintian reports errors or warnings"

dpkg -x "$deb" "$work/root"
root=$work/root
id=io.github.zerbanik.Zerbanik
desktop-file-validate "$root/usr/share/applications/$id.desktop" >"$work/desktop.txt" 2>&1 || { cat "$work/desktop.txt"; fail "desktop-file-validate"; }
cat "$work/desktop.txt"
! grep -qE 'error|warning' "$work/desktop.txt" || fail "the desktop entry has errors or warnings"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt"; fail "appstreamcli validate"; }
cat "$work/appstream.txt"
! grep -qE '^[EW]: ' "$work/appstream.txt" || fail "the metainfo has errors or warnings"

# Metadata that tells the truth: no address the project does not own (it owns none), English as
# the menu's default with German as the [de] form, summaries a software centre shows whole.
! grep -nE 'https?://' "$root/usr/share/metainfo/$id.metainfo.xml" "$root/usr/share/applications/$id.desktop" ||
    fail "an address in the metainfo or the desktop entry"
! grep -nE '^(Name|GenericName|Comment|Keywords)=.*([ÄÖÜäöüß]|Versuch|Simulation des|Physik;)' "$root/usr/share/applications/$id.desktop" ||
    fail "a German default in the desktop entry"
grep -q '^GenericName\[de\]=' "$root/usr/share/applications/$id.desktop" || fail "no German form of the menu entry"
while IFS= read -r summary; do
    (( $(LC_ALL=C.UTF-8 wc -m <<<"$summary") - 1 <= 35 )) || fail "summary over 35 characters: $summary"
done < <(sed -nE 's/.*<summary[^>]*>(.*)<\/summary>.*/\1/p' "$root/usr/share/metainfo/$id.metainfo.xml")
echo "metadata: no address, English default with German forms, summaries within 35 characters"

# The manual page is found, in English by default and in German for a German desktop, and each
# lists exactly the options of --help in its language.
program=$root/usr/bin/zerbanik
for language in en de; do
    locale=$([[ $language == de ]] && echo de_DE.UTF-8 || echo C.UTF-8)
    page=$(LC_ALL=$locale LANGUAGE= MANPATH="$root/usr/share/man" man -w zerbanik) || fail "man -w zerbanik finds no page"
    [[ "$page" == "$root/usr/share/man/$([[ $language == de ]] && echo de/)man1/zerbanik.1.gz" ]] ||
        fail "for $language man finds ${page#"$root"}"
    echo "manual page ($language): ${page#"$root"}"
    heading=$([[ $language == de ]] && echo OPTIONEN || echo OPTIONS)
    help=$("$program" --language "$language" --help) || fail "--help did not exit with 0"
    help_options=$(grep -E '^  -' <<<"$help" | sed 's/^ *//')
    page_options=$(zcat "$page" | awk -v h="$heading" '$0 == ".SH " h {on = 1; next} /^\.SH/ {on = 0} on && prev == ".TP" {print} {prev = $0}' |
        sed -E 's/^\.B[RI]? //; s/\\-/-/g; s/"//g; s/ +,/,/g; s/  +/ /g; s/ $//')
    [[ "$help_options" == "$page_options" ]] ||
        fail "the $language manual page's options differ from --help:"$'\n'"--help:"$'\n'"$help_options"$'\n'"manual page:"$'\n'"$page_options"
    echo "options in --help and the manual page ($language): $(tr '\n' ';' <<<"$help_options")"
done

# A saved log is a type of its own on the desktop, by its ending and by its first line, and opens in
# Zerbanik: asked of the desktop's own tools (GLib's gio, xdg-utils) with the package's files first.
desktop=$root/usr/share/applications/$id.desktop
grep -qx 'Exec=zerbanik %f' "$desktop" || fail "the desktop entry does not pass the file: $(grep '^Exec=' "$desktop")"
grep -qx 'MimeType=application/x-zerbanik-log;' "$desktop" || fail "the desktop entry names no type it opens"
test -s "$root/usr/share/mime/packages/$id.xml" || fail "no MIME type for the saved log"
# As installed: the package's files first, its program on the PATH (GLib passes over an entry
# whose program it cannot find).
export XDG_DATA_DIRS="$root/usr/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" PATH="$root/usr/bin:$PATH"
update-mime-database "$root/usr/share/mime"
update-desktop-database "$root/usr/share/applications"
# A saved log as the program writes it: its lines, then a checksum (64-bit FNV-1a) of them.
write_log() {
    python3 - "$1" <<'PY'
import sys
body = ("Zerbanik-Messprotokoll 1\nsaved-at 1797000000\nnext-number 2\nrows 1\n"
        "row 1 1.5p+7 1.0c6f7a0b5ed8dp-21 0p+0 1 0 0\n")
h = 14695981039346656037
for c in body.encode():
    h = ((h ^ c) * 1099511628211) % 2**64
open(sys.argv[1], "w").write(body + "checksum %016x\n" % h)
PY
}
write_log "$work/Gruppe 5.zerbanik"
write_log "$work/ohne Endung"
for file in "$work/Gruppe 5.zerbanik" "$work/ohne Endung"; do
    type=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
    [[ "$type" == application/x-zerbanik-log ]] || fail "gio: ${file#"$work/"} is of type \"$type\""
    type=$(xdg-mime query filetype "$file")
    [[ "$type" == application/x-zerbanik-log* ]] || fail "xdg-mime: ${file#"$work/"} is of type \"$type\""
done
[[ "$(xdg-mime query default application/x-zerbanik-log)" == "$id.desktop" ]] ||
    fail "xdg-mime: the saved log's default application is \"$(xdg-mime query default application/x-zerbanik-log)\""
[[ "$(gio mime application/x-zerbanik-log | head -n 1)" == *"$id.desktop"* ]] ||
    fail "gio: $(gio mime application/x-zerbanik-log | head -n 1)"
echo "a saved log: application/x-zerbanik-log, opened by $id.desktop"
# Opened as a double click opens it, the program starts with the log in its window.
gio open "$work/Gruppe 5.zerbanik"
opened=""
deadline=$(( $(date +%s) + 60 )) # generous: a busy machine starts a program slowly
until opened=$(xdotool search --name "Gruppe 5\.zerbanik" 2>/dev/null | head -n 1) && [[ -n "$opened" ]]; do
    (( $(date +%s) < deadline )) || fail "gio open: no window with the log"
    sleep 0.1
done
echo "gio open: the log opened in Zerbanik (window \"$(xdotool getwindowname "$opened")\")"
# Exported from there as a spreadsheet (the file menu's key, then the name with .xlsx), and read
# back by Gnumeric under a German and a British locale: the cells are numbers, not texts.
xdotool windowactivate --sync "$opened" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+e
dialog=""
deadline=$(( $(date +%s) + 60 ))
until dialog=$(xdotool search --onlyvisible --name "^Export the measurement log\$" 2>/dev/null | head -n 1) && [[ -n "$dialog" ]]; do
    (( $(date +%s) < deadline )) || fail "Ctrl+E in the log: no export dialog"
    # The first export asks for the group: its suggestion is taken.
    if group=$(xdotool search --onlyvisible --name "^Group\$" 2>/dev/null | head -n 1) && [[ -n "$group" ]]; then
        xdotool windowactivate --sync "$group" 2>/dev/null && xdotool key Return
    fi
    sleep 0.2
done
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key ctrl+a
xdotool type --delay 20 "$work/Gruppe 5.xlsx"
xdotool key Return
deadline=$(( $(date +%s) + 60 ))
until [[ -s "$work/Gruppe 5.xlsx" ]]; do
    (( $(date +%s) < deadline )) || fail "the export wrote no Gruppe 5.xlsx"
    sleep 0.1
done
kill "$(xdotool getwindowpid "$opened")"
for locale in de_DE.UTF-8 en_GB.UTF-8; do
    LC_ALL=$locale ssconvert "$work/Gruppe 5.xlsx" "$work/read.gnumeric" 2>/dev/null || fail "ssconvert ($locale) cannot read the export"
    cells=$(gzip -dc "$work/read.gnumeric" | grep -o '<gnm:Cell Row="1" Col="[0-2]" ValueType="[0-9]*">[^<]*')
    for column in '0" ValueType="40">1$' '1" ValueType="40">168$' '2" ValueType="40">0.5$'; do
        grep -q "Col=\"$column" <<<"$cells" || fail "the export under $locale: row 1 is not the numbers 1, 168, 0.5: $cells"
    done
done
echo "the log as a spreadsheet: No., U and r are numbers (1, 168, 0.5) in Gnumeric under de_DE and en_GB"

for size in 16 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ "$(identify -format '%wx%h' "$png" 2>/dev/null)" == "${size}x${size}" ]] || fail "no ${size} px icon"
done
test -s "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
test -s "$root/usr/share/doc/zerbanik/copyright" && test -s "$root/usr/share/doc/zerbanik/changelog.gz" ||
    fail "no copyright or changelog"

[[ "$("$program" --version)" == "zerbanik $(dpkg-deb -f "$deb" Version)" ]] || fail "--version: $("$program" --version)"
set +e
"$program" --bogus 2>"$work/bogus.txt" >/dev/null
status=$?
set -e
[[ $status -eq 2 ]] || fail "--bogus ended with $status, not 2"
# In the C locale the program speaks English.
grep -q "“--bogus”" "$work/bogus.txt" && grep -q "Usage: zerbanik" "$work/bogus.txt" || fail "--bogus: $(cat "$work/bogus.txt")"
echo "--version, --help (0), --bogus (2, with the reason and the usage): as expected"

"$end_program" "$program" idle ende

# Qt's own options reach Qt: -platform offscreen runs without a window on the screen; a TERM ends it.
"$program" -platform offscreen --scale 1 &
pid=$!
sleep 2 # long enough to fail at start, were it to
kill -0 $pid 2>/dev/null || fail "-platform offscreen: the program did not keep running"
[[ -z "$(xdotool search --pid $pid 2>/dev/null)" ]] || fail "-platform offscreen opened a window on the X display"
kill -TERM $pid
set +e; wait $pid; status=$?; set -e
[[ $status -eq 143 ]] || fail "-platform offscreen: ended with $status after TERM, not 143"
# -display: the window opens on the display named, not on $DISPLAY, and the fit measures that one.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/second" 2>/dev/null &
second_x=$!
for _ in $(seq 600); do [[ -s "$work/second" ]] && break; sleep 0.05; done
second=":$(tr -d '[:space:]' <"$work/second")"
"$program" --language de -display "$second" &
pid=$!
window=""
deadline=$(( $(date +%s) + 60 )) # generous: a busy machine starts a program slowly
while (( $(date +%s) < deadline )); do
    window=$(DISPLAY=$second xdotool search --name "^Zerbanik-Versuch    Schwebemethode\$" 2>/dev/null | head -n 1) && [[ -n "$window" ]] && break
    sleep 0.05
done
[[ -n "$window" ]] || { kill -9 $pid; fail "-display $second: no window there"; }
[[ -z "$(xdotool search --name '^Zerbanik-Versuch' 2>/dev/null)" ]] || { kill -9 $pid; fail "-display: a window on $DISPLAY as well"; }
kill -TERM $pid
set +e; wait $pid; set -e
echo "-platform offscreen and -display $second (with DISPLAY=$DISPLAY): as Qt documents them"
