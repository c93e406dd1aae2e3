#!/usr/bin/env bash
# The web edition as everyone meets it, in each language: axe-core over the three pages
# in every state (every window open, after a calculation, each box) by default and under
# prefers-contrast: more, then Lighthouse (mobile and desktop) from a server that
# compresses and caches as hosts do. Both tools come from npm at exact versions
# (scripts/web/install-npm-tools.sh). Lighthouse's speed figures are printed only.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
[ -f build-web/site/tankcalc.html ] || scripts/build-web.sh build-web
scripts/web/install-npm-tools.sh >/dev/null
/usr/bin/python3 scripts/web/run-browser-tests.py build-web/site check_axe
/usr/bin/python3 scripts/web/lighthouse.py build-web/site --check
