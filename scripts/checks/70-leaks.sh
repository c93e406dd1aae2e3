#!/usr/bin/env bash
# Memory checks of the window programs. Each Release program of build/ starts under
# valgrind memcheck in a private Xvfb session and is closed the way a window manager
# closes it (WM_DELETE_WINDOW), so that it leaves its event loop and main() returns.
# Any memcheck error or definite leak fails, apart from the library faults listed in
# scripts/leaks/valgrind.supp; a program that is not built fails too.
# (The window tests of build-asan/ run under LeakSanitizer, with the suppressions of
# scripts/leaks/lsan.supp, in test.sh itself.)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${RADIOCALC_BUILD_DIR:-$root/build}
leaks=$root/scripts/leaks
python=/usr/bin/python3  # the one that sees Debian's python3-xlib

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"

# valgrind memcheck over a start and a clean close of each Release program.
for program in tankcalc coresizer; do
  exe=$build/bin/$program
  if [ ! -x "$exe" ]; then
    fail "$exe is not built"
    continue
  fi
  log=$work/$program.valgrind
  set +e
  timeout 300 "$root/scripts/xvfb/session.sh" --no-atspi -- bash -c '
    exe=$1 log=$2 supp=$3 python=$4 closer=$5
    QT_QPA_PLATFORM=xcb valgrind --tool=memcheck --leak-check=full \
      --errors-for-leak-kinds=definite --error-exitcode=1 --num-callers=30 \
      --suppressions="$supp" --gen-suppressions=all --log-file="$log" "$exe" >/dev/null 2>&1 &
    pid=$!
    if ! "$python" "$closer" $pid --timeout 180 --settle 2 >/dev/null; then
      kill $pid 2>/dev/null
      wait $pid
      exit 125
    fi
    wait $pid' _ "$exe" "$log" "$leaks/valgrind.supp" "$python" "$leaks/close-window.py" \
    2>"$work/session.err"
  rc=$?
  set -e
  summary=$(grep -E 'definitely lost:|ERROR SUMMARY:' "$log" 2>/dev/null | sed 's/^==[0-9]*== */   /')
  case $rc in
    0)
      ok "$program under valgrind: started, closed, no error and no definite leak"
      echo "$summary"
      ;;
    125) fail "$program under valgrind: no window appeared"; cat "$log" 2>/dev/null || true ;;
    *)
      fail "$program under valgrind (exit $rc)"
      grep -v dbus-daemon "$work/session.err" | tail -n5 || true
      cat "$log" 2>/dev/null || true
      ;;
  esac
done

checks_done "leaks"
