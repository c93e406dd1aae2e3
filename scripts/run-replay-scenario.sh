#!/usr/bin/env bash
# Pipes a scenario through a replay twin and compares its standard output letter
# for letter with the expected file, and its exit code with the expected one.
#   run-replay-scenario.sh SCENARIO EXPECTED EXIT_CODE COMMAND...
# COMMAND is the twin, after an emulator when the tests run under one.
set -u
scenario=$1 expected=$2 code=$3
shift 3
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$@" <"$scenario" >"$actual"
rc=$?
if [ "$rc" -ne "$code" ]; then
  echo "exit code $rc, expected $code" >&2
  exit 1
fi
diff -u "$expected" "$actual"
