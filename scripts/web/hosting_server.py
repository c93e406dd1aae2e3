#!/usr/bin/python3
"""A static server that answers as a real host does, for measuring the pages:

    scripts/web/hosting_server.py SITE_DIR [--port N]

Text files (HTML, CSS, JavaScript, WebAssembly, SVG, plain text) are sent gzipped
to a client that accepts it, every answer carries a Content-Type with its charset
and cache headers: the pages revalidate (no-cache, with an ETag), everything else is
kept for a year. Prints the base URL on the first line, then serves until killed.

The page tests' host (`test_host`) is the same server made to try the pages: it
counts the requests, sends the .wasm with the media type a test chooses, can hold
the .wasm back as a slow connection does, and lets the browser keep nothing."""
import argparse
import collections
import contextlib
import email.utils
import functools
import gzip
import hashlib
import http.server
import os
import pathlib
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json; charset=utf-8",
    ".webmanifest": "application/manifest+json; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
    ".svg": "image/svg+xml; charset=utf-8",
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".jpg": "image/jpeg",
    ".webp": "image/webp",
    ".ico": "image/x-icon",
    ".woff2": "font/woff2",
}
# Already compressed formats go as they are.
COMPRESSED = {".png", ".jpg", ".webp", ".woff2"}
YEAR = 365 * 24 * 3600


class HostingHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def __init__(self, *args, folder, cache, lock, **kwargs):
        self.folder = folder
        self.cache = cache  # path -> (mtime, body, gzipped body, etag)
        self.lock = lock
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def file_for(self, url_path):
        relative = url_path.split("?", 1)[0].split("#", 1)[0].lstrip("/")
        if relative == "" or relative.endswith("/"):
            relative += "index.html"
        path = (self.folder / relative).resolve()
        if self.folder not in path.parents or not path.is_file():
            return None
        return path

    def contents(self, path):
        mtime = path.stat().st_mtime_ns
        with self.lock:
            entry = self.cache.get(path)
        if entry is None or entry[0] != mtime:
            body = path.read_bytes()
            packed = None if path.suffix in COMPRESSED else gzip.compress(body, 9, mtime=0)
            etag = '"' + hashlib.sha1(body).hexdigest()[:16] + '"'
            entry = (mtime, body, packed, etag)
            with self.lock:
                self.cache[path] = entry
        return entry

    def media_type(self, path):
        return TYPES.get(path.suffix, "application/octet-stream")

    def cache_control(self, path):
        return "no-cache" if path.suffix == ".html" else f"public, max-age={YEAR}"

    def answer(self, with_body):
        path = self.file_for(self.path)
        if path is None:
            body = b"Not found\n"
            self.send_response(404)
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if with_body:
                self.wfile.write(body)
            return
        _, body, packed, etag = self.contents(path)
        self.send_response(304 if self.headers.get("If-None-Match") == etag else 200)
        self.send_header("Content-Type", self.media_type(path))
        self.send_header("Cache-Control", self.cache_control(path))
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(path.stat().st_mtime, usegmt=True))
        self.send_header("X-Content-Type-Options", "nosniff")
        if packed is not None:
            self.send_header("Vary", "Accept-Encoding")
            if "gzip" in self.headers.get("Accept-Encoding", ""):
                self.send_header("Content-Encoding", "gzip")
                body = packed
        if self.headers.get("If-None-Match") == etag:
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def do_GET(self):
        self.answer(True)

    def do_HEAD(self):
        self.answer(False)


def server(folder, port=0):
    """A threading server over `folder` on 127.0.0.1 (port 0: one the system picks)."""
    handler = functools.partial(HostingHandler, folder=pathlib.Path(folder).resolve(),
                                cache={}, lock=threading.Lock())
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


class TestHostHandler(HostingHandler):
    """Answers as HostingHandler does, for a page test: counts the requests per
    path, sends the .wasm as `wasm_type`, answers a .wasm only once `released` is
    set (or after `longest_hold` seconds), lets nothing be kept (no-store), and
    serves a service worker that does nothing (the release's own would fetch the
    .wasm again for its offline copy, past the page)."""

    def __init__(self, *args, counts, wasm_type, released, longest_hold, **kwargs):
        self.counts = counts
        self.wasm_type = wasm_type
        self.released = released
        self.longest_hold = longest_hold
        super().__init__(*args, **kwargs)

    def media_type(self, path):
        return self.wasm_type if path.suffix == ".wasm" else super().media_type(path)

    def cache_control(self, path):
        return "no-store"

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        self.counts[path] += 1
        if path.endswith("/service-worker.js"):
            self.send_response(200)
            self.send_header("Content-Type", TYPES[".js"])
            self.send_header("Cache-Control", "no-store")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if path.endswith(".wasm"):
            self.released.wait(self.longest_hold)
        super().do_GET()


class TestHost:
    """A running test host: its base URL, the requests per path, and the event
    that lets the .wasm answers go (cleared: they are held)."""

    def __init__(self, base, counts, released):
        self.base = base
        self.counts = counts
        self.released = released


@contextlib.contextmanager
def test_host(folder, wasm_type="application/wasm", hold_wasm=False, longest_hold=30):
    """Serves `folder` on a free port of 127.0.0.1 for a page test; yields its TestHost.
    With `hold_wasm` the .wasm answers wait until the test sets `released`."""
    counts = collections.Counter()
    released = threading.Event()
    if not hold_wasm:
        released.set()
    handler = functools.partial(TestHostHandler, folder=pathlib.Path(folder).resolve(), cache={},
                                lock=threading.Lock(), counts=counts, wasm_type=wasm_type,
                                released=released, longest_hold=longest_hold)
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    try:
        yield TestHost(f"http://127.0.0.1:{httpd.server_address[1]}/", counts, released)
    finally:
        released.set()
        httpd.shutdown()
        httpd.server_close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    if not os.path.isdir(args.site):
        sys.exit(f"no such folder: {args.site}")
    httpd = server(args.site, args.port)
    print(f"http://127.0.0.1:{httpd.server_address[1]}/", flush=True)
    httpd.serve_forever()


if __name__ == "__main__":
    main()
