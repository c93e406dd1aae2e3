"""The browsers for the web edition: a static server on a free port of 127.0.0.1
over the site folder, and Selenium drivers of headless Chromium (a fresh profile)
and of WebKit (WebKitGTK's MiniBrowser under WebKitWebDriver, on the X display that
the caller provides, e.g. under xvfb-run)."""
import contextlib
import functools
import http.server
import inspect
import os
import shutil
import subprocess
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.webkitgtk.service import Service as WebKitGTKService


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".woff2": "font/woff2",
    }

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def static_server(folder):
    """Serves `folder` on 127.0.0.1 at a port the system picks; yields the base URL."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


def chromium_binary():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError("Debian's chromium is not installed")


@contextlib.contextmanager
def chromium(width=1024, height=768, mobile=False, lang="ru-RU"):
    """A headless Chromium with a fresh profile, at the given viewport size."""
    profile = tempfile.mkdtemp(prefix="web-check-profile-")
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_binary()
    for flag in (
        "--headless",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        f"--lang={lang}",
        f"--user-data-dir={profile}",
        f"--window-size={width},{height}",
    ):
        options.add_argument(flag)
    if os.geteuid() == 0:
        # Chromium refuses to start its sandbox as root.
        options.add_argument("--no-sandbox")
    if mobile:
        options.add_experimental_option(
            "mobileEmulation",
            {"deviceMetrics": {"width": width, "height": height, "pixelRatio": 3, "touch": True}},
        )
    options.add_experimental_option("prefs", {"intl.accept_languages": lang})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = Service(executable_path=shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(options=options, service=service)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def webkit_browser():
    for folder in ("/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib"):
        for version in ("webkit2gtk-4.1", "webkit2gtk-4.0", "webkitgtk-6.0"):
            path = os.path.join(folder, version, "MiniBrowser")
            if os.access(path, os.X_OK):
                return path
    raise RuntimeError("WebKitGTK's MiniBrowser is not installed (libwebkit2gtk)")


@contextlib.contextmanager
def webkit(width=1280, height=900, lang="ru-RU"):
    """WebKit (Safari's engine) in WebKitGTK's MiniBrowser, in automation mode, with
    the given window size; the language comes from the environment it starts in."""
    options = webdriver.WebKitGTKOptions()
    options.binary_location = webkit_browser()
    options.add_argument("--automation")
    # WebKitGTK takes its languages from the C library's locale, which must be
    # compiled: into a private folder (LOCPATH), as the desktop checks do.
    locale = lang.replace("-", "_")
    locales = tempfile.mkdtemp(prefix="web-check-locales-")
    subprocess.run(["localedef", "-i", locale, "-f", "UTF-8", f"{locales}/{locale}.UTF-8"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    saved = {name: os.environ.get(name) for name in ("LOCPATH", "LANGUAGE", "LANG", "LC_ALL")}
    os.environ.update(LOCPATH=locales, LANGUAGE=locale, LANG=f"{locale}.UTF-8",
                      LC_ALL=f"{locale}.UTF-8")
    try:
        driver_path = shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver"
        # Selenium 4.8 (Debian 12) takes the driver's path, 4.24 (Debian 13) a Service.
        if "service" in inspect.signature(webdriver.WebKitGTK).parameters:
            driver = webdriver.WebKitGTK(options=options, service=WebKitGTKService(driver_path))
        else:
            driver = webdriver.WebKitGTK(options=options, executable_path=driver_path)
    finally:
        for name, value in saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
    try:
        driver.set_window_rect(0, 0, width, height)
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(locales, ignore_errors=True)
