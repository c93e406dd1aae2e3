#!/usr/bin/env bash
# Fails when a shell script or a Python tool of the tree has a fault that shellcheck (warnings and
# errors) or pyflakes finds: the scripts of scripts/, packaging/ and debian/ (its helper and its
# autopkgtests), run.sh, test.sh and the picture tools of assets/tools.
set -euo pipefail
cd "$(dirname "$0")/.."
files() { git ls-files -z --cached --others --exclude-standard -- "$@"; }
files 'scripts/*.sh' 'packaging/*.sh' run.sh test.sh debian/dlopen-depends 'debian/tests/*' \
  ':!debian/tests/control' | xargs -0 shellcheck -x -S warning
files 'scripts/*.py' 'assets/tools/*.py' | xargs -0 pyflakes3
echo "scripts: shellcheck and pyflakes find nothing"
