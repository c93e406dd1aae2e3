#!/usr/bin/env bash
# Pictures of tankcalc's main window and of each dialog after a worked example,
# taken from the real program under Xvfb:
#   scripts/xvfb/tankcalc-screenshots.sh [OUTPUT-DIR]   (default docs/screenshots)
# Writes tankcalc-main.png and tankcalc-form2.png .. tankcalc-form6.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
program=${TANKCALC:-$root/build/bin/tankcalc}
out=$(realpath -m "${1:-$root/docs/screenshots}")
[ -x "$program" ] || { echo "FAIL: $program is not built" >&2; exit 1; }

if [ "${XVFB_SCREENSHOTS_IN_SESSION:-}" != 1 ]; then
  XVFB_SCREENSHOTS_IN_SESSION=1 exec "$root/scripts/xvfb/session.sh" --no-atspi -- "$0" "$out"
fi

. "$root/scripts/xvfb/lib.sh"
export QT_QPA_PLATFORM=xcb
mkdir -p "$out"
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

main=$(xvfb_wait_window "/K.Zarvoth/ Расчет контуров" 15) || xvfb_fail "no main window"
sleep 0.3
xvfb_screenshot "$main" "$out/tankcalc-main.png"

# form | caption | its speed button (1..5) | the field texts, in tab order
examples=(
  "2|Расчет индуктивности|1|1000 100"
  "3|Расчет емкости|2|1000 100"
  "4|Расчет частоты резонанса контура|3|1 100"
  "5|Расчет числа витков однослойной катушки|4|10 10 0.5 1"
  "6|Расчет индуктивности однослойной катушки|5|20 10 20"
)
for example in "${examples[@]}"; do
  IFS='|' read -r form caption button texts <<<"$example"
  # The speed buttons lie in Panel1 (9,9, one-pixel border) at 9, 9 + 36 k, 129 x 30.
  x=$((9 + 1 + 9 + 64))
  y=$((9 + 1 + 9 + 36 * (button - 1) + 15))
  xvfb_click "$main" "$x" "$y"
  wid=$(xvfb_wait_window "$caption" 10) || xvfb_fail "no window \"$caption\""
  xdotool windowfocus --sync "$wid"
  # Form2 starts in Edit1; the others start on Button1, one Tab before Edit1.
  [ "$form" = 2 ] || xdotool key Tab
  first=1
  for text in $texts; do
    [ "$first" = 1 ] || xdotool key Tab
    first=0
    xdotool type --delay 20 "$text"
  done
  rows=$(wc -w <<<"$texts")
  xvfb_click "$wid" 200 $((8 + 24 * rows + 12))
  # Away from the button, so that it is not drawn hovered.
  xdotool mousemove 1000 760
  sleep 0.3
  xvfb_screenshot "$wid" "$out/tankcalc-form$form.png"
  xvfb_click "$main" "$x" "$y"
done
xvfb_click "$main" $((9 + 1 + 9 + 164)) $((9 + 1 + 189 + 15))
rc=$(xvfb_wait_exit "$pid" 10) || xvfb_fail "the program did not end"
[ "$rc" = 0 ] || xvfb_fail "exit code $rc"
echo "screenshots in $out"
