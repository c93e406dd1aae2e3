#!/usr/bin/env bash
# Pictures of both programs at the screen scales 1x, 1.5x and 2x (QT_SCALE_FACTOR), taken from
# the real programs under Xvfb and driven through AT-SPI actions, so that no click depends on
# the scale:
#   scripts/xvfb/scale-screenshots.sh [OUTPUT-DIR]   (default docs/screenshots)
# Writes, for S in 1x, 1.5x and 2x: tankcalc-main-S.png, tankcalc-form2-S.png (after 1000 kHz,
# 100 pF) and coresizer-example-S.png (after the worked example: 12 V x 2 A, 3 x 4 cm, compute).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${RADIOCALC_BUILD_DIR:-$root/build}
out=$(realpath -m "${1:-$root/docs/screenshots}")
# shellcheck source=scripts/xvfb/lib.sh
. "$root/scripts/xvfb/lib.sh"
for program in tankcalc coresizer; do
  [ -x "$build/bin/$program" ] || fail_now "$build/bin/$program is not built"
done

in_own_session --screen 1600x1200x24 -- "$out"
export QT_QPA_PLATFORM=xcb
atspi() { /usr/bin/python3 "$root/scripts/xvfb/atspi.py" "$@" || xvfb_fail "atspi.py $*"; }
mkdir -p "$out"
locales=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$locales"' EXIT
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >/dev/null 2>&1 ||
  xvfb_fail "localedef could not compile ru_RU.UTF-8 (package locales)"
settle() {  # the pointer off every window, the last paint done
  xdotool mousemove 1599 1199
  sleep 0.5
}
ended() {  # the program ended by its own exit button
  xvfb_wait_exit "$pid" 10 >/dev/null || xvfb_fail "the program did not end"
  pid=
}

tankcalc=$tankcalc_title
main=$tankcalc_main_caption
form2=$tankcalc_form2_caption
coresizer=$coresizer_title
form1=$coresizer_main_caption
for scale in 1 1.5 2; do
  suffix=${scale}x
  QT_SCALE_FACTOR=$scale "$build/bin/tankcalc" >/dev/null 2>&1 &
  pid=$!
  wid=$(xvfb_wait_window "$main" 15) || xvfb_fail "no tankcalc window at $suffix"
  settle
  xvfb_screenshot "$wid" "$out/tankcalc-main-$suffix.png"
  atspi press "$tankcalc" "$main" "push button" "Индуктивность"
  wid=$(xvfb_wait_window "$form2" 10) || xvfb_fail "no \"$form2\" at $suffix"
  atspi settext "$tankcalc" "$form2" "Введите сюда значение частоты :" 1000
  atspi settext "$tankcalc" "$form2" "Введите сюда значение емкости :" 100
  atspi press "$tankcalc" "$form2" "push button"
  atspi wait "$tankcalc" "$form2" "push button" "Значение индуктивности: 253.30296 микрогенри"
  settle
  xvfb_screenshot "$wid" "$out/tankcalc-form2-$suffix.png"
  atspi press "$tankcalc" "$main" "push button" "Выход"
  ended

  QT_SCALE_FACTOR=$scale LOCPATH=$locales LC_NUMERIC=ru_RU.UTF-8 "$build/bin/coresizer" \
    >/dev/null 2>&1 &
  pid=$!
  wid=$(xvfb_wait_window "$form1" 15) || xvfb_fail "no coresizer window at $suffix"
  # Without a window manager the window is activated by hand, so that focus moves are real.
  xdotool windowfocus --sync "$wid"
  for entry in "U 2.1|12" "I 2.1|2" "a|3" "b|4" "U 2.2|"; do
    IFS='|' read -r field text <<<"$entry"
    atspi focus "$coresizer" "$form1" "$field"
    [ -z "$text" ] || atspi settext "$coresizer" "$form1" "$field" "$text"
  done
  atspi press "$coresizer" "$form1" "push button" "ВЬIЧИСЛИТЬ !"
  atspi text "$coresizer" "$form1" "W 1" 825
  settle
  xvfb_screenshot "$wid" "$out/coresizer-example-$suffix.png"
  atspi press "$coresizer" "$form1" "push button" "ВЬIХОД"
  ended
done
echo "screenshots in $out"
