#!/usr/bin/python3
"""Writes the service worker of a release of the site folder:

    write-service-worker.py [--not-kept FILE]... TEMPLATE SITE_DIR LIST_FILE FILE... [@PATHS_FILE...]

FILE... are the files of the release (in SITE_DIR); @PATHS_FILE adds the files
it lists, one path in SITE_DIR a line. SITE_DIR/service-worker.js is
TEMPLATE with the release's files and their SHA-256 filled in, and its cache named
by the release's content hash: the hash of every file's path and contents, so that
any change of any file makes a new release and the same files the same one.
LIST_FILE gets every file of the release, the service worker included, one path
a line, for whoever packs the folder. A --not-kept FILE is of the release (in
LIST_FILE) but not kept by the worker: what only a page opened from disk uses."""
import hashlib
import json
import pathlib
import sys

WORKER = "service-worker.js"


def named_files(site, arguments):
    for argument in arguments:
        if argument.startswith("@"):
            for line in pathlib.Path(argument[1:]).read_text(encoding="utf-8").splitlines():
                if line:
                    yield site / line
        else:
            yield pathlib.Path(argument)


def release_files(site, files):
    digests = {}
    for file in named_files(site, files):
        path = pathlib.Path(file).resolve().relative_to(site).as_posix()
        if path != WORKER:
            digests[path] = hashlib.sha256((site / path).read_bytes()).hexdigest()
    return dict(sorted(digests.items()))


def release_hash(digests):
    listing = "".join(f"{path}\0{digest}\n" for path, digest in digests.items())
    return hashlib.sha256(listing.encode("utf-8")).hexdigest()[:16]


def main(template, site_dir, list_file, *files, not_kept=()):
    site = pathlib.Path(site_dir).resolve()
    digests = release_files(site, files)
    archive_only = release_files(site, not_kept)
    worker = pathlib.Path(template).read_text(encoding="utf-8")
    worker = worker.replace("RELEASE_HASH", json.dumps(release_hash(digests)))
    worker = worker.replace("RELEASE_FILES", json.dumps(digests, indent=2))
    # Whole or not at all: a browser looking for a new release while it is being
    # written must not find half a worker.
    partial = site / (WORKER + ".partial")
    partial.write_text(worker, encoding="utf-8")
    partial.replace(site / WORKER)
    listing = sorted(list(digests) + list(archive_only) + [WORKER])
    pathlib.Path(list_file).write_text("".join(p + "\n" for p in listing), encoding="utf-8")


if __name__ == "__main__":
    arguments, not_kept = sys.argv[1:], []
    while arguments[:1] == ["--not-kept"] and len(arguments) >= 2:
        not_kept.append(arguments[1])
        arguments = arguments[2:]
    if len(arguments) < 4:
        sys.exit(__doc__)
    main(*arguments, not_kept=not_kept)
