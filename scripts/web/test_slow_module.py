"""A slow connection: the pages fetch their WebAssembly after the first paint, and
a person may type and click before it has arrived. What they did is held and
runs, in order, once the module is there: the end result is the same as with the
module loaded from the start, and a refused character never shows."""
import contextlib
import functools
import http.server
import threading
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import session
from pages import PageDriver
from worked_examples import CORESIZER, TANKCALC

# The longest the server holds a .wasm when the test never lets it go.
LONGEST_HOLD = 30  # s
READY = "return document.body.dataset.ready === 'true'"


class HoldingHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder; a .wasm is answered only once the test releases it, as
    a slow network delivers it late. Nothing is kept by the browser (no cache,
    a service worker that does nothing), so every load fetches the .wasm anew."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".js": "text/javascript", ".wasm": "application/wasm"}

    def __init__(self, *args, released, **kwargs):
        self.released = released
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if path.endswith("/service-worker.js"):
            self.send_response(200)
            self.send_header("Content-Type", "text/javascript")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if path.endswith(".wasm"):
            self.released.wait(LONGEST_HOLD)
        super().do_GET()


@contextlib.contextmanager
def holding_server(folder):
    """Yields the base URL and the event that lets the held .wasm answers go."""
    released = threading.Event()
    handler = functools.partial(HoldingHandler, directory=folder, released=released)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/", released
    finally:
        released.set()
        server.shutdown()
        server.server_close()


class BeforeTheModuleArrives(unittest.TestCase):
    def setUp(self):
        self.driver = session.desktop().driver
        self.base, self.released = self.enterContext(holding_server(session.SITE))
        self.page = PageDriver(self.driver, self.base)

    def open_without_module(self, name):
        """Opens the page; its module is still on its way (held by the server)."""
        self.driver.get(self.base + session.page_path(name))
        self.assertFalse(self.page.js(READY))

    def module_arrives(self):
        """Checks that all was done before the module came, then lets it come."""
        self.assertFalse(self.page.js(READY))
        self.released.set()
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(READY))

    def wait_for(self, what, expected):
        """`what()` once it gives `expected` (the held actions run as the module
        is ready), or what it gives after a few seconds."""
        try:
            WebDriverWait(self.driver, 5).until(lambda d: what() == expected)
        except Exception:
            pass
        return what()

    def test_tankcalc_runs_the_return_pressed_before_the_module_came(self):
        self.open_without_module("tankcalc.html")
        self.page.click("Form1-SpeedButton1")
        self.page.replace_text("Form2-Edit1", "1000")
        self.page.keys(Keys.TAB)
        self.assertEqual(self.page.focused(), "Form2-Edit2")
        self.page.keys("100", Keys.ENTER)
        self.module_arrives()
        caption = TANKCALC[session.LANGUAGE]
        self.assertEqual(self.wait_for(lambda: self.page.text("Form2-Button1"), caption), caption)

    def test_coresizer_filters_and_leaves_fields_typed_into_before_the_module_came(self):
        self.open_without_module("coresizer.html")
        self.page.replace_text("Edit1", "12a")
        # Held, not shown unfiltered.
        self.assertNotIn("a", self.page.value("Edit1"))
        self.page.replace_text("Edit2", "2")
        self.page.keys(Keys.TAB)
        self.module_arrives()
        results = lambda: (self.page.value("Edit18"), self.page.value("Edit11"))  # noqa: E731
        self.assertEqual(self.wait_for(results, CORESIZER), CORESIZER)
        self.assertEqual(self.page.value("Edit1"), "12")
        self.assertEqual(self.page.value("Edit2"), "2")

    def ends_as_with_the_module_there(self, cases):
        """Does each case's actions in coresizer's fields once with the module there
        and once before it comes: the same texts and the same carets."""
        state = ("return [1, 2].map((n) => document.getElementById(`Edit${n}`))"
                 ".map((e) => [e.value, e.selectionStart, e.selectionEnd])")
        loaded = PageDriver(self.driver, session.base_url())
        for name, act in cases.items():
            with self.subTest(case=name):
                loaded.load("coresizer.html")
                act(loaded)
                expected = loaded.js(state)
                self.released.clear()
                self.open_without_module("coresizer.html")
                act(self.page)
                self.module_arrives()
                self.assertEqual(self.page.js(state), expected)

    def test_held_typing_ends_as_the_same_typing_with_the_module_there(self):
        def typed(keys):
            return lambda page: (page.click("Edit1"), page.keys(*keys))

        self.ends_as_with_the_module_there({
            "refused letters among digits": typed(["1a2b"]),
            "separators, one passes": typed(["1.,5,"]),
            "after another field": lambda page: (typed(["4a"])(page), page.click("Edit2"),
                                                 page.keys("x5"), page.click("Edit1"), page.keys("6")),
        })

    def test_held_composing_and_typing_over_a_selection_end_as_with_the_module_there(self):
        session.require_chromium()  # an input method and the clipboard through DevTools

        def composed(text):
            return lambda page: (page.click("Edit1"), page.compose(text))

        def over_pasted_text(text, keys):
            # Pasted text passes no filter, so it is in the field at once.
            return lambda page: (page.paste("Edit1", text), page.chord(Keys.CONTROL, "a"),
                                 page.keys(*keys))

        self.ends_as_with_the_module_there({
            "composed": composed("1.5.3а"),
            "over a selection": over_pasted_text("99", ["3a"]),
        })

if __name__ == "__main__":
    unittest.main()
