#!/usr/bin/env bash
# Takes the screenshots of both programs under a light and under a dark desktop theme
# into docs/screenshots/ (or DIR), each program after a worked example:
#   tankcalc-light.png, tankcalc-dark.png    the main window with Form2 below it, and
#                                            Button1's context menu
#   coresizer-light.png, coresizer-dark.png  Form1 after the worked example, and the
#                                            context menu of the verdict field
# The light theme is Qt's own (Fusion style); the dark one is qt6ct's "darker" colour
# scheme with the Fusion style, set up the way a user does in qt6ct's settings. The
# windows keep their own colours under both; the context menus show the theme's.
#   scripts/xvfb/theme-screenshots.sh [DIR]     (programs from build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/docs/screenshots}")
build=$root/build

# shellcheck source=scripts/xvfb/lib.sh
. "$root/scripts/xvfb/lib.sh"
in_own_session -- "$out"
export QT_QPA_PLATFORM=xcb
mkdir -p "$out"
work=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT

# The dark theme: qt6ct's own settings file in a private configuration directory.
mkdir -p "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
EOF
localedef -i ru_RU -f UTF-8 "$work/ru_RU.UTF-8" >/dev/null 2>&1 ||
  xvfb_fail "localedef could not compile ru_RU.UTF-8 (package locales)"

# start THEME PROGRAM: starts it under the light or the dark theme.
start() {
  if [ "$1" = dark ]; then
    XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORMTHEME=qt6ct \
      LOCPATH=$work LC_NUMERIC=ru_RU.UTF-8 "$2" >/dev/null 2>&1 &
  else
    env -u QT_QPA_PLATFORMTHEME LOCPATH="$work" LC_NUMERIC=ru_RU.UTF-8 "$2" >/dev/null 2>&1 &
  fi
  pid=$!
}
finish() {
  kill "$pid" 2>/dev/null || true
  xvfb_wait_exit "$pid" 10 >/dev/null || true
}

for theme in light dark; do
  start "$theme" "$build/bin/tankcalc"
  main=$(xvfb_wait_window "$tankcalc_main_caption" 15) || xvfb_fail "no tankcalc ($theme)"
  xdotool windowfocus --sync "$main"
  xdotool key ctrl+1
  form2=$(xvfb_wait_window "$tankcalc_form2_caption" 10) || xvfb_fail "no Form2 ($theme)"
  xdotool windowfocus --sync "$form2"
  xdotool type --delay 20 1000
  xdotool key Tab
  xdotool type --delay 20 100
  xdotool key Return
  /usr/bin/python3 "$root/scripts/xvfb/atspi.py" wait "$tankcalc_title" "$tankcalc_form2_caption" \
    "push button" "Значение индуктивности: 253.30296 микрогенри" 10 ||
    xvfb_fail "no result in Form2 ($theme)"
  # Without a window manager the main window lies at 0,0 and Form2 at its place 7,323;
  # Button1 lies at 8,56 in Form2.
  xdotool mousemove 200 401 click 3
  sleep 0.4
  import -window root -crop 410x440+0+0 +repage "$out/tankcalc-$theme.png"
  xdotool key Escape
  finish

  start "$theme" "$build/bin/coresizer"
  caption=$coresizer_main_caption
  form1=$(xvfb_wait_window "$caption" 15) || xvfb_fail "no coresizer ($theme)"
  xdotool windowfocus --sync "$form1"
  xdotool type --delay 20 12
  xdotool key Tab
  xdotool type --delay 20 2
  xdotool key Tab
  xdotool type --delay 20 6
  xdotool key Tab
  xdotool type --delay 20 1.5
  xvfb_click_control "$coresizer_title" "$caption" text "a" || xvfb_fail "no Edit9"
  xdotool type --delay 20 3
  xdotool key Tab
  xdotool type --delay 20 4
  xdotool key Tab
  xvfb_click_control "$coresizer_title" "$caption" "push button" "ВЬIЧИСЛИТЬ !" || xvfb_fail "no BitBtn2"
  # Edit13 (the verdict) lies at 240,152 and is 121 x 21.
  xdotool mousemove --window "$form1" 300 162 click 3
  sleep 0.4
  place=$(xvfb_position "$form1")
  import -window root -crop "$(xvfb_client_size "$form1")+${place%,*}+${place#*,}" +repage \
    "$out/coresizer-$theme.png"
  xdotool key Escape
  finish
done
echo "screenshots in $out"
