#!/usr/bin/env bash
# Both window programs (Release build in build/) as Wayland clients of a headless weston, with
# no X display at all (scripts/xvfb/session.sh --wayland), driven through AT-SPI actions:
#   - each program's window is an xdg toplevel with its caption as title and its desktop entry's
#     id as app id (read from the client's own protocol log, WAYLAND_DEBUG=1);
#   - tankcalc: SpeedButton1 shows "Расчет индуктивности" as a toplevel of its own, whose parent
#     is the main window's (so the compositor keeps one task-bar entry); «1000» and «100» and
#     Button1 give the inductance in Button1's caption; SpeedButton10 ends the program;
#   - coresizer: «12» and «2» and leaving Edit2 give Edit18 «30» and Edit11 «6.85»; «3» and «4»
#     and leaving Edit10 give Edit12 «12» and Edit13 «ПОДХОДЯЩИЙ»; BitBtn2 fills the primary and
#     the secondary fields; BitBtn4 ends the program;
#   - each exits with code 0.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${RADIOCALC_BUILD_DIR:-$root/build}

# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"
# Once per language: Russian, then English (LANGUAGE=en), every text the check looks for
# read from that language's text catalogue.
if [ -z "${WAYLAND_CHECK_LANGUAGE:-}" ]; then
  for language in ru en; do WAYLAND_CHECK_LANGUAGE=$language "$0" "$@"; done
  exit 0
fi
export WINDOW_NAMES_LANGUAGE=$WAYLAND_CHECK_LANGUAGE
if [ "$WAYLAND_CHECK_LANGUAGE" = en ]; then export LANGUAGE=en; else export LANGUAGE=; fi

in_own_session --say "both programs as Wayland clients of a headless weston, driven through AT-SPI ($WAYLAND_CHECK_LANGUAGE)" \
  --wayland --screen 1024x768x24 -- "$@"

atspi() { /usr/bin/python3 "$root/scripts/xvfb/atspi.py" "$@"; }
# shellcheck source=scripts/window-names.sh
. "$root/scripts/window-names.sh"
[ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] && [ "$QT_QPA_PLATFORM" = wayland ] ||
  fail_now "the session is not a Wayland-only one"
unset LC_ALL LC_NUMERIC
export LANG=C.UTF-8

work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

start() {  # start PROGRAM: runs it with its protocol log in $work/PROGRAM.log
  [ -x "$build/bin/$1" ] || fail_now "$build/bin/$1 is not built"
  WAYLAND_DEBUG=1 "$build/bin/$1" >"$work/$1.out" 2>"$work/$1.log" &
  pid=$!
}

toplevel_of() {  # toplevel_of PROGRAM TITLE: the protocol object of the toplevel titled TITLE
  grep -F ".set_title(\"$2\")" "$work/$1.log" | grep -o 'xdg_toplevel@[0-9]*' | tail -n1
}

expect_toplevel() {  # expect_toplevel PROGRAM TITLE: the client made an xdg toplevel titled TITLE
  local deadline=$((SECONDS + 15))
  until grep -qF "xdg_toplevel@" "$work/$1.log" && grep -qF ".set_title(\"$2\")" "$work/$1.log"; do
    [ "$SECONDS" -le "$deadline" ] || fail_now "$1 made no xdg toplevel titled \"$2\""
    kill -0 "$pid" 2>/dev/null || { tail -n 5 "$work/$1.log" >&2; fail_now "$1 ended early"; }
    sleep 0.1
  done
}

expect_exit_0() {  # expect_exit_0 PROGRAM
  local rc=0 deadline=$((SECONDS + 10))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -le "$deadline" ] || fail_now "$1 did not end"
    sleep 0.1
  done
  wait "$pid" || rc=$?
  pid=
  [ "$rc" -eq 0 ] || { grep -v '^\[' "$work/$1.log" | tail -n 5 >&2; fail_now "$1 exit code $rc"; }
  ok "$1 ended with exit code 0"
}

# --- tankcalc ---------------------------------------------------------------------------------
app=$tankcalc_title
main=$tankcalc_main_caption
form2=$tankcalc_form2_caption
expected="$(catalogue_text tankcalc.form2.result)253.30296$(catalogue_text tankcalc.form2.result.unit)"
start tankcalc
expect_toplevel tankcalc "$main"
grep -qF ".set_app_id(\"$tankcalc_desktop_id\")" "$work/tankcalc.log" ||
  fail_now "tankcalc's app id is not $tankcalc_desktop_id"
atspi wait "$app" "$main" "push button" "$(catalogue_text tankcalc.form1.speedButton10)" 15 || fail_now "AT-SPI sees no main window"
ok "tankcalc: xdg toplevel \"$main\", app id $tankcalc_desktop_id, seen through AT-SPI"

atspi press "$app" "$main" "push button" "$(catalogue_text tankcalc.form1.speedButton1)" || fail_now "SpeedButton1 cannot be pressed"
expect_toplevel tankcalc "$form2"
parent=$(grep -F "$(toplevel_of tankcalc "$form2").set_parent(" "$work/tankcalc.log" |
  grep -o 'set_parent(xdg_toplevel@[0-9]*)' | tail -n1)
[ "$parent" = "set_parent($(toplevel_of tankcalc "$main"))" ] ||
  fail_now "\"$form2\" is not a child toplevel of the main window (${parent:-no set_parent})"
atspi settext "$app" "$form2" "$(catalogue_text tankcalc.form2.field1.prompt)" 1000 || fail_now "Edit1 takes no text"
atspi settext "$app" "$form2" "$(catalogue_text tankcalc.form2.field2.prompt)" 100 || fail_now "Edit2 takes no text"
atspi press "$app" "$form2" "push button" || fail_now "Button1 cannot be pressed"
atspi wait "$app" "$form2" "push button" "$expected" 10 || fail_now "Button1 does not read \"$expected\""
ok "tankcalc: SpeedButton1 showed \"$form2\", a child toplevel of the main window; 1000, 100, Button1 gave \"$expected\""

atspi press "$app" "$main" "push button" "$(catalogue_text tankcalc.form1.speedButton10)" || fail_now "SpeedButton10 cannot be pressed"
expect_exit_0 tankcalc

# --- coresizer --------------------------------------------------------------------------------
app=$coresizer_title
form1=$coresizer_main_caption
start coresizer
expect_toplevel coresizer "$form1"
grep -qF ".set_app_id(\"$coresizer_desktop_id\")" "$work/coresizer.log" ||
  fail_now "coresizer's app id is not $coresizer_desktop_id"
atspi wait "$app" "$form1" "text" "U 2.1" 15 || fail_now "AT-SPI sees no Form1"
ok "coresizer: xdg toplevel \"$form1\", app id $coresizer_desktop_id, seen through AT-SPI"

field() { atspi text "$app" "$form1" "$1" "$2" 10 || fail_now "field \"$1\" does not read \"$2\""; }
enter() {  # enter FIELD TEXT: the focus into FIELD, then TEXT into it
  atspi focus "$app" "$form1" "$1" || fail_now "field \"$1\" takes no focus"
  atspi settext "$app" "$form1" "$1" "$2" || fail_now "field \"$1\" takes no text"
}
enter "U 2.1" 12
enter "I 2.1" 2
enter a 3  # leaves Edit2
field "$(catalogue_text coresizer.form1.label23)" 30
field "$(catalogue_text coresizer.form1.edit11.name)" 6.85
enter b 4
atspi focus "$app" "$form1" "U 2.1" || fail_now "Edit1 takes no focus"  # leaves Edit10
suitable=$(catalogue_text coresizer.verdict.suitable)
field "$(catalogue_text coresizer.form1.edit12.name)" 12  # Edit12
field "$(catalogue_text coresizer.form1.edit13.name)" "$suitable"  # Edit13
ok "coresizer: 12 V, 2 A, leaving Edit2 gave 30 and 6.85; 3 x 4, leaving Edit10 gave 12, $suitable"
atspi press "$app" "$form1" "push button" "$(catalogue_text coresizer.form1.bitBtn2)" || fail_now "BitBtn2 cannot be pressed"
field "W 1" 825
field W2.1 52
field D2.1 0.9899
ok "coresizer: BitBtn2 gave W 1 825, W 2.1 52, D 2.1 0.9899"
atspi press "$app" "$form1" "push button" "$(catalogue_text coresizer.form1.bitBtn4)" || fail_now "BitBtn4 cannot be pressed"
expect_exit_0 coresizer
