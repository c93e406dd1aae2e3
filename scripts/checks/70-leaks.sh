#!/usr/bin/env bash
# Memory checks of the window programs.
#   1. The window tests (ctest label "ui") of the sanitizer build build-asan/ drive the programs'
#      worked examples through their widgets under the offscreen platform. They run here with
#      LeakSanitizer on and the suppressions of scripts/leaks/lsan.supp.
#   2. Each Release program of build/ starts under valgrind memcheck in a private Xvfb session and
#      is closed the way a window manager closes it (WM_DELETE_WINDOW), so that it leaves its event
#      loop and main() returns. Any memcheck error or definite leak fails, apart from the
#      library faults listed in scripts/leaks/valgrind.supp.
# Programs or tests not built yet are skipped, with a notice.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${RADIOCALC_BUILD_DIR:-$root/build}
asan_build=${RADIOCALC_ASAN_BUILD_DIR:-$root/build-asan}
leaks=$root/scripts/leaks
python=/usr/bin/python3  # the one that sees Debian's python3-xlib

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# 1. LeakSanitizer over the window tests.
if [ -f "$asan_build/CTestTestfile.cmake" ]; then
  mapfile -t ui_tests < <(cd "$asan_build" && ctest -N -L ui | sed -n 's/^ *Test *#[0-9]*: //p')
  if [ ${#ui_tests[@]} -eq 0 ]; then
    echo "skipped: $asan_build has no window tests (label ui) yet"
  else
    echo "LeakSanitizer over ${#ui_tests[@]} window tests: ${ui_tests[*]}"
    if (cd "$asan_build" &&
      QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1" \
        LSAN_OPTIONS="suppressions=$leaks/lsan.supp:print_suppressions=0" \
        ctest --output-on-failure --parallel 1 -L ui >"$work/ctest.log" 2>&1); then
      ok "window tests pass with LeakSanitizer on"
    else
      cat "$work/ctest.log"
      fail "window tests under LeakSanitizer"
    fi
  fi
else
  echo "skipped: no sanitizer build in $asan_build (./test.sh makes it)"
fi

# 2. valgrind memcheck over a start and a clean close of each Release program.
for program in tankcalc coresizer; do
  exe=$build/bin/$program
  if [ ! -x "$exe" ]; then
    echo "skipped: $exe is not built yet"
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

if [ "$failures" -ne 0 ]; then
  echo "leaks: $failures failure(s)"
  exit 1
fi
echo "leaks: all checks passed"
