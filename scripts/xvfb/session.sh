#!/usr/bin/env bash
# Runs one command inside a private desktop session made for window tests:
#   - a fresh Xvfb server on a free display, without a window manager, or with --wayland a
#     headless weston compositor instead (private XDG_RUNTIME_DIR, a socket name of its own, a
#     keyboard seat from scripts/wayland/keyboard-seat.c so that windows get activated);
#   - a private D-Bus session bus (dbus-run-session);
#   - the AT-SPI accessibility bus and its registry, up before the command starts.
#
#   scripts/xvfb/session.sh [--screen WxHxD] [--no-atspi] [--wayland] -- COMMAND [ARGS...]
#
# The command sees DISPLAY (or, with --wayland, WAYLAND_DISPLAY and XDG_RUNTIME_DIR, no DISPLAY,
# and QT_QPA_PLATFORM=wayland) and DBUS_SESSION_BUS_ADDRESS of the session, and
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 so that Qt programs publish their widgets. With --wayland
# the compositor's log is in $XDG_RUNTIME_DIR/weston.log.
# The exit code is the command's. Everything the session started is stopped
# afterwards, by process id.
set -euo pipefail

screen=1024x768x24
atspi=1
wayland=0
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --no-atspi) atspi=0; shift ;;
    --wayland) wayland=1; shift ;;
    --inner) shift; break ;;
    --) shift; break ;;
    *) echo "session.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

# Second stage, run by dbus-run-session: start the accessibility services, then the command.
if [ "${XVFB_SESSION_STAGE:-}" = inner ]; then
  unset XVFB_SESSION_STAGE
  pids=()
  stop_services() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  }
  trap stop_services EXIT
  has_owner() {  # has_owner BUS-OPTION NAME: is NAME owned on that bus?
    dbus-send "$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q true
  }
  if [ "$atspi" = 1 ]; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    pids+=($!)
    # Wait for the name itself: asking the bus for its address before would
    # start a second launcher through D-Bus activation.
    for _ in $(seq 100); do
      has_owner --session org.a11y.Bus && break
      sleep 0.05
    done
    /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
    pids+=($!)
    # The registry is ready once it answers on the accessibility bus.
    a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
    for _ in $(seq 100); do
      has_owner --bus="$a11y" org.a11y.atspi.Registry && break
      sleep 0.05
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  fi
  set +e
  "$@"
  rc=$?
  set -e
  exit "$rc"
fi

opts=()
[ "$atspi" = 1 ] || opts+=(--no-atspi)
run_inner() {  # the second stage, on a private D-Bus session bus
  local rc
  set +e
  # dbus-daemon warns on every start that it may not raise its file limit; that
  # line is noise here, everything else on standard error passes.
  XVFB_SESSION_STAGE=inner dbus-run-session -- "$0" "${opts[@]}" --inner "$@" \
    2> >(grep -v --line-buffered 'Failed to set fd limit' >&2)
  rc=$?
  set -e
  exit "$rc"
}

# First stage, Wayland: a headless weston with a keyboard seat, alone in a private runtime
# directory, on a socket name no other session uses.
if [ "$wayland" = 1 ]; then
  here=$(cd "$(dirname "$0")" && pwd)
  runtime=$(mktemp -d /tmp/radiocalc-wayland.XXXXXX)
  chmod 700 "$runtime"
  weston_pid=
  cleanup() {
    if [ -n "$weston_pid" ]; then
      kill "$weston_pid" 2>/dev/null || true
      wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
  }
  trap cleanup EXIT
  # The module is built against the libweston of the weston that runs it: its pkg-config name
  # carries weston's major version (libweston-10 on Debian 12, libweston-14 on Debian 13).
  major=$(weston --version 2>/dev/null | sed -n 's/^weston \([0-9]*\)\..*/\1/p')
  libweston=libweston-${major:-unknown}
  if ! pkg-config --exists "$libweston"; then
    echo "session.sh: no $libweston for weston ${major:-(not found)} in pkg-config;" \
      "installed: $(pkg-config --list-package-names 2>/dev/null | grep -E '^libweston-[0-9]+$' |
        tr '\n' ' ')" >&2
    exit 1
  fi
  # shellcheck disable=SC2046 # pkg-config prints several words
  cc -shared -fPIC -O1 -Wall -Wextra -o "$runtime/keyboard-seat.so" \
    "$here/../wayland/keyboard-seat.c" $(pkg-config --cflags "$libweston") || {
    echo "session.sh: cannot build the keyboard seat module against $libweston" >&2
    exit 1
  }
  socket=radiocalc-$$-$RANDOM
  IFS=x read -r width height _ <<<"$screen"
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --no-config \
    --socket="$socket" --width="$width" --height="$height" --idle-time=0 \
    --modules="$runtime/keyboard-seat.so" --log="$runtime/weston.log" >/dev/null 2>&1 &
  weston_pid=$!
  for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null; then
      echo "session.sh: weston did not start:" >&2
      tail -n 5 "$runtime/weston.log" >&2
      exit 1
    fi
    sleep 0.05
  done
  [ -S "$runtime/$socket" ] || { echo "session.sh: weston made no socket" >&2; exit 1; }
  export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
  unset DISPLAY DBUS_SESSION_BUS_ADDRESS
  run_inner "$@"
fi

# First stage, X11: the X server.
fdfile=$(mktemp)
exec 9<>"$fdfile"
Xvfb -displayfd 9 -screen 0 "$screen" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -f "$fdfile"
}
trap cleanup EXIT
display=
for _ in $(seq 200); do
  display=$(tr -dc '0-9' <"$fdfile")
  [ -n "$display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "session.sh: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.05
done
exec 9>&-
if [ -z "$display" ]; then
  echo "session.sh: Xvfb gave no display number" >&2
  exit 1
fi
export DISPLAY=":$display"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

run_inner "$@"
