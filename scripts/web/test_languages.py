"""The pages' languages: the start page at the site's top follows the browser's
languages on a first visit (English where English comes before Russian in them,
Russian otherwise), every page links to itself in the other language, and the
reader's choice by that link is remembered for the start page; the worked examples
give the same digits in both languages."""
import re
import unittest

from selenium.webdriver.support.ui import WebDriverWait

import session
import worked_examples

# (the browser's languages, the start page's language on a first visit)
FIRST_VISITS = [
    ("ru-RU", "ru"),
    ("en-US", "en"),
    ("en-GB,ru", "en"),
    ("ru,en-US", "ru"),
    ("de-DE,en-GB", "en"),   # English before Russian: Russian is not in the list
    ("de-DE,ru,en", "ru"),
    ("de-DE", "ru"),         # no language of ours: the designed one
    ("uk-UA,ru-RU", "ru"),
]
PAGES = ["index.html", "tankcalc.html", "coresizer.html"]


def other(language):
    [code] = [code for code in session.LANGUAGES if code != language]
    return code


class Languages(unittest.TestCase):
    def setUp(self):
        if session.LANGUAGE != session.LANGUAGES[0]:
            self.skipTest("the choice between the languages is tested once")

    def shown(self, page):
        """Waits until the page at the browser's address is loaded; its language."""
        WebDriverWait(page.driver, 10).until(
            lambda d: d.execute_script("return document.readyState") == "complete")
        return page.js("return document.documentElement.lang")

    def open_start_page(self, page):
        page.driver.get(page.base + "index.html")
        return self.shown(page)

    def forget(self, page):
        # A reader who never chose: the browsers are shared by the tests.
        page.driver.get(page.base + "index.html")
        page.js("localStorage.clear()")

    def test_a_first_visit_to_the_start_page_follows_the_browsers_languages(self):
        session.require_chromium()  # a list of languages for the browser
        for languages, expected in FIRST_VISITS:
            with self.subTest(languages=languages):
                page = session.desktop(languages)
                self.forget(page)
                self.assertEqual(self.open_start_page(page), expected)
                self.assertEqual(page.driver.current_url,
                                 page.base + session.page_path("index.html", expected))

    def test_every_page_links_to_itself_in_the_other_language(self):
        page = session.desktop()
        for language in session.LANGUAGES:
            for name in PAGES:
                path = session.page_path(name, language)
                with self.subTest(page=path):
                    page.driver.get(page.base + path)
                    self.assertEqual(self.shown(page), language)
                    alternates = page.js(
                        "return [...document.querySelectorAll('link[rel=alternate]')]"
                        ".map((l) => [l.hreflang, l.href])")
                    self.assertEqual(sorted(alternates), sorted(
                        [code, page.base + session.page_path(name, code)]
                        for code in session.LANGUAGES))
                    link = page.element(f"Language-{other(language)}")
                    self.assertEqual(link.get_attribute("href"),
                                     page.base + session.page_path(name, other(language)))
                    self.assertEqual(link.get_attribute("lang"), other(language))

    def test_the_worked_examples_give_the_same_digits_in_both_languages(self):
        # Only the words around the numbers are translated: the digits, their
        # separators and their count are the number model's in every language.
        page = session.desktop()
        for name, (example, _) in worked_examples.examples().items():
            with self.subTest(page=name):
                shown = {}
                for language in session.LANGUAGES:
                    page.load_path(session.page_path(name, language))
                    shown[language] = str(example(page))
                numbers = {language: re.findall(r"\d+(?:[.,]\d+)*", text)
                           for language, text in shown.items()}
                self.assertTrue(numbers["ru"], shown)
                self.assertEqual(numbers["en"], numbers["ru"], shown)

    def test_the_choice_by_the_link_is_remembered_for_the_start_page(self):
        page = session.desktop("ru-RU")
        self.forget(page)
        self.addCleanup(self.forget, page)
        self.assertEqual(self.open_start_page(page), "ru")
        # (the page where the reader clicks the link, the language chosen)
        for where, language in (("index.html", "en"), ("en/tankcalc.html", "ru"),
                                ("coresizer.html", "en"), ("en/index.html", "ru")):
            with self.subTest(where=where, language=language):
                page.driver.get(page.base + where)
                self.shown(page)
                page.click(f"Language-{language}")
                WebDriverWait(page.driver, 10).until(
                    lambda d: d.execute_script("return document.documentElement.lang") == language)
                self.assertEqual(self.open_start_page(page), language)
                self.assertEqual(page.driver.current_url,
                                 page.base + session.page_path("index.html", language))


if __name__ == "__main__":
    unittest.main()
