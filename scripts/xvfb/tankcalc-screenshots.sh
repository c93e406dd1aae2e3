#!/usr/bin/env bash
# Pictures of tankcalc's main window and of each dialog after a worked example,
# taken from the real program under Xvfb:
#   scripts/xvfb/tankcalc-screenshots.sh [OUTPUT-DIR]   (default docs/screenshots)
# Writes tankcalc-main.png and tankcalc-form2.png .. tankcalc-form6.png. With
# WINDOW_NAMES_LANGUAGE=en the program runs in English (LANGUAGE=en); every text it is
# driven by comes from that language's text catalogue.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
program=${TANKCALC:-$root/build/bin/tankcalc}
out=$(realpath -m "${1:-$root/docs/screenshots}")
# shellcheck source=scripts/xvfb/lib.sh
. "$root/scripts/xvfb/lib.sh"
[ -x "$program" ] || fail_now "$program is not built"

in_own_session -- "$out"
export QT_QPA_PLATFORM=xcb
if [ "${WINDOW_NAMES_LANGUAGE:-ru}" = en ]; then export LANGUAGE=en; else export LANGUAGE=; fi
mkdir -p "$out"
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

app=$tankcalc_title
main_caption=$tankcalc_main_caption
main=$(xvfb_wait_window "$main_caption" 15) || xvfb_fail "no main window"
sleep 0.3
xvfb_screenshot "$main" "$out/tankcalc-main.png"

# Clicks go to the centres of the live controls (AT-SPI): the speed buttons by
# their hints (which name their keys), Button1 by its invitation caption.
# form | its speed button (the key is its number) | the field texts, in tab order
examples=(
  "2|1|1000 100"
  "3|2|1000 100"
  "4|3|1 100"
  "5|4|10 10 0.5 1"
  "6|5|20 10 20"
)
for example in "${examples[@]}"; do
  IFS='|' read -r form button texts <<<"$example"
  caption=$(catalogue_text "tankcalc.form$form.caption")
  hint="$(catalogue_text "tankcalc.form1.speedButton$button.hint") (Ctrl+$button)"
  button1=$(catalogue_text "tankcalc.form$form.button1")
  xvfb_click_control "$app" "$main_caption" "push button" "$hint" || xvfb_fail "no button \"$hint\""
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
  xvfb_click_control "$app" "$caption" "push button" "$button1" || xvfb_fail "no Button1 in $caption"
  # Away from the button, so that it is not drawn hovered.
  xdotool mousemove 1000 760
  sleep 0.3
  xvfb_screenshot "$wid" "$out/tankcalc-form$form.png"
  xvfb_click_control "$app" "$main_caption" "push button" "$hint" || xvfb_fail "no button \"$hint\""
done
xvfb_click_control "$app" "$main_caption" "push button" "$(catalogue_text tankcalc.form1.speedButton10)" ||
  xvfb_fail "no SpeedButton10"
rc=$(xvfb_wait_exit "$pid" 10) || xvfb_fail "the program did not end"
[ "$rc" = 0 ] || xvfb_fail "exit code $rc"
echo "screenshots in $out"
