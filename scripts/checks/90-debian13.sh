#!/usr/bin/env bash
# The whole test run again on Debian 13. On a Debian 12 machine, makes a fresh minimal Debian 13
# (trixie) root with debootstrap from this machine's apt mirror (scripts/lib/fresh-root.sh),
# clones the commit under test (HEAD) into it and runs ./test.sh there to its end; on failure
# prints the last lines of that run. Skipped, with one line that says so, inside that run itself
# and on a Debian 13 machine (where ./test.sh is already the run on 13).
#   DEBIAN13_CHECKS="..."  the checks the inner run runs (TEST_CHECKS of test.sh); all of them
#                          when unset: on 2 cores the whole inner run takes about a quarter of
#                          an hour, well inside CI's 90 minutes, so no subset is needed
#   DEBIAN13_TIMEOUT=S     ends an inner run that still goes on after S seconds (default 4800)
# The root lies in /var/tmp, is made anew for every run (nothing is cached) and is removed after,
# also when the run is stopped; its file systems are mounted in a mount namespace of their own
# (in_root), so that no mount outlives it. The inner run's whole output is kept in
# build-debian13/test.log. Needs root; downloads about 1.5 GB of packages.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/lib/checks.sh
. "$repo/scripts/lib/checks.sh"
# shellcheck source=scripts/lib/fresh-root.sh
. "$repo/scripts/lib/fresh-root.sh"

if [ -n "${RADIOCALC_INNER_DEBIAN13_RUN:-}" ]; then
  echo "debian13: skipped: this is the run inside the Debian 13 root"
  exit 0
fi
case $(host_suite) in
  trixie)
    echo "debian13: skipped: this machine is Debian 13, so this ./test.sh is the run on it"
    exit 0 ;;
  bookworm) ;;
  *) fail_now "debian13: this machine is $(host_suite), not Debian 12 (bookworm): no Debian 13 root made from its apt sources" ;;
esac
[ "$(id -u)" -eq 0 ] || fail_now "debian13: needs root (debootstrap, chroot, mount namespaces)"

logs=$repo/build-debian13
mkdir -p "$logs"
log=$logs/test.log
commit=$(git -C "$repo" rev-parse HEAD)
[ -z "$(git -C "$repo" status --porcelain --untracked-files=no)" ] ||
  echo "debian13: the tree has uncommitted changes; the run on Debian 13 tests the commit $commit without them"

# What this check prints of apt's and debootstrap's messages goes through hide_mirror
# (fresh-root.sh): no address of the mirror in it.
root=$(mktemp -d /var/tmp/radiocalc-debian13.XXXXXX)
# The root's own / must be open to its system users (_apt, messagebus), as a real one is.
chmod 755 "$root"
inner=
# Ends every process that still runs inside the root (the inner run's own, or a daemon it left).
end_processes_in_root() {
  local proc pid found=1 round
  for round in 1 2 3 4 5 6 7 8 9 10; do
    found=0
    for proc in /proc/[0-9]*; do
      [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] || continue
      pid=${proc#/proc/}
      found=1
      if [ "$round" -lt 5 ]; then kill -TERM "$pid" 2>/dev/null || true; else kill -KILL "$pid" 2>/dev/null || true; fi
    done
    [ "$found" -eq 1 ] || return 0
    sleep 1
  done
}
# Removes the root, after ending the inner run if it still goes on. Its mounts live only in the
# namespace of in_root, which ends with its last process; a root with a mount still on it in
# this namespace is left as it is rather than deleted through the mount.
cleanup() {
  if [ -n "$inner" ] && kill -0 "$inner" 2>/dev/null; then
    echo "debian13: stopping the run inside the root" >&2
    kill -TERM -- "-$inner" 2>/dev/null || true
  fi
  end_processes_in_root
  [ -z "$inner" ] || wait "$inner" 2>/dev/null || true
  if grep -q " ${root}[/ ]" /proc/self/mountinfo; then
    echo "debian13: something is still mounted under $root; left in place" >&2
  else
    rm -rf "$root"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start=$SECONDS
echo "debian13: a fresh Debian 13 root in $root"
# debootstrap mounts /proc and /sys in the root while it works: in a mount namespace of its own
# too, so that a stopped debootstrap leaves nothing mounted either.
# shellcheck disable=SC2016 # expanded by the inner shell
unshare -m --propagation private -- bash -euo pipefail -c '. "$1/scripts/lib/fresh-root.sh"; fresh_root "$2" trixie' \
  _ "$repo" "$root" 2> >(hide_mirror >&2) || fail_now "debian13: no Debian 13 root could be made (above: why)"
in_root "$root" sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends git ca-certificates >/dev/null' 2>&1 | hide_mirror
git clone -q --no-hardlinks "$repo" "$root/src"
git -C "$root/src" checkout -q --detach "$commit"
made=$((SECONDS - start))

checks=()
[ -z "${DEBIAN13_CHECKS:-}" ] || checks=("TEST_CHECKS=$DEBIAN13_CHECKS")
echo "debian13: ./test.sh of $commit in it (root made in $made s; the checks: ${DEBIAN13_CHECKS:-all})"
# In a process group of its own, so that a stopped run ends the inner one too; one that hangs is
# ended after DEBIAN13_TIMEOUT seconds (default 80 minutes).
set +e
# shellcheck disable=SC2016 # expanded by the inner shell
setsid timeout -k 30 "${DEBIAN13_TIMEOUT:-4800}" bash -c '. "$1/scripts/lib/fresh-root.sh"; shift
  in_root "$@"' _ "$repo" "$root" env RADIOCALC_INNER_DEBIAN13_RUN=1 "${checks[@]}" \
  bash -c 'cd /src && exec ./test.sh' >"$log" 2>&1 </dev/null &
inner=$!
wait "$inner"
rc=$?
set -e
inner=
took=$((SECONDS - start - made))
# Each step's start in the inner run, in one line: where its time went.
echo "debian13: the inner run's steps, started at (s): $(awk '
  /^== .* \(at [0-9]+ s\)$/ {
    name = $0; sub(/^== /, "", name); sub(/ \(at [0-9]+ s\)$/, "", name)
    sub(/^scripts\/checks\//, "", name); sub(/\.sh$/, "", name); gsub(/ /, "_", name)
    at = $0; sub(/.*\(at /, "", at); sub(/ s\)$/, "", at)
    printf "%s%s=%s", sep, name, at; sep = " "
  }' "$log")"
if [ "$rc" -ne 0 ]; then
  echo "debian13: the last lines of ./test.sh on Debian 13 (whole output: $log):"
  tail -n 60 "$log" | hide_mirror | sed 's/^/  | /'
  [ "$rc" -ne 124 ] || echo "debian13: the run was stopped after ${DEBIAN13_TIMEOUT:-4800} s" >&2
  fail_now "debian13: ./test.sh on Debian 13 failed (exit $rc) after $took s"
fi
grep -E '^checks: [0-9]+ passed' "$log" || true
ok "debian13: ./test.sh passed on Debian 13 in $took s (root made in $made s)"
