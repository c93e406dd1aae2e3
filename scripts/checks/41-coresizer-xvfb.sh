#!/usr/bin/env bash
# Runs the real coresizer (Release build in build/) under Xvfb with real X events and
# reads its results back through the accessibility tree (AT-SPI):
#   caption, window class, outer size and centred place of Form1 on the screen; «12», Tab, «2», Tab
#   gives Edit18 «30» and Edit11 «6,85»; BitBtn4 ends the program with exit code 0.
# The program runs with LC_NUMERIC=ru_RU.UTF-8, whose decimal separator is ",". Qt
# reads the separator from the name alone, but the C library must know the locale
# too, or it falls back to C and Xlib garbles the COMPOUND_TEXT caption (WM_NAME):
# the locale is compiled into a private directory (LOCPATH) for this run.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"
program=${CORESIZER:-$root/build/bin/coresizer}
[ -x "$program" ] || fail_now "$program is not built"

# Once per language: Russian, then English (LANGUAGE=en), every text the check looks for
# read from that language's text catalogue; the numbers keep the regional separator in both.
if [ -z "${XVFB_CHECK_LANGUAGE:-}" ]; then
  for language in ru en; do XVFB_CHECK_LANGUAGE=$language "$0" "$@"; done
  exit 0
fi
export WINDOW_NAMES_LANGUAGE=$XVFB_CHECK_LANGUAGE
if [ "$XVFB_CHECK_LANGUAGE" = en ]; then export LANGUAGE=en; else export LANGUAGE=; fi

in_own_session --say "coresizer under Xvfb ($XVFB_CHECK_LANGUAGE): caption, WM_CLASS, outer size, Edit2OnExit via real keys and AT-SPI, exit" \
  --screen 1024x768x24 -- "$@"

# shellcheck source=scripts/xvfb/lib.sh
. "$root/scripts/xvfb/lib.sh"
export QT_QPA_PLATFORM=xcb
unset LC_ALL LC_NUMERIC
export LANG=C.UTF-8
app=$coresizer_title
caption=$coresizer_main_caption
power_name=$(catalogue_text coresizer.form1.label23)
area_name=$(catalogue_text coresizer.form1.edit11.name)
exit_caption=$(catalogue_text coresizer.form1.bitBtn4)

locales=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$locales" "$log"' EXIT
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >/dev/null 2>&1 ||
  xvfb_fail "localedef could not compile ru_RU.UTF-8 (package locales)"
# Only the program gets the Russian number format: the X tools would fall back to C.
LOCPATH=$locales LC_NUMERIC=ru_RU.UTF-8 "$program" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$locales" "$log"' EXIT

form1=$(xvfb_wait_window "$caption" 15) || xvfb_fail "no window captioned \"$caption\""
xvfb_expect_identity "$form1" "$caption" coresizer "$coresizer_desktop_id"
# Without a window manager there is no frame: the outer size is the client size.
size=$(xvfb_client_size "$form1")
[ "$size" = "$coresizer_main_size" ] || xvfb_fail "outer size $size"
place=$(xvfb_position "$form1")
centred=$(xvfb_centred_position "$size")
[ "$place" = "$centred" ] || xvfb_fail "placed at $place, not centred ($centred)"
echo "ok: Form1 \"$caption\", WM_CLASS coresizer/$coresizer_desktop_id, $size at $place"

xdotool windowfocus --sync "$form1"
xdotool type --delay 30 12
xdotool key Tab
xdotool type --delay 30 2
xdotool key Tab
atspi_text() { /usr/bin/python3 "$root/scripts/xvfb/atspi.py" text "$app" "$caption" "$@"; }
atspi_text "$power_name" 30 10 || xvfb_fail "Edit18 does not read 30"
atspi_text "$area_name" 6,85 10 ||
  xvfb_fail "Edit11 does not read 6,85"
atspi_text "U 2.1" 12 10 || xvfb_fail "Edit1 does not read 12"
echo "ok: AT-SPI reads Edit1 12, Edit18 30 and Edit11 6,85"

# The click goes to the centre of BitBtn4 as the live widget reports it.
xvfb_click_control "$app" "$caption" "push button" "$exit_caption" ||
  xvfb_fail "no BitBtn4 «$exit_caption» in the accessibility tree"
rc=$(xvfb_wait_exit "$pid" 10) || xvfb_fail "BitBtn4 did not end the program"
[ "$rc" = 0 ] || { cat "$log" >&2; xvfb_fail "exit code $rc"; }
echo "ok: BitBtn4 ended the program with exit code 0"
