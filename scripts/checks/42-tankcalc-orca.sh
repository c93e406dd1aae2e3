#!/usr/bin/env bash
# Runs the real tankcalc (Release build in build/) with the Orca screen reader under
# Xvfb and reads what Orca says from its debug log (every utterance is logged as
# "SPEECH OUTPUT"), working the program from the keyboard only:
#   Ctrl+1 on the main window opens "Расчет индуктивности", and Orca names its field
#   by the prompt; «1000», Tab, «100», Return gives the inductance while the focus stays
#   in the field, and Orca speaks it; Shift+Tab, «2000», Tab to Button1 and Space gives
#   the next result, and Orca speaks that too.
# It runs once per language: Russian, then English (LANGUAGE=en), the captions, the
# prompt and the result's words read from that language's text catalogue.
# Orca runs without a speech server: speech-dispatcher is not started (its autospawn
# command is /bin/false), so nothing is sounded, while Orca still logs each utterance.
# Every wait is bounded; Orca, the program and the session are stopped afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"
program=${TANKCALC:-$root/build/bin/tankcalc}
[ -x "$program" ] || fail_now "$program is not built"
command -v orca >/dev/null || fail_now "orca is not installed (package orca)"

if [ -z "${ORCA_CHECK_LANGUAGE:-}" ]; then
  for language in ru en; do ORCA_CHECK_LANGUAGE=$language "$0" "$@"; done
  exit 0
fi
export WINDOW_NAMES_LANGUAGE=$ORCA_CHECK_LANGUAGE
if [ "$ORCA_CHECK_LANGUAGE" = en ]; then export LANGUAGE=en; else export LANGUAGE=; fi

in_own_session --say "tankcalc with Orca under Xvfb ($ORCA_CHECK_LANGUAGE): the prompts and both results are spoken" -- "$@"

# shellcheck source=scripts/xvfb/lib.sh
. "$root/scripts/xvfb/lib.sh"
export QT_QPA_PLATFORM=xcb
main_caption=$tankcalc_main_caption
dialog_caption=$tankcalc_form2_caption
# The numbers are the same in every language; the words are the catalogue's.
result_words=$(catalogue_text tankcalc.form2.result)
result_unit=$(catalogue_text tankcalc.form2.result.unit)
first="${result_words}253.30296$result_unit"
second="${result_words}63.32574$result_unit"
prompt=$(catalogue_text tankcalc.form2.field1.prompt)

work=$(mktemp -d)
orca_pid=
script_pid=
pid=
stop() {
  local p
  for p in $pid $orca_pid; do kill "$p" 2>/dev/null || true; done
  for p in $pid $orca_pid $script_pid; do
    for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$p" 2>/dev/null || true
  done
  [ -n "${KEEP_ORCA_LOG:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap stop EXIT
log=$work/orca.log

# Orca's preferences, caches and runtime files stay in the throw-away directory. Orca
# writes its debug log line by line only to a terminal, so it runs under script(1),
# which passes each line on to the log file at once.
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/run"
chmod 700 "$work/run"
env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run" \
  SPEECHD_CMD=/bin/false SPEECHD_ADDRESS="unix_socket:$work/run/no-speech-server" \
  ORCA_PREFS="$work/prefs" ORCA_PID_FILE="$work/orca.pid" \
  script -qfec 'echo $$ >"$ORCA_PID_FILE"; exec orca -d braille -u "$ORCA_PREFS" --debug-file=/dev/tty' \
  "$log" </dev/null >/dev/null 2>&1 &
script_pid=$!
for _ in $(seq 100); do [ -s "$work/orca.pid" ] && break; sleep 0.05; done
orca_pid=$(cat "$work/orca.pid" 2>/dev/null) || xvfb_fail "Orca did not start"

# spoken TEXT [TIMEOUT]: waits until Orca has said an utterance that contains TEXT.
spoken() {
  local deadline=$((SECONDS + ${2:-15}))
  while [ "$SECONDS" -le "$deadline" ]; do
    grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | grep -aqF -- "$1" && return 0
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
  done
  return 1
}
said() {  # the last utterances, one a line
  sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p" "$log" 2>/dev/null | tail -n "${1:-12}"
}
fail_with_speech() {
  echo "Orca said, last:" >&2
  said >&2
  xvfb_fail "$*"
}

spoken "Screen reader on." 30 || fail_with_speech "Orca did not start"
echo "ok: Orca is running and logs its speech"

"$program" >"$work/tankcalc.log" 2>&1 &
pid=$!
main=$(xvfb_wait_window "$main_caption" 15) || xvfb_fail "no window captioned \"$main_caption\""
xdotool windowfocus --sync "$main"
spoken "$main_caption" 15 || fail_with_speech "Orca did not announce the main window"
xdotool key ctrl+1
form2=$(xvfb_wait_window "$dialog_caption" 10) || xvfb_fail "Ctrl+1 did not show Form2"
xdotool windowfocus --sync "$form2"
spoken "$prompt text" 15 ||
  fail_with_speech "Orca did not name Edit1 by its prompt"
echo "ok: Ctrl+1 opened \"$dialog_caption\"; Orca names Edit1 «$prompt text»"

xdotool type --delay 40 1000
xdotool key Tab
xdotool type --delay 40 100
xdotool key Return
spoken "$first" 15 || fail_with_speech "Orca did not speak the result \"$first\" after Return"
echo "ok: Return in Edit2: Orca says \"$(said 40 | grep -aF -- "$first" | tail -n 1)\""

xdotool key shift+Tab
xdotool type --delay 40 2000
xdotool key Tab Tab
spoken "$first push button" 15 || fail_with_speech "Orca did not announce Button1 with its caption"
xdotool key space
spoken "$second" 15 || fail_with_speech "Orca did not speak the result \"$second\" after Space"
echo "ok: Space on Button1: Orca says \"$(said 40 | grep -aF -- "$second" | tail -n 1)\""
