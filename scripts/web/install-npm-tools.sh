#!/usr/bin/env bash
# Installs the pages' measuring tools (axe-core, Lighthouse) at the exact versions of
# scripts/web/tools/package.json into build-web-tools/ (ignored by git), once:
#   scripts/web/install-npm-tools.sh      prints the folder that holds node_modules/
# No lock file is written: npm's lock would name the registry's addresses.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tools=$root/build-web-tools
mkdir -p "$tools"
# Debian's nodejs comes without npm (package npm); a node that brings its own has it.
if ! command -v npm >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm >&2
fi
if ! cmp -s "$root/scripts/web/tools/package.json" "$tools/package.json" ||
  [ ! -f "$tools/node_modules/axe-core/axe.min.js" ] ||
  [ ! -f "$tools/node_modules/lighthouse/cli/index.js" ]; then
  cp "$root/scripts/web/tools/package.json" "$tools/package.json"
  (cd "$tools" && npm install --no-package-lock --no-audit --no-fund --loglevel=error >&2)
fi
echo "$tools"
