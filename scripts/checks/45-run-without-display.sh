#!/usr/bin/env bash
# ./run.sh outside a desktop session: with neither DISPLAY nor WAYLAND_DISPLAY set it must say so
# in one line on standard error and exit 1, before it installs or builds anything (so no Qt abort,
# no core dump), also when QT_QPA_PLATFORM asks for xcb or wayland.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"

for program in tankcalc coresizer; do
  for platform in "" xcb wayland; do
    what="./run.sh $program${platform:+ (QT_QPA_PLATFORM=$platform)}"
    rc=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM=$platform} \
      "$root/run.sh" "$program" </dev/null >"$work/out" 2>"$work/err" || rc=$?
    lines=$(wc -l <"$work/err")
    if [ "$rc" -ne 1 ]; then
      fail "$what without a display: exit code $rc, expected 1"
    elif [ -s "$work/out" ] || [ "$lines" -ne 1 ]; then
      fail "$what without a display: expected one line on standard error only, got:"
      cat "$work/out" "$work/err"
    elif ! grep -q "^$program: .*DISPLAY.*WAYLAND_DISPLAY" "$work/err"; then
      fail "$what without a display says: $(cat "$work/err")"
    else
      ok "$what without a display: \"$(cat "$work/err")\", exit 1"
    fi
  done
done

checks_done "run.sh without a display"
