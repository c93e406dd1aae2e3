#!/usr/bin/env bash
# Runs one command inside a private desktop session made for window tests:
#   - a fresh Xvfb server on a free display, without a window manager;
#   - a private D-Bus session bus (dbus-run-session);
#   - the AT-SPI accessibility bus and its registry, up before the command starts.
#
#   scripts/xvfb/session.sh [--screen WxHxD] [--no-atspi] -- COMMAND [ARGS...]
#
# The command sees DISPLAY and DBUS_SESSION_BUS_ADDRESS of the session, and
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 so that Qt programs publish their widgets.
# The exit code is the command's. Everything the session started is stopped
# afterwards, by process id.
set -euo pipefail

screen=1024x768x24
atspi=1
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --no-atspi) atspi=0; shift ;;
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

# First stage: the X server.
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

opts=()
[ "$atspi" = 1 ] || opts+=(--no-atspi)
set +e
# dbus-daemon warns on every start that it may not raise its file limit; that
# line is noise here, everything else on standard error passes.
XVFB_SESSION_STAGE=inner dbus-run-session -- "$0" "${opts[@]}" --inner "$@" \
  2> >(grep -v --line-buffered 'Failed to set fd limit' >&2)
rc=$?
set -e
exit "$rc"
