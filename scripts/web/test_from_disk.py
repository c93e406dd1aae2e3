"""The pages opened from disk (file://), as a user who double-clicks them: the
folder's pages, and each single-file page alone in an empty folder. They
calculate, say nothing to the console and load nothing from elsewhere."""
import pathlib
import shutil
import tempfile
import unittest

from selenium.webdriver.support.ui import WebDriverWait

import session
from pages import PageDriver
from worked_examples import examples

# Every control's place and size on the page, and whether it shows.
PLACES = """
return Array.from(document.querySelectorAll('#Desk [id]'), (e) => {
  const r = e.getBoundingClientRect();
  return [e.id, r.left, r.top, r.width, r.height, e.checkVisibility()];
});
"""


def single_file(name, language=None):
    """The single file of page `name` in a language: tankcalc.html, tankcalc-en.html."""
    language = language or session.LANGUAGE
    return name if language == "ru" else name.replace(".html", f"-{language}.html")


def severe(driver):
    return [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]


class FromDisk(unittest.TestCase):
    def setUp(self):
        session.require_chromium()  # the console log
        self.driver = session.desktop().driver
        severe(self.driver)  # what earlier tests left in the log

    def open(self, folder, name):
        page = PageDriver(self.driver, pathlib.Path(folder).resolve().as_uri() + "/")
        page.load(name)
        return page

    def requests(self, page):
        return page.js("return performance.getEntriesByType('resource').map((e) => e.name)")

    def test_each_single_file_works_alone_in_an_empty_folder(self):
        single = pathlib.Path(session.SITE).parent / "single"
        for name, (example, result) in examples().items():
            with self.subTest(page=name):
                folder = tempfile.mkdtemp(prefix="web-single-")
                self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
                shutil.copy(single / single_file(name), folder)
                page = PageDriver(self.driver, pathlib.Path(folder).resolve().as_uri() + "/")
                page.load_path(single_file(name))
                self.assertEqual(example(page), result)
                self.assertEqual(self.requests(page), [])
                self.assertEqual(severe(self.driver), [])

    def test_each_single_file_is_laid_out_as_its_page_on_a_desktop_and_on_a_phone(self):
        single = pathlib.Path(session.SITE).parent / "single"
        for browser in (session.desktop, session.phone):
            served = browser()
            on_disk = PageDriver(served.driver, single.resolve().as_uri() + "/")
            for name in examples():
                with self.subTest(page=name, browser=browser.__name__):
                    served.load(name)
                    expected = served.js(PLACES)
                    on_disk.load_path(single_file(name))
                    self.assertEqual(on_disk.js(PLACES), expected)
                    self.assertGreater(len(expected), 20)

    def test_the_single_files_link_to_each_other_by_name(self):
        # Side by side, as the release archive has them: the language link of each
        # leads to the other language's file, which calculates in its language.
        single = pathlib.Path(session.SITE).parent / "single"
        page = PageDriver(self.driver, single.resolve().as_uri() + "/")
        for name in examples():
            for language in session.LANGUAGES:
                with self.subTest(page=name, language=language):
                    page.load_path(single_file(name, language))
                    [other] = [code for code in session.LANGUAGES if code != language]
                    page.click(f"Language-{other}")
                    WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
                        "return document.body.dataset.ready === 'true' && "
                        "document.documentElement.lang === arguments[0]", other))
                    self.assertEqual(self.driver.current_url, page.base + single_file(name, other))
                    self.assertEqual(severe(self.driver), [])

    def test_the_folder_pages_work_from_disk(self):
        for name, (example, result) in examples().items():
            with self.subTest(page=name):
                page = self.open(session.SITE, name)
                self.assertEqual(example(page), result)
                for url in self.requests(page):
                    self.assertTrue(url.startswith(page.base), url)
                self.assertEqual(severe(self.driver), [])


if __name__ == "__main__":
    unittest.main()
