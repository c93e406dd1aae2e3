#!/usr/bin/env bash
# The web edition: builds it with emscripten (build-web/), runs the replay twins
# compiled to WebAssembly under node against the native twins, then drives both
# pages in headless Chromium and in WebKit (Selenium), then in headless Firefox
# (puppeteer), each from a static server on a free port.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
scripts/build-web.sh build-web
if [ ! -x build/bin/tankcalc-replay ] || [ ! -x build/bin/coresizer-replay ]; then
  scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DCALC_BUILD_TESTS=OFF
fi
bash scripts/web/compare-twins.sh build/bin build-web/bin
# Debian's python3: the one that has Debian's Selenium. The native twins are the reference for
# texts pasted into the pages. The page tests run in Chromium once per language and in WebKit
# (Safari's engine: WebKitGTK's MiniBrowser under WebKitWebDriver, on a virtual X display;
# the tests that need Chromium's DevTools protocol skip there), the three runs side by side,
# each with its own browsers and server; their outputs are shown one after the other.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
tests=(env NATIVE_TWINS="$root/build/bin" /usr/bin/python3 scripts/web/run-browser-tests.py)
declare -A runs
"${tests[@]}" --language ru build-web/site >"$logs/chromium-ru" 2>&1 &
runs[chromium-ru]=$!
"${tests[@]}" --language en build-web/site >"$logs/chromium-en" 2>&1 &
runs[chromium-en]=$!
xvfb-run -a -s "-screen 0 1400x1000x24" "${tests[@]}" --webkit build-web/site >"$logs/webkit" 2>&1 &
runs[webkit]=$!
failed=()
for run in chromium-ru chromium-en webkit; do
  wait "${runs[$run]}" || failed+=("$run")
done
for run in chromium-ru chromium-en webkit; do
  echo "== page tests: $run"
  cat "$logs/$run"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "page tests failed: ${failed[*]}" >&2
  exit 1
fi
# And in Firefox (Debian's firefox-esr, headless) over WebDriver BiDi with the pinned
# puppeteer-core: the worked examples typed, the layout at many window sizes, the
# phone layout's figures and a tap in both languages.
tools=$(scripts/web/install-npm-tools.sh)
node scripts/web/firefox/run.mjs build-web/site "$tools"
