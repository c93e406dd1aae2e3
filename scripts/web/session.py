"""One static server and one browser of each kind for all page tests, started
on first use and stopped when the run ends."""
import atexit
import contextlib
import unittest

from browser import chromium, static_server, webkit
from pages import PageDriver

SITE = None  # the site folder, set by the runner
BROWSER = "chromium"  # or "webkit", set by the runner
LANGUAGE = "ru"  # the pages' language, "ru" or "en", set by the runner
# Each language's pages: Russian at the site's top, every other in its own folder.
LANGUAGES = ("ru", "en")
_stack = contextlib.ExitStack()
atexit.register(_stack.close)
_base = None
_drivers = {}


def base_url():
    global _base
    if _base is None:
        _base = _stack.enter_context(static_server(SITE))
    return _base


def folder(language=None):
    """The folder of a language's pages in the site: "" or "en/"."""
    language = language or LANGUAGE
    return "" if language == "ru" else f"{language}/"


def page_path(name, language=None):
    """The site path of page `name` ("tankcalc.html") in the run's language."""
    return folder(language) + name


def in_language(russian, english):
    """The text a page shows in the run's language."""
    return english if LANGUAGE == "en" else russian


def desktop(lang="ru-RU"):
    """A browser with a desktop-sized window, in the given language. The same browser
    for the pages of every language: a page's language is its address, and the
    numbers (coresizer's decimal separator) follow the browser's regional settings
    whichever language the page speaks."""
    key = ("desktop", lang)
    if key not in _drivers:
        start = webkit if BROWSER == "webkit" else chromium
        _drivers[key] = _stack.enter_context(start(1280, 900, lang=lang))
    return PageDriver(_drivers[key], base_url())


def phone(width=390, height=844):
    """A browser emulating a phone of width x height CSS pixels with a touch screen."""
    require_chromium()
    key = ("phone", width, height)
    if key not in _drivers:
        _drivers[key] = _stack.enter_context(chromium(width, height, mobile=True))
    return PageDriver(_drivers[key], base_url())


def emulated():
    """A browser of its own whose screen a test sets and changes on the open page
    (phone_metrics.emulate_screen): a phone turned, a tablet."""
    require_chromium()
    if "emulated" not in _drivers:
        _drivers["emulated"] = _stack.enter_context(chromium(1280, 900))
    return PageDriver(_drivers["emulated"], base_url())


def require_chromium():
    """Skips the calling test outside Chromium: it needs Chromium's DevTools protocol
    (emulated media, clipboard permissions, the console log, phone emulation)."""
    if BROWSER != "chromium":
        raise unittest.SkipTest("needs Chromium's DevTools protocol")
