"""How the calc modules get their WebAssembly. Over http each page fetches its
.wasm once and never the embedded copy, also from a host that sends the .wasm
with another media type than application/wasm (the module then reads the same
response whole). Opened from disk, without the .wasm files and with the
browser offline, a page of the folder takes the embedded copy and calculates."""
import pathlib
import shutil
import tempfile
import unittest

import hosting_server
import session
from pages import PageDriver
from worked_examples import examples

PAGE_REQUESTS = "return performance.getEntriesByType('resource').map((e) => e.name)"
SCRIPTS = "return Array.from(document.scripts, (s) => s.src)"
REQUEST_STARTS = ("return performance.getEntriesByType('resource')"
                  ".map((e) => [e.name, e.startTime])")
FIRST_PAINT = ("const paint = performance.getEntriesByName('first-contentful-paint')[0];"
               "return paint ? paint.startTime : null")
PAGE_SCRIPT_BLOCKING = "return document.querySelector('script[data-calc-module]').blocking.value"


def module_name(page_name):
    """The calc module of a page in the run's language, at the site's top:
    tankcalc.html -> tankcalc-calc-ru (its .wasm carries that language's texts)."""
    return page_name.replace(".html", f"-calc-{session.LANGUAGE}")


class OverHttp(unittest.TestCase):
    def test_each_page_fetches_its_wasm_once_whatever_media_type_the_host_sends(self):
        driver = session.desktop().driver
        for wasm_type in ("application/wasm", "application/octet-stream", "text/plain"):
            with hosting_server.test_host(session.SITE, wasm_type) as host:
                base, counts = host.base, host.counts
                page = PageDriver(driver, base)
                for name, (example, result) in examples().items():
                    with self.subTest(page=name, wasm_type=wasm_type):
                        counts.clear()
                        module = module_name(name)
                        page.load(name)
                        self.assertEqual(example(page), result)
                        self.assertEqual(counts[f"/{module}.wasm"], 1)
                        self.assertEqual(counts[f"/{module}-embedded.js"], 0)
                        self.assertNotIn(base + module + "-embedded.js", page.js(SCRIPTS))
                        fetched = [url for url in page.js(PAGE_REQUESTS) if url.endswith(".wasm")]
                        self.assertEqual(fetched, [base + module + ".wasm"])
                        if session.BROWSER == "chromium":
                            self.assertEqual(page.script_errors(), [])

    def test_the_calc_module_and_its_wasm_are_requested_after_the_first_paint(self):
        # Neither is needed to draw the page: both wait for its first paint, which
        # waits for the page script (it fits the captions) and for nothing else.
        driver = session.desktop().driver
        with hosting_server.test_host(session.SITE) as host:
            page = PageDriver(driver, host.base)
            for name in examples():
                with self.subTest(page=name):
                    module = module_name(name)
                    page.load(name)
                    paint = page.js(FIRST_PAINT)
                    starts = dict(page.js(REQUEST_STARTS))
                    self.assertIsNotNone(paint)
                    for file in (module + ".js", module + ".wasm"):
                        self.assertGreaterEqual(starts[host.base + file], paint, file)
                    page_script = host.base + name.replace(".html", "-page.js")
                    self.assertLess(starts[page_script], paint)
                    if session.BROWSER == "chromium":  # WebKit has no blocking attribute yet
                        self.assertIn("render", page.js(PAGE_SCRIPT_BLOCKING))


class FromDiskOffline(unittest.TestCase):
    def setUp(self):
        session.require_chromium()  # the network switched off through DevTools
        self.driver = session.desktop().driver
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="web-offline-disk-")) / "site"
        self.addCleanup(shutil.rmtree, self.folder.parent, ignore_errors=True)
        shutil.copytree(session.SITE, self.folder)
        for wasm in self.folder.glob("*.wasm"):
            wasm.unlink()  # only the embedded copies are left
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.addCleanup(self.driver.execute_cdp_cmd, "Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def test_a_page_of_the_folder_opened_from_disk_calculates_offline_from_its_embedded_copy(self):
        base = self.folder.resolve().as_uri() + "/"
        page = PageDriver(self.driver, base)
        page.script_errors()  # what earlier tests left in the log
        for name, (example, result) in examples().items():
            with self.subTest(page=name):
                page.load(name)
                self.assertEqual(example(page), result)
                # The browser keeps no timing of file: requests: the scripts tell.
                self.assertIn(base + module_name(name) + "-embedded.js", page.js(SCRIPTS))
                self.assertEqual(page.js(PAGE_REQUESTS), [])
                self.assertEqual(page.script_errors(), [])


if __name__ == "__main__":
    unittest.main()
