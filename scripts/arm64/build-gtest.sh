#!/usr/bin/env bash
# Builds GoogleTest for aarch64 from Debian's sources (/usr/src/googletest) and
# installs it into the prefix given as $1, where find_package(GTest) finds it.
set -euo pipefail
prefix=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
  exit 0
fi
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S /usr/src/googletest -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON >/dev/null
cmake --build "$build" >/dev/null
cmake --install "$build" >/dev/null
