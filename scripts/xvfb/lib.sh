# shellcheck shell=bash
# Helpers for window checks in a session of scripts/xvfb/session.sh. Source it:
#   . scripts/xvfb/lib.sh
# Windows are found by their exact caption; coordinates are relative to a window.
# The programs' titles and main windows' captions and sizes come with it, as the
# names file gives them ($tankcalc_title, $coresizer_main_caption, ...).
# shellcheck source=scripts/window-names.sh
. "$(dirname "${BASH_SOURCE[0]}")/../window-names.sh"

# shellcheck source=scripts/lib/checks.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"

xvfb_fail() { fail_now "$@"; }

# The caption of a window as the window manager reads it (_NET_WM_NAME), or with
# a second argument another text property such as WM_NAME.
xvfb_window_property() {
  local wid=$1 prop=${2:-_NET_WM_NAME}
  xprop -id "$wid" "$prop" 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'
}

# WM_CLASS as "instance" "class", one per line.
xvfb_window_class() {
  xprop -id "$1" WM_CLASS 2>/dev/null | sed -n 's/^[^=]*= //p' | tr ',' '\n' |
    sed 's/^ *"//; s/"$//; s/\\\([0-7]\{3\}\)/\\0\1/g' |
    while IFS= read -r part; do printf '%b\n' "$part"; done
}

# Fails unless WINDOW is captioned exactly CAPTION in WM_NAME too (so nothing was
# appended to it) and its WM_CLASS is INSTANCE, CLASS.
xvfb_expect_identity() {
  local window=$1 caption=$2 instance=$3 class_name=$4 name
  name=$(xvfb_window_property "$window" WM_NAME)
  [ "$name" = "$caption" ] || xvfb_fail "WM_NAME is \"$name\""
  local class
  mapfile -t class < <(xvfb_window_class "$window")
  [ "${class[0]:-}" = "$instance" ] && [ "${class[1]:-}" = "$class_name" ] ||
    xvfb_fail "WM_CLASS is ${class[*]}"
}

# Prints the id of the mapped window captioned exactly TITLE, waiting up to
# TIMEOUT seconds (default 10). Fails when none appears.
xvfb_wait_window() {
  local title=$1 timeout=${2:-10} wid
  local deadline=$((SECONDS + timeout))
  while [ "$SECONDS" -le "$deadline" ]; do
    for wid in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      if [ "$(xvfb_window_property "$wid")" = "$title" ]; then
        echo "$wid"
        return 0
      fi
    done
    sleep 0.05
  done
  return 1
}

# Succeeds while no mapped window is captioned TITLE.
xvfb_window_gone() {
  local wid
  for wid in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(xvfb_window_property "$wid")" = "$1" ] && return 1
  done
  return 0
}

# The client size of a window as WIDTHxHEIGHT.
xvfb_client_size() {
  xwininfo -id "$1" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w "x" h}'
}

# The position of a window on the screen as LEFT,TOP.
xvfb_position() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
    END {print x "," y}'
}

# A real left click at X,Y of the window.
xvfb_click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# A real left click at the centre of a control as the live widget reports its
# place through AT-SPI: the one showing object with ROLE whose name or hint is
# NAME in the window captioned TITLE of application APP. Fails when there is none.
xvfb_click_control() {
  local app=$1 title=$2 role=$3 name=$4 point
  point=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" point "$app" "$title" \
    "$role" "$name" 10) || return 1
  # shellcheck disable=SC2086
  xdotool mousemove $point click 1
}

# The place where a window of WxH lies centred on the screen, as LEFT,TOP.
xvfb_centred_position() {
  local size=$1 screen
  screen=$(xwininfo -root | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w "x" h}')
  echo "$(((${screen%x*} - ${size%x*}) / 2)),$(((${screen#*x} - ${size#*x}) / 2))"
}

# Saves a picture of the window.
xvfb_screenshot() {
  import -window "$1" "$2"
}

# Waits up to TIMEOUT seconds (default 10) for process PID to end and prints its
# exit code; fails when it is still running.
xvfb_wait_exit() {
  local pid=$1 timeout=${2:-10}
  local deadline=$((SECONDS + timeout))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -le "$deadline" ] || return 1
    sleep 0.05
  done
  local rc=0
  wait "$pid" || rc=$?
  echo "$rc"
}
