#!/usr/bin/env bash
# Runs the real tankcalc (Release build in build/) under Xvfb with real X events and
# reads its result back through the accessibility tree (AT-SPI):
#   caption, window class, icon and client size of the main window; SpeedButton1 opens
#   "Расчет индуктивности" at its designed place, transient for the main window (one
#   task-bar entry); «1000», Tab, «100», Button1 gives the inductance in Button1's
#   caption; an overflow shows the error box as a dialog without minimise or maximise,
#   wide enough for its title; SpeedButton1 hides the dialog and shows it again, Esc
#   and its close box hide it, Ctrl+1 brings it back; SpeedButton10 ends the program
#   with exit code 0.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"
program=${TANKCALC:-$root/build/bin/tankcalc}
[ -x "$program" ] || fail_now "$program is not built"

# Once per language: Russian, then English (LANGUAGE=en), every text the check looks for
# read from that language's text catalogue.
if [ -z "${XVFB_CHECK_LANGUAGE:-}" ]; then
  for language in ru en; do XVFB_CHECK_LANGUAGE=$language "$0" "$@"; done
  exit 0
fi
export WINDOW_NAMES_LANGUAGE=$XVFB_CHECK_LANGUAGE
if [ "$XVFB_CHECK_LANGUAGE" = en ]; then export LANGUAGE=en; else export LANGUAGE=; fi

in_own_session --say "tankcalc under Xvfb ($XVFB_CHECK_LANGUAGE): captions, client size, SpeedButton1, Form2 calculation via AT-SPI, exit" \
  -- "$@"

# shellcheck source=scripts/xvfb/lib.sh
. "$root/scripts/xvfb/lib.sh"
export QT_QPA_PLATFORM=xcb
app=$tankcalc_title
main_caption=$tankcalc_main_caption
dialog_caption=$tankcalc_form2_caption
expected="$(catalogue_text tankcalc.form2.result)253.30296$(catalogue_text tankcalc.form2.result.unit)"
speed_button1_hint="$(catalogue_text tankcalc.form1.speedButton1.hint) (Ctrl+1)"
invitation=$(catalogue_text tankcalc.form2.button1)
exit_caption=$(catalogue_text tankcalc.form1.speedButton10)
prompts=("$(catalogue_text tankcalc.form2.field1.prompt)" "$(catalogue_text tankcalc.form2.field2.prompt)")

log=$(mktemp)
"$program" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$log"' EXIT

main=$(xvfb_wait_window "$main_caption" 15) || xvfb_fail "no window captioned \"$main_caption\""
xvfb_expect_identity "$main" "$main_caption" tankcalc "$tankcalc_desktop_id"
size=$(xvfb_client_size "$main")
[ "$size" = "$tankcalc_main_size" ] || xvfb_fail "main window client size $size"
icons=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ] || xvfb_fail "window icons: $icons"
echo "ok: main window \"$main_caption\", WM_CLASS tankcalc/$tankcalc_desktop_id, client $size, icons 16/32/48"

# Every click goes to the centre of the control as the live widget reports it. Two
# speed buttons read «Индуктивность»: SpeedButton1 is found by its hint, which names
# its key.
click_speed_button1() {
  xvfb_click_control "$app" "$main_caption" "push button" \
    "$speed_button1_hint" ||
    xvfb_fail "no SpeedButton1 in the accessibility tree"
}
click_speed_button1
form2=$(xvfb_wait_window "$dialog_caption" 10) || xvfb_fail "SpeedButton1 did not show Form2"
place=$(xvfb_position "$form2")
[ "$place" = 7,323 ] || xvfb_fail "Form2 placed at $place"
owner=$(xprop -id "$form2" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ -n "$owner" ] && [ $((owner)) -eq $((main)) ] ||
  xvfb_fail "Form2 is transient for '${owner:-nothing}', not the main window $main"
echo "ok: SpeedButton1 showed \"$dialog_caption\" ($(xvfb_client_size "$form2") at $place), transient for the main window"

xdotool windowfocus --sync "$form2"
xdotool type --delay 30 1000
xdotool key Tab
xdotool type --delay 30 100
xvfb_click_control "$app" "$dialog_caption" "push button" "$invitation" ||
  xvfb_fail "no Button1 «$invitation» in the accessibility tree"
/usr/bin/python3 "$root/scripts/xvfb/atspi.py" wait "$app" "$dialog_caption" "push button" \
  "$expected" 10 || xvfb_fail "Button1 does not read \"$expected\""
fields=$(/usr/bin/python3 "$root/scripts/xvfb/atspi.py" texts "$app" "$dialog_caption")
[ "$fields" = "$(printf '%s\t1000\n%s\t100' "${prompts[@]}")" ] ||
  xvfb_fail "the edit boxes read: $fields"
echo "ok: AT-SPI reads Button1 as \"$expected\", the fields as 1000 and 100 under their prompts"

# An overflow shows the error box: a dialog titled with the application title, with no
# minimise or maximise box (Motif function bits 8 and 16, decoration bits 32 and 64).
xdotool windowfocus --sync "$form2"
xdotool key shift+Tab ctrl+a
xdotool type --delay 30 1e39
xdotool key Return
box=$(xvfb_wait_window "$app" 10) || xvfb_fail "no error box after an overflow"
types=$(xprop -id "$box" _NET_WM_WINDOW_TYPE)
case "$types" in *_NET_WM_WINDOW_TYPE_DIALOG*) ;; *) xvfb_fail "the error box is not a dialog: $types" ;; esac
read -r _ functions decorations _ < <(xprop -id "$box" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
[ $((functions & 24)) -eq 0 ] && [ $((decorations & 96)) -eq 0 ] ||
  xvfb_fail "the error box offers minimise or maximise (Motif hints $functions, $decorations)"
box_size=$(xvfb_client_size "$box")
# Its text and icon take 214 pixels; the Russian title needs more, the English one less.
if [ "$XVFB_CHECK_LANGUAGE" = ru ]; then narrowest=215; else narrowest=214; fi
[ "${box_size%x*}" -ge "$narrowest" ] || xvfb_fail "the error box is only $box_size, too narrow for its title"
xdotool windowfocus --sync "$box"
xdotool key Return
deadline=$((SECONDS + 10))
until xvfb_window_gone "$app"; do
  [ "$SECONDS" -le "$deadline" ] || xvfb_fail "Return did not close the error box"
  sleep 0.05
done
echo "ok: «1e39» and Return: the error box is a dialog without minimise or maximise, $box_size; Return closes it"

# Toggling by the button, Esc and the key of SpeedButton1 on the main window.
wait_gone() {
  local deadline=$((SECONDS + 10))
  until xvfb_window_gone "$dialog_caption"; do
    [ "$SECONDS" -le "$deadline" ] || return 1
    sleep 0.05
  done
}
click_speed_button1
wait_gone || xvfb_fail "SpeedButton1 did not hide Form2"
click_speed_button1
form2=$(xvfb_wait_window "$dialog_caption" 10) || xvfb_fail "SpeedButton1 did not show Form2 again"
[ "$(xvfb_position "$form2")" = 7,323 ] || xvfb_fail "Form2 came back at $(xvfb_position "$form2")"
xdotool windowfocus --sync "$form2"
xdotool key Escape
wait_gone || xvfb_fail "Esc did not hide Form2"
xdotool windowfocus --sync "$main"
xdotool key ctrl+1
form2=$(xvfb_wait_window "$dialog_caption" 10) || xvfb_fail "Ctrl+1 did not show Form2"
# Its close box, as a window manager reports it (WM_DELETE_WINDOW), hides it too.
/usr/bin/python3 - "$form2" <<'PY'
import sys
from Xlib import X, display, protocol
dpy = display.Display()
window = dpy.create_resource_object("window", int(sys.argv[1]))
protocols = dpy.intern_atom("WM_PROTOCOLS")
event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                     data=(32, [dpy.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
window.send_event(event)
dpy.flush()
PY
wait_gone || xvfb_fail "the close box did not hide Form2"
kill -0 "$pid" 2>/dev/null || xvfb_fail "closing Form2 ended the program"
xdotool windowfocus --sync "$main"
xdotool key ctrl+1
form2=$(xvfb_wait_window "$dialog_caption" 10) || xvfb_fail "Ctrl+1 did not show Form2"
/usr/bin/python3 "$root/scripts/xvfb/atspi.py" wait "$app" "$dialog_caption" "push button" \
  "$expected" 10 || xvfb_fail "Form2 came back without its result"
echo "ok: SpeedButton1 hides and shows Form2 at its place, Esc and its close box hide it, Ctrl+1 brings it back with its result"

xvfb_click_control "$app" "$main_caption" "push button" "$exit_caption" ||
  xvfb_fail "no SpeedButton10 «$exit_caption» in the accessibility tree"
rc=$(xvfb_wait_exit "$pid" 10) || xvfb_fail "SpeedButton10 did not end the program"
[ "$rc" = 0 ] || { cat "$log" >&2; xvfb_fail "exit code $rc"; }
echo "ok: SpeedButton10 ended the program with exit code 0"
