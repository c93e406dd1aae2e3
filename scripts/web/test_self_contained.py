"""The site folder is self-contained: every request of a page stays in it, the
Content-Security-Policy allows nothing else, and nothing breaks it."""
import html.parser
import pathlib
import unittest

import session

PAGES = ["index.html", "tankcalc.html", "coresizer.html"]
POLICY = ("default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
          "img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; "
          "worker-src 'self'; base-uri 'none'; form-action 'none'")


class InlineCode(html.parser.HTMLParser):
    """Collects what a strict policy would refuse: inline scripts, styles and handlers."""

    def __init__(self):
        super().__init__()
        self.found = []
        self.policy = None

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "script" and "src" not in attributes:
            self.found.append("inline <script>")
        if tag == "style":
            self.found.append("<style> element")
        for name in attributes:
            if name == "style" or name.startswith("on"):
                self.found.append(f"{name}= on <{tag}>")
        if tag == "meta" and attributes.get("http-equiv") == "Content-Security-Policy":
            self.policy = attributes.get("content")


class SelfContained(unittest.TestCase):
    def test_pages_carry_the_policy_and_no_inline_code(self):
        for name in PAGES:
            with self.subTest(page=name):
                parser = InlineCode()
                path = pathlib.Path(session.SITE, session.page_path(name))
                parser.feed(path.read_text(encoding="utf-8"))
                self.assertEqual(parser.policy, POLICY)
                self.assertEqual(parser.found, [])

    def test_every_request_stays_in_the_folder_and_nothing_is_refused(self):
        session.require_chromium()  # the console log
        page = session.desktop()
        for name in PAGES:
            with self.subTest(page=name):
                page.driver.get(page.base + session.page_path(name))
                if name != "index.html":
                    page.load(name)
                # Fonts and the modules are requested as the page needs them.
                page.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "document.fonts.ready.then(() => done(true));"
                )
                urls = page.js("return performance.getEntriesByType('resource').map((e) => e.name)")
                self.assertTrue(urls)
                for url in urls:
                    self.assertTrue(url.startswith(page.base), url)
                errors = [entry for entry in page.driver.get_log("browser")
                          if entry["level"] == "SEVERE" and "favicon" not in entry["message"]]
                self.assertEqual(errors, [], [e["message"] for e in errors])


if __name__ == "__main__":
    unittest.main()
