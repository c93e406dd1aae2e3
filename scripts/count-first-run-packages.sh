#!/usr/bin/env bash
# What a first run installs on a fresh Debian release. In a minimal root of SUITE made with
# debootstrap (from this machine's apt sources), counts for each command the packages that
# `apt-get install --no-install-recommends` of what the command asks scripts/install-deps.sh for
# would add, and apt's download size ("Need to get"); then installs the desktop packages for real
# in a copy of the root and runs ./run.sh tankcalc there (offscreen, stopped after a few seconds),
# which shows that they are enough to build and start the program:
#   scripts/count-first-run-packages.sh [--suite SUITE] [--before REV] [ROOT-DIR]
# SUITE is bookworm (Debian 12, the default) or trixie (Debian 13). --before REV counts REV's
# package list too (a list without purposes is installed whole by every command). ROOT-DIR is
# kept and reused. Needs root; downloads about 200 MB. Not part of ./test.sh.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/lib/fresh-root.sh"
before=
suite=bookworm
if [ "${1:-}" = --suite ]; then suite=$2; shift 2; fi
if [ "${1:-}" = --before ]; then before=$2; shift 2; fi
root=$(realpath -m "${1:-$(mktemp -d /tmp/radiocalc-root.XXXXXX)}")
run_root=$root.desktop

# The purposes each command installs (run.sh and test.sh name the same ones).
commands=("./run.sh tankcalc|desktop" "./run.sh web|web" "./test.sh|desktop web package test")

packages_of() {  # packages_of SCRIPTS-DIR PURPOSE...: the packages, one a line
  local dir=$1
  shift
  if grep -q '^\[' "$dir/debian-packages.txt"; then
    # The choices between packages are the root's release's, so they are made inside it.
    rm -rf "$root/tmp/package-list"
    mkdir -p "$root/tmp/package-list"
    cp "$dir/install-deps.sh" "$dir/debian-packages.txt" "$root/tmp/package-list/"
    in_root "$root" bash /tmp/package-list/install-deps.sh --list "$@"
  else
    grep -v -E '^\s*(#|$)' "$dir/debian-packages.txt"
  fi
}

count() {  # count LABEL SCRIPTS-DIR: one line per command
  local label=$1 dir=$2 entry name purposes out
  for entry in "${commands[@]}"; do
    name=${entry%%|*}
    purposes=${entry#*|}
    # shellcheck disable=SC2086 # the purposes are words
    mapfile -t packages < <(packages_of "$dir" $purposes)
    out=$(chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install --no-install-recommends \
      --assume-no "${packages[@]}" 2>&1 || true)
    printf '%-7s %-17s %3d listed, %s, %s\n' "$label" "$name" ${#packages[@]} \
      "$(sed -n 's/^.*, \([0-9]*\) newly installed.*$/\1 newly installed/p' <<<"$out")" \
      "$(sed -n 's/^Need to get \([^ ]* [^ ]*\).*$/\1 to download/p' <<<"$out")"
  done
}

mounted=()
cleanup() {
  local m
  for m in "${mounted[@]}"; do umount "$m" || true; done
}
trap cleanup EXIT

fresh_root "$root" "$suite"
chroot "$root" apt-get update -qq
if [ -n "$before" ]; then
  old=$(mktemp -d)
  git -C "$repo" archive "$before" scripts/install-deps.sh scripts/debian-packages.txt |
    tar -x -C "$old"
  count before "$old/scripts"
  rm -rf "$old"
fi
count now "$repo/scripts"

# The real thing: the desktop packages into a copy of the fresh root, then ./run.sh tankcalc.
rm -rf "$run_root"
cp -a "$root" "$run_root"
chroot "$run_root" apt-get clean  # debootstrap leaves its own archives there
mkdir "$run_root/src"
git -C "$repo" ls-files -z | (cd "$repo" && tar --null -T - -c) | tar -x -C "$run_root/src"
mount -t proc proc "$run_root/proc"
mounted+=("$run_root/proc")
base_packages=$(chroot "$run_root" dpkg-query -W -f='${binary:Package}\n' | wc -l)
log=$run_root/run.log
chroot "$run_root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  QT_QPA_PLATFORM=offscreen CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}" \
  bash -c 'cd /src && exec ./run.sh tankcalc' >"$log" 2>&1 &
pid=$!
# run.sh ends in exec: the same process becomes the program once it is built.
deadline=$((SECONDS + 3600))
until [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == */src/build/bin/tankcalc ]]; do
  if ! kill -0 "$pid" 2>/dev/null || [ "$SECONDS" -gt "$deadline" ]; then
    kill "$pid" 2>/dev/null || true
    tail -n 20 "$log"
    echo "FAIL: ./run.sh tankcalc did not get to start the program (log: $log)" >&2
    exit 1
  fi
  sleep 1
done
sleep 3
kill -0 "$pid" 2>/dev/null || { tail -n 20 "$log"; echo "FAIL: tankcalc ended at once" >&2; exit 1; }
kill "$pid"
wait "$pid" || true
installed=$(($(chroot "$run_root" dpkg-query -W -f='${binary:Package}\n' | wc -l) - base_packages))
downloaded=$(($(du -sb "$run_root/var/cache/apt/archives" | cut -f1) / 1000000))
echo "./run.sh tankcalc in $run_root: $installed packages installed ($downloaded MB of archives)," \
  "built, tankcalc started (offscreen) and ran until stopped"
grep -m1 ': installing ' "$log" || true
