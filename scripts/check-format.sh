#!/usr/bin/env bash
# Fails when a C++ source of the tree is not laid out as .clang-format says, by the one pinned
# clang-format (scripts/format/package.json: 19.1.7 on every release, since Debian 12's 14 and
# Debian 13's 19 lay out some lines differently). Fix with:
#   git ls-files -z '*.cpp' '*.h' | xargs -0 "$(scripts/format/install-clang-format.sh)" -i
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=$(scripts/format/install-clang-format.sh)
git ls-files -z '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run --Werror
echo "format: every C++ source as .clang-format lays it out ($("$clang_format" --version | sed 's/ (.*//'))"
