#!/usr/bin/env bash
# Installs the Debian package into a fresh minimal Debian 12 root made with
# debootstrap, and runs both twins and both programs (offscreen) there:
#   packaging/try-in-fresh-root.sh PACKAGE.deb [ROOT-DIR]
# Needs root and the Debian mirror that this machine's apt already uses (from
# /etc/apt/sources.list, sources.list.d/*.list or deb822 sources.list.d/*.sources);
# downloads about 150 MB. Not part of ./test.sh.
set -euo pipefail
. "$(cd "$(dirname "$0")/.." && pwd)/scripts/lib/fresh-root.sh"
deb=$(realpath "$1")
root=${2:-$(mktemp -d /tmp/radiocalc-root.XXXXXX)}
fresh_root "$root"
cp "$deb" "$root/tmp/package.deb"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
chroot "$root" bash -euo pipefail -c '
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/package.deb >/dev/null
  printf "set\tForm2\tEdit1\t1000\nset\tForm2\tEdit2\t100\nclick\tForm2\n" | tankcalc-replay
  printf "type\tEdit1\t12\ntype\tEdit2\t2\nexit\tEdit2\n" | coresizer-replay
  for program in tankcalc coresizer; do
    rc=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$program" 2>/dev/null || rc=$?
    [ "$rc" -eq 124 ] || { echo "$program ended early ($rc)"; exit 1; }
    echo "$program starts"
  done'
echo "installed and ran in $root"
