#!/usr/bin/env bash
# The web release is reproducible: the site and the single pages made again from
# nothing, a few seconds later, give the same archive byte for byte, with
# SOURCE_DATE_EPOCH left to scripts/web-release.sh (the last commit's time).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
unset SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in first second; do
  # Every file of the release is made again: pages, fonts, modules, service worker, single pages.
  rm -rf build-web/site build-web/single build-web/release-files.txt
  archive=$(scripts/web-release.sh)
  mkdir "$work/$run"
  cp "$archive" "$work/$run/"
  sha256sum "$work/$run/"*.tar.gz | cut -d' ' -f1 >"$work/$run.sha256"
  sleep 2
done
if ! cmp -s "$work/first.sha256" "$work/second.sha256"; then
  echo "web release: two builds of one commit give two archives" >&2
  diff <(tar -tvzf "$work"/first/*.tar.gz) <(tar -tvzf "$work"/second/*.tar.gz) >&2 || true
  exit 1
fi
echo "web release: two builds of one commit give one archive, sha256 $(cat "$work/first.sha256")"
