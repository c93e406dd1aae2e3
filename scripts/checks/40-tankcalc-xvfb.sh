#!/usr/bin/env bash
# Runs the real tankcalc (Release build in build/) under Xvfb with real X events and
# reads its result back through the accessibility tree (AT-SPI):
#   caption, window class, icon and client size of the main window; SpeedButton1 opens
#   "Расчет индуктивности"; «1000», Tab, «100», Button1 gives the inductance in
#   Button1's caption; SpeedButton10 ends the program with exit code 0.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
program=${TANKCALC:-$root/build/bin/tankcalc}
[ -x "$program" ] || { echo "FAIL: $program is not built" >&2; exit 1; }

if [ "${1:-}" != --in-session ]; then
  echo "tankcalc under Xvfb: captions, client size, SpeedButton1, Form2 calculation via AT-SPI, exit"
  exec "$root/scripts/xvfb/session.sh" -- "$0" --in-session
fi

. "$root/scripts/xvfb/lib.sh"
export QT_QPA_PLATFORM=xcb
app="Расчеты контуров"
main_caption="/K.Zarvoth/ Расчет контуров"
dialog_caption="Расчет индуктивности"
expected="Значение индуктивности: 253.30296 микрогенри"

log=$(mktemp)
"$program" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$log"' EXIT

main=$(xvfb_wait_window "$main_caption" 15) || xvfb_fail "no window captioned \"$main_caption\""
xvfb_expect_identity "$main" "$main_caption" tankcalc "$app"
size=$(xvfb_client_size "$main")
[ "$size" = 370x313 ] || xvfb_fail "main window client size $size"
icons=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ] || xvfb_fail "window icons: $icons"
echo "ok: main window \"$main_caption\", WM_CLASS tankcalc/$app, client $size, icons 16/32/48"

# SpeedButton1 lies at 9,9 in Panel1 (9,9, one-pixel border) and is 129 x 30.
xvfb_click "$main" $((9 + 1 + 9 + 64)) $((9 + 1 + 9 + 15))
form2=$(xvfb_wait_window "$dialog_caption" 10) || xvfb_fail "SpeedButton1 did not show Form2"
echo "ok: SpeedButton1 showed \"$dialog_caption\" ($(xvfb_client_size "$form2") at $(xvfb_position "$form2"))"

xdotool windowfocus --sync "$form2"
xdotool type --delay 30 1000
xdotool key Tab
xdotool type --delay 30 100
# Button1 of Form2 lies at 8,56 and is 385 x 25.
xvfb_click "$form2" $((8 + 192)) $((56 + 12))
/usr/bin/python3 "$root/scripts/xvfb/atspi.py" wait "$app" "$dialog_caption" "push button" \
  "$expected" 10 || xvfb_fail "Button1 does not read \"$expected\""
fields=$(/usr/bin/python3 "$root/scripts/xvfb/atspi.py" texts "$app" "$dialog_caption")
[ "$fields" = "$(printf 'Введите сюда значение частоты :\t1000\nВведите сюда значение емкости :\t100')" ] ||
  xvfb_fail "the edit boxes read: $fields"
echo "ok: AT-SPI reads Button1 as \"$expected\", the fields as 1000 and 100 under their prompts"

# SpeedButton10 lies at 9,189 in Panel1 and is 328 x 30.
xvfb_click "$main" $((9 + 1 + 9 + 164)) $((9 + 1 + 189 + 15))
rc=$(xvfb_wait_exit "$pid" 10) || xvfb_fail "SpeedButton10 did not end the program"
[ "$rc" = 0 ] || { cat "$log" >&2; xvfb_fail "exit code $rc"; }
echo "ok: SpeedButton10 ended the program with exit code 0"
