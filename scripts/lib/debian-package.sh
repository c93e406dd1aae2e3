# shellcheck shell=bash
# The Debian source package of debian/, built for one Debian release in a root of that release.
# Source it after scripts/lib/fresh-root.sh, then (as root):
#   package_source COMMIT WORK-DIR RELEASE-NUMBER CODENAME
#       writes WORK-DIR/radiocalc_UPSTREAM.orig.tar.gz (git archive of COMMIT, without debian/)
#       and the unpacked tree WORK-DIR/radiocalc-UPSTREAM, whose debian/changelog starts with
#       the entry of that release (version ...~debNNu1, distribution CODENAME); prints the
#       tree's path
#   package_build_deps ROOT SOURCE-DIR-IN-ROOT
#       installs build-essential and the source's Build-Depends into ROOT
#   package_build ROOT SOURCE-DIR-IN-ROOT [VAR=VALUE...]
#       runs dpkg-buildpackage -us -uc there, with the variables given (BUILD_UMASK: the
#       build's umask, 0022 by default); the source package, the .deb files, .buildinfo and
#       .changes land beside the tree
#   commit_under_test REPO
#       HEAD, or when tracked files have changes, a commit of the work tree as it is
#       (git stash create), so that a check builds what it is run on
#   release_of_root ROOT
#       "NUMBER CODENAME" of the Debian release installed in ROOT (from its os-release)
#   hide_hosts [FILE...]
#       what apt and debootstrap print, with the host of every address replaced by <mirror>

package_name=radiocalc
package_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

commit_under_test() {
  local repo=${1:-$package_repo} stash
  stash=$(git -C "$repo" stash create)
  if [ -n "$stash" ]; then
    echo "the work tree has changes: packaging it as it is, not HEAD" >&2
    echo "$stash"
  else
    git -C "$repo" rev-parse HEAD
  fi
}

hide_hosts() { sed -E 's#([a-z]+://)[^/ ]+#\1<mirror>#g' "$@"; }

release_of_root() {
  local root=$1
  # shellcheck disable=SC1091 # the root's file
  (. "$root/etc/os-release" && echo "${VERSION_ID:-} ${VERSION_CODENAME:-}")
}

# The new changelog entry of a build for Debian NUMBER: the version of the top entry with
# ~debNNu1 appended, so that it sorts above every earlier upload and below the top entry's own
# version, and each release above the one before. It is dated after the top entry (a minute
# later at least), at the time of the commit it is built from.
release_changelog_entry() {
  local changelog=$1 number=$2 codename=$3 commit_epoch=$4 version maintainer top_epoch epoch
  version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")
  maintainer=$(sed -n '/^ -- /{s/^ -- \(.*>\)  .*/\1/p;q}' "$changelog")
  top_epoch=$(date -u -d "$(sed -n '/^ -- /{s/^ -- .*>  //p;q}' "$changelog")" +%s)
  epoch=$((commit_epoch > top_epoch + 60 ? commit_epoch : top_epoch + 60))
  printf '%s (%s~deb%su1) %s; urgency=medium\n\n' "$package_name" "$version" "$number" "$codename"
  printf '  * Build for Debian %s (%s).\n\n' "$number" "$codename"
  printf ' -- %s  %s\n\n' "$maintainer" "$(LC_ALL=C date -u -R -d "@$epoch")"
}

package_source() {
  local commit=$1 work=$2 number=$3 codename=$4 repo=$package_repo upstream tree changelog
  [ -n "$number" ] && [ -n "$codename" ] || {
    echo "package_source: no Debian release number or code name (a stable release is needed)" >&2
    return 1
  }
  upstream=$(git -C "$repo" show "$commit:debian/changelog" |
    sed -n '1s/^[^ ]* (\([^)]*\)-[^-)]*).*/\1/p')
  tree=$work/$package_name-$upstream
  mkdir -p "$tree"
  git -C "$repo" archive --format=tar --prefix="$package_name-$upstream/" "$commit" -- . \
    ':(exclude)debian' | gzip -9n >"$work/${package_name}_$upstream.orig.tar.gz"
  git -C "$repo" archive --format=tar "$commit" | tar -x -C "$tree"
  changelog=$tree/debian/changelog
  {
    release_changelog_entry "$changelog" "$number" "$codename" \
      "$(git -C "$repo" show -s --format=%ct "$commit")"
    cat "$changelog"
  } >"$changelog.new"
  mv "$changelog.new" "$changelog"
  echo "$tree"
}

package_build_deps() {
  local root=$1 source=$2
  # shellcheck disable=SC2016 # expanded in the root
  in_root "$root" sh -c 'apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends "$1" >/dev/null' \
    sh "$source"
}

package_build() {
  local root=$1 source=$2
  shift 2
  # shellcheck disable=SC2016 # expanded in the root
  in_root "$root" env "$@" sh -c \
    'umask "${BUILD_UMASK:-0022}" && cd "$1" && dpkg-buildpackage -us -uc' sh "$source"
}
