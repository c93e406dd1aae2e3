#!/usr/bin/env bash
# Builds the web edition and packs it into one release archive:
#   scripts/web-release.sh          -> build-web/radiocalc-web-VERSION.tar.gz
# The archive holds two folders: radiocalc-web-VERSION/, the site to put on any
# static host, and radiocalc-web-VERSION-single/, each page as one file
# in each language (tankcalc.html, coresizer.html, tankcalc-en.html, coresizer-en.html)
# to save, mail or open from disk.
# The same commit gives the same archive, byte for byte: every time stamp in it
# (the fonts' and the archive's) is SOURCE_DATE_EPOCH, by default the time of the
# last commit, and it packs exactly the files of the release, whatever else an
# older build left in build-web/site.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || true)
  if [ -z "$SOURCE_DATE_EPOCH" ]; then
    echo "web-release: not a git checkout: set SOURCE_DATE_EPOCH to the sources' time" >&2
    exit 1
  fi
fi
export SOURCE_DATE_EPOCH
scripts/build-web.sh build-web >/dev/null
version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=radiocalc-web-$version
archive=build-web/$name.tar.gz
files=()
while IFS= read -r file; do files+=("site/$file"); done <build-web/release-files.txt
files+=(single/tankcalc.html single/coresizer.html single/tankcalc-en.html single/coresizer-en.html)
# Names sorted, one time stamp, no owners, the same modes whatever the umask.
tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
  --mode='u=rwX,go=rX' --format=gnu \
  --transform "s|^site/|$name/|;s|^single/|$name-single/|" \
  -C build-web -cf - "${files[@]}" | gzip -9n >"$archive"
echo "$archive"
