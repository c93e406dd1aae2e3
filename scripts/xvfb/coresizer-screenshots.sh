#!/usr/bin/env bash
# Takes the screenshots of coresizer under Xvfb into docs/screenshots/:
#   coresizer-start.png    as it opens
#   coresizer-example.png  after the worked example (12 V x 2 A, 6 V x 1,5 A, 3 x 4 cm, compute)
#   coresizer-toroid.png   the same with the toroid selected, Edit2 left again and computed
#   scripts/xvfb/coresizer-screenshots.sh [BUILD-DIR]   (default build/)
# The light and dark theme pictures come from scripts/xvfb/theme-screenshots.sh. With
# WINDOW_NAMES_LANGUAGE=en the program runs in English (LANGUAGE=en) and the pictures go
# to docs/screenshots/en/; every text it is driven by comes from the text catalogue.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
build=$(cd "$build" && pwd)

# shellcheck source=scripts/xvfb/lib.sh
. "$root/scripts/xvfb/lib.sh"
in_own_session -- "$build"
export QT_QPA_PLATFORM=xcb
out=$root/docs/screenshots
if [ "${WINDOW_NAMES_LANGUAGE:-ru}" = en ]; then
  export LANGUAGE=en
  out=$out/en
else
  export LANGUAGE=
fi
mkdir -p "$out"
app=$coresizer_title
caption=$coresizer_main_caption
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >/dev/null 2>&1
run() { LOCPATH=$locales LC_NUMERIC=ru_RU.UTF-8 "$@" >/dev/null 2>&1 & }

settle() { sleep 0.4; }
# A click at the centre of a live control (AT-SPI): ROLE and its name.
click() { xvfb_click_control "$app" "$caption" "$1" "$2" || xvfb_fail "no $1 \"$2\""; }

run "$build/bin/coresizer"
pid=$!
form1=$(xvfb_wait_window "$caption" 15) || xvfb_fail "no window"
xdotool windowfocus --sync "$form1"
settle
xvfb_screenshot "$form1" "$out/coresizer-start.png"

xdotool type --delay 30 12; xdotool key Tab
xdotool type --delay 30 2; xdotool key Tab
xdotool type --delay 30 6; xdotool key Tab
xdotool type --delay 30 1.5
click text "a"  # Edit9
xdotool type --delay 30 3; xdotool key Tab
xdotool type --delay 30 4; xdotool key Tab
click "push button" "$(catalogue_text coresizer.form1.bitBtn2)"  # BitBtn2
settle
xvfb_screenshot "$form1" "$out/coresizer-example.png"

click "radio button" "$(catalogue_text coresizer.form1.radioButton2)"  # RadioButton2
click text "I 2.1"  # Edit2
click "push button" "$(catalogue_text coresizer.form1.bitBtn2)"  # BitBtn2: leaves Edit2, then computes
settle
xvfb_screenshot "$form1" "$out/coresizer-toroid.png"
click "push button" "$(catalogue_text coresizer.form1.bitBtn4)"  # BitBtn4
xvfb_wait_exit "$pid" 10 >/dev/null || xvfb_fail "BitBtn4 did not end the program"

echo "screenshots in $out"
