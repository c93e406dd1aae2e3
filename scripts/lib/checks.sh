# shellcheck shell=bash
# What the check scripts share. Source it:  . "$root/scripts/lib/checks.sh"
#   ok TEXT           reports a check that passed
#   fail TEXT         reports one that failed and goes on with the next; checks_done NAME then
#                     ends the script: "NAME: all checks passed", or "NAME: N failure(s)" and exit 1
#   fail_now TEXT     reports a failure on standard error and ends the script (exit 1), for when
#                     nothing after it can be checked
#   in_own_session [--say LINE] [SESSION-OPTIONS...] -- "$@"
#                     runs the calling script again, with its arguments, inside a private desktop
#                     session of scripts/xvfb/session.sh (Xvfb or weston, D-Bus, AT-SPI), unless
#                     it already runs in the one made for it; LINE is printed before the session
#                     starts

checks_lib_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
checks_failures=0

ok() { echo "ok: $*"; }

fail() {
  echo "FAIL: $*"
  checks_failures=$((checks_failures + 1))
}

fail_now() {
  echo "FAIL: $*" >&2
  exit 1
}

checks_done() {
  if [ "$checks_failures" -ne 0 ]; then
    echo "$1: $checks_failures failure(s)"
    exit 1
  fi
  echo "$1: all checks passed"
}

in_own_session() {
  local options=() say=
  if [ "${1:-}" = --say ]; then
    say=$2
    shift 2
  fi
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    options+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  # The session made for this script is marked with its name, so that a script it starts can
  # still ask for a session of its own.
  [ "${CHECKS_SESSION_OF:-}" = "$0" ] && return 0
  [ -z "$say" ] || echo "$say"
  CHECKS_SESSION_OF=$0 exec "$checks_lib_root/scripts/xvfb/session.sh" "${options[@]}" -- "$0" "$@"
}
