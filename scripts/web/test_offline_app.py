"""The installed, offline app: both pages installable, both working without the
server after one visit, and a new release offered to the open page without
losing what is typed, then taking over whole."""
import json
import math
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

from PIL import Image
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.support.ui import WebDriverWait

import phone_metrics
import session
from browser import chromium, static_server
from pages import PageDriver
from worked_examples import examples

ROOT = pathlib.Path(__file__).resolve().parents[2]
WORKER_WRITER = ROOT / "web" / "app" / "write-service-worker.py"
WORKER_TEMPLATE = ROOT / "web" / "app" / "service-worker.js"
PAGES = list(examples())

CACHES = "const done = arguments[arguments.length - 1]; caches.keys().then(done);"
FETCHED = """
const [path, done] = arguments;
fetch(path).then((r) => r.text()).then(done, (e) => done(String(e)));
"""


# The notice's text size and its button's width and height.
NOTICE_SIZES = """
const notice = document.getElementById('NewRelease');
const button = document.getElementById('NewRelease-Reload').getBoundingClientRect();
return [parseFloat(getComputedStyle(notice).fontSize), [button.width, button.height]];
"""
# The controls the notice covers, where it stands now.
UNDER_THE_NOTICE = """
const notice = document.getElementById('NewRelease').getBoundingClientRect();
return Array.from(document.querySelectorAll('.desk input, .desk button, .desk .label, .desk .memo'))
  .filter((e) => e.getClientRects().length && !e.closest('[hidden]'))
  .filter((e) => { const r = e.getBoundingClientRect();
    return r.bottom > notice.top && r.top < notice.bottom && r.right > notice.left
      && r.left < notice.right; })
  .map((e) => e.id);
"""


def maskable_drawing(image):
    """How a maskable icon's drawing sits in the safe circle (80 % of the width round the
    middle, what every launcher's shape keeps): its farthest pixel from the middle, and
    its span (the greatest distance between two of its pixels, the drawing's diameter),
    both as shares of the safe circle's radius and diameter. The drawing is every pixel
    that differs from the ground at the corner; a row's end pixels stand for the row."""
    pixels = image.convert("RGB").load()
    ground = pixels[0, 0]
    ends = []
    for y in range(image.height):
        row = [x for x in range(image.width)
               if max(abs(a - b) for a, b in zip(pixels[x, y], ground)) > 16]
        if row:
            ends += [(row[0] + 0.5, y + 0.5), (row[-1] + 0.5, y + 0.5)]
    middle = image.width / 2
    radius = image.width * 0.4
    reach = max(math.hypot(x - middle, y - middle) for x, y in ends) + math.sqrt(0.5)
    # The diameter of the drawing: its widest extent over the directions, half a degree apart.
    span = 0
    for step in range(360):
        dx, dy = math.cos(math.pi * step / 360), math.sin(math.pi * step / 360)
        projections = [x * dx + y * dy for x, y in ends]
        span = max(span, max(projections) - min(projections) + 1)
    return reach / radius, span / (2 * radius)


def wait_until_kept_offline(page):
    """Waits until the service worker holds the release and serves this page."""
    WebDriverWait(page.driver, 20).until(
        lambda d: d.execute_script("return navigator.serviceWorker.controller !== null"))


def installability_errors(driver):
    """What keeps the page from being installed, once the browser has read its manifest."""
    seen = []

    def read(d):
        seen[:] = d.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        return not seen
    try:
        WebDriverWait(driver, 10).until(read)
    except TimeoutException:
        pass
    return seen


def copy_of_site():
    folder = pathlib.Path(tempfile.mkdtemp(prefix="web-release-"))
    shutil.copytree(session.SITE, folder / "site")
    return folder / "site"


def next_release(folder):
    """Changes one file of the folder and writes the service worker of the result,
    as the build does."""
    with open(folder / "page.css", "a", encoding="utf-8") as css:
        css.write("\n/* the next release */\n")
    files = [str(p) for p in folder.rglob("*") if p.is_file()]
    subprocess.run([sys.executable, str(WORKER_WRITER), str(WORKER_TEMPLATE), str(folder),
                    str(folder.parent / "release-files.txt"), *files], check=True)


class Installable(unittest.TestCase):
    def setUp(self):
        session.require_chromium()  # the installability check

    def test_both_pages_are_installable(self):
        page = session.desktop()
        for name in PAGES:
            with self.subTest(page=name):
                page.load(name)
                wait_until_kept_offline(page)
                self.assertEqual(installability_errors(page.driver), [])
                manifest = page.driver.execute_cdp_cmd("Page.getAppManifest", {})
                self.assertEqual(manifest["errors"], [])
                self.assertEqual(json.loads(manifest["data"])["name"], page.driver.title)

    def test_each_page_in_each_language_is_an_app_of_its_own(self):
        # Each manifest stands beside its page: its id and scope are that page, so an
        # installed Russian app and an English one are two apps, as the programs are.
        page = session.desktop()
        ids = {}
        for language in session.LANGUAGES:
            for name in PAGES:
                path = session.page_path(name, language)
                with self.subTest(page=path):
                    page.load_path(path)
                    WebDriverWait(page.driver, 10).until(lambda d: d.execute_cdp_cmd(
                        "Page.getAppId", {}).get("appId"))
                    ids[path] = page.driver.execute_cdp_cmd("Page.getAppId", {})["appId"]
                    self.assertEqual(ids[path], page.base + path)
                    manifest = json.loads(
                        page.driver.execute_cdp_cmd("Page.getAppManifest", {})["data"])
                    self.assertEqual((manifest["lang"], manifest["scope"]), (language, name))
        self.assertEqual(len(set(ids.values())), len(session.LANGUAGES) * len(PAGES))

    def test_the_icons_are_drawn_at_the_sizes_their_manifest_gives(self):
        for name in PAGES:
            # In its language's folder, beside its page; the icons' addresses are its own.
            path = pathlib.Path(session.SITE, session.page_path(name)).with_suffix(".webmanifest")
            manifest = json.loads(path.read_text(encoding="utf-8"))
            kinds = set()
            for icon in manifest["icons"]:
                with self.subTest(page=name, icon=icon["src"]):
                    image = Image.open(path.parent / icon["src"]).convert("RGBA")
                    self.assertEqual(f"{image.width}x{image.height}", icon["sizes"])
                    kinds.add((icon["sizes"], icon["purpose"]))
                    if icon["purpose"] == "maskable":
                        # A launcher crops it to its own shape: nothing of it is transparent.
                        self.assertEqual(image.getextrema()[3], (255, 255))
                        reach, span = maskable_drawing(image)
                        self.assertLessEqual(reach, 1, "the drawing leaves the safe circle")
                        self.assertGreaterEqual(span, 0.9, "the drawing is small in its circle")
            self.assertLessEqual({("192x192", "any"), ("512x512", "any"),
                                  ("512x512", "maskable")}, kinds, name)


class Offline(unittest.TestCase):
    def setUp(self):
        session.require_chromium()  # in a Chromium of its own, run once
        self.folder = copy_of_site()
        self.addCleanup(shutil.rmtree, self.folder.parent, ignore_errors=True)
        # A browser of its own: it starts with no service worker and no caches.
        self.driver = self.enterContext(chromium(1280, 900))

    def test_after_one_visit_both_pages_open_and_calculate_without_the_server(self):
        # One visit to one page keeps both.
        with static_server(str(self.folder)) as base:
            page = PageDriver(self.driver, base)
            page.load(PAGES[0])
            wait_until_kept_offline(page)
        # Nothing may come from the browser's HTTP cache, which keeps what it likes.
        self.driver.execute_cdp_cmd("Network.clearBrowserCache", {})
        for name, (example, result) in examples().items():
            with self.subTest(page=name):
                page.load(name)
                self.assertEqual(example(page), result)

    def test_a_new_release_is_offered_without_losing_what_is_typed_and_replaces_the_old_whole(self):
        with static_server(str(self.folder)) as base:
            page = PageDriver(self.driver, base)
            page.load("tankcalc.html")
            wait_until_kept_offline(page)
            old_css = page.driver.execute_async_script(FETCHED, "/page.css")
            [old_cache] = page.driver.execute_async_script(CACHES)
            page.click("Form1-SpeedButton1")
            page.replace_text("Form2-Edit1", "1000")

            next_release(self.folder)
            # The page looks for a new release when it is shown again: the user
            # goes to another tab and comes back.
            page_tab = page.driver.current_window_handle
            page.driver.switch_to.new_window("tab")
            page.driver.close()
            page.driver.switch_to.window(page_tab)
            WebDriverWait(page.driver, 30).until(lambda d: page.visible("NewRelease"))

            # Offered, not forced: what is typed stays, and until the user takes
            # the new release every file still comes from the old one.
            self.assertEqual(page.value("Form2-Edit1"), "1000")
            self.assertEqual(page.driver.execute_async_script(FETCHED, "/page.css"), old_css)

            page.click("NewRelease-Reload")
            WebDriverWait(page.driver, 20).until(lambda d: d.execute_script(
                "return document.body.dataset.ready === 'true' && !document.getElementById('NewRelease')"
                " && document.getElementById('Form2').hidden"))
            [new_cache] = page.driver.execute_async_script(CACHES)
            self.assertNotEqual(new_cache, old_cache)
            self.assertEqual(page.driver.execute_async_script(FETCHED, "/page.css"),
                             (self.folder / "page.css").read_text(encoding="utf-8"))

    def test_the_notice_on_a_phone_takes_a_finger_and_covers_no_control(self):
        with static_server(str(self.folder)) as base:
            page = PageDriver(self.driver, base)
            phone_metrics.emulate_screen(self.driver, 390, 844)
            page.load("coresizer.html")
            wait_until_kept_offline(page)
            next_release(self.folder)
            page_tab = self.driver.current_window_handle
            self.driver.switch_to.new_window("tab")
            self.driver.close()
            self.driver.switch_to.window(page_tab)
            WebDriverWait(self.driver, 30).until(lambda d: page.visible("NewRelease"))
            for width, height in ((390, 844), (844, 390), (360, 640)):
                with self.subTest(size=f"{width}x{height}"):
                    phone_metrics.emulate_screen(self.driver, width, height)
                    # The room follows the notice in the next frames.
                    self.driver.execute_async_script(
                        "const done = arguments[0];"
                        "requestAnimationFrame(() => requestAnimationFrame(done));")
                    text, button = page.js(NOTICE_SIZES)
                    self.assertGreaterEqual(text, 14)
                    self.assertGreaterEqual(min(button), 44)
                    # At the end of the page nothing lies under the notice, and a
                    # field that takes the focus scrolls clear of it.
                    page.js("window.scrollTo(0, document.documentElement.scrollHeight)")
                    self.assertEqual(page.js(UNDER_THE_NOTICE), [])
                    page.js("window.scrollTo(0, 0)")
                    page.tap("Edit9")
                    self.assertNotIn("Edit9", page.js(UNDER_THE_NOTICE))

    def test_each_open_page_keeps_its_text_until_its_own_reload(self):
        with static_server(str(self.folder)) as base:
            page = PageDriver(self.driver, base)
            page.load("tankcalc.html")
            wait_until_kept_offline(page)
            tankcalc_tab = self.driver.current_window_handle
            self.driver.switch_to.new_window("tab")
            page.load("coresizer.html")
            page.replace_text("Edit1", "12")
            coresizer_tab = self.driver.current_window_handle

            next_release(self.folder)
            self.driver.switch_to.window(tankcalc_tab)  # shown again: it looks for a release
            WebDriverWait(self.driver, 30).until(lambda d: page.visible("NewRelease"))
            page.click("NewRelease-Reload")
            WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
                "return document.body.dataset.ready === 'true' && !document.getElementById('NewRelease')"))

            # The other page was told too, and goes on as it was until asked.
            self.driver.switch_to.window(coresizer_tab)
            self.assertTrue(page.visible("NewRelease"))
            self.assertEqual(page.value("Edit1"), "12")
            page.click("NewRelease-Reload")
            WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
                "return document.body.dataset.ready === 'true' && !document.getElementById('NewRelease')"))
            self.assertEqual(page.value("Edit1"), "")


if __name__ == "__main__":
    unittest.main()
