#!/usr/bin/env bash
# Takes the screenshots of coresizer under Xvfb into docs/screenshots/:
#   coresizer-start.png    as it opens
#   coresizer-example.png  after the worked example (12 V x 2 A, 6 V x 1,5 A, 3 x 4 cm, compute)
#   coresizer-toroid.png   the same with the toroid selected, Edit2 left again and computed
#   coresizer-dark.png     as it opens under a dark application palette
#   scripts/xvfb/coresizer-screenshots.sh [BUILD-DIR]   (default build/, needs the test-only
#                                                      coresizer-dark-look of a test build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
build=$(cd "$build" && pwd)

if [ "${2:-}" != --in-session ]; then
  exec "$root/scripts/xvfb/session.sh" --no-atspi -- "$0" "$build" --in-session
fi

. "$root/scripts/xvfb/lib.sh"
export QT_QPA_PLATFORM=xcb
out=$root/docs/screenshots
mkdir -p "$out"
caption="КАЛКУЛЯТОР ДЛЯ ВЬIЧИСЛЕНИЕ ТРАНСФАРМАТОРОВ ДО 400 ВАТ"
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >/dev/null 2>&1
run() { LOCPATH=$locales LC_NUMERIC=ru_RU.UTF-8 "$@" >/dev/null 2>&1 & }

settle() { sleep 0.4; }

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
xvfb_click "$form1" $((48 + 16)) $((152 + 10))  # Edit9
xdotool type --delay 30 3; xdotool key Tab
xdotool type --delay 30 4; xdotool key Tab
xvfb_click "$form1" $((432 + 60)) $((208 + 16))  # BitBtn2
settle
xvfb_screenshot "$form1" "$out/coresizer-example.png"

xvfb_click "$form1" $((472 + 8)) $((128 + 8))  # RadioButton2
xvfb_click "$form1" $((48 + 20)) $((88 + 10))  # Edit2
xvfb_click "$form1" $((432 + 60)) $((208 + 16))  # BitBtn2: leaves Edit2, then computes
settle
xvfb_screenshot "$form1" "$out/coresizer-toroid.png"
xvfb_click "$form1" $((432 + 60)) $((352 + 16))  # BitBtn4
xvfb_wait_exit "$pid" 10 >/dev/null || xvfb_fail "BitBtn4 did not end the program"

run "$build/bin/coresizer-dark-look"
pid=$!
form1=$(xvfb_wait_window "$caption" 15) || xvfb_fail "no dark window"
xdotool windowfocus --sync "$form1"
settle
xvfb_screenshot "$form1" "$out/coresizer-dark.png"
kill "$pid"
echo "screenshots in $out"
