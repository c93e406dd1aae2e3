#!/usr/bin/env bash
# Coil accuracy: recomputes, from tankcalc-replay's results, how far the coil relation is from
# the current sheet and from round wire, and fails unless the table in README.md is the one
# computed now. The chart is drawn into a temporary folder (pictures are not compared byte for
# byte); it only has to come out as a PNG. The reference's own check against published values
# runs first and fails the script when it is off.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${RADIOCALC_BUILD_DIR:-$root/build}
python=/usr/bin/python3  # the one that sees Debian's python3-scipy and python3-matplotlib
replay=$build/bin/tankcalc-replay
# shellcheck source=scripts/lib/checks.sh
. "$root/scripts/lib/checks.sh"

if [ ! -x "$replay" ]; then
  fail_now "$replay is not built; build it first:
  scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_TESTS=OFF"
fi
if ! "$python" -c 'import scipy.special, matplotlib' 2>/dev/null; then
  fail_now "$python cannot import scipy and matplotlib; run scripts/install-deps.sh test"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$python" "$root/scripts/coil-accuracy/coil_accuracy.py" --replay "$replay" \
  --chart "$work/coil-accuracy.png" --readme "$root/README.md" --check

kind=$(file -b "$work/coil-accuracy.png")
case "$kind" in
  "PNG image data"*) ok "chart drawn ($kind)" ;;
  *) fail_now "the chart is not a PNG: $kind" ;;
esac
grep -q '(docs/coil-accuracy.png)' "$root/README.md" ||
  fail_now "README.md does not show docs/coil-accuracy.png"
[ -f "$root/docs/coil-accuracy.png" ] ||
  fail_now "docs/coil-accuracy.png is missing"
echo "coil accuracy: all checks passed"
