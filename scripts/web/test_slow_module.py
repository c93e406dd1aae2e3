"""A slow connection: the pages fetch their WebAssembly after the first paint, and
a person may type, edit and click before it has arrived. The edits show at once,
unfiltered; what needs the module is held and runs, in order, once it is there:
the end result is the same as the same keys and clicks give with the module
loaded from the start, but where a refused character was shown and edited."""
import time
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import hosting_server
import session
from pages import PageDriver
from worked_examples import CORESIZER, TANKCALC

# The longest the server holds a .wasm when the test never lets it go.
LONGEST_HOLD = 30  # s
READY = "return document.body.dataset.ready === 'true'"
WASM_FETCHED = ("return performance.getEntriesByType('resource')"
                ".some((e) => e.name.endsWith('.wasm') && e.responseEnd > 0)")
# What a page shows: every field's text, the selection of each field that takes
# text, the captions of tankcalc's calculating buttons, the focus and an open box's text.
STATE = """
const fields = Array.from(document.querySelectorAll('#Desk input'));
const box = document.getElementById('MessageBox-text');
return {
  texts: fields.map((f) => [f.id, f.value]),
  selections: fields.filter((f) => !f.readOnly).map((f) => [f.id, f.selectionStart, f.selectionEnd]),
  caption: Array.from(document.querySelectorAll('[data-action="calculate"]'), (b) => b.textContent),
  focus: document.activeElement && document.activeElement.id,
  box: box && box.textContent,
};"""


def settled_state(page):
    """The page's state once it has stopped changing (a box takes the focus a
    moment after it opens)."""
    last = page.js(STATE)
    for _ in range(40):
        time.sleep(0.05)
        now = page.js(STATE)
        if now == last:
            return now
        last = now
    raise AssertionError("the page keeps changing")


def do(page, steps):
    """Does `steps` on the page: key strings sent as they are, or functions of the
    page (a chord, a paste)."""
    for step in steps:
        if callable(step):
            step(page)
        else:
            page.keys(step)


def typed_into(field, *steps):
    """Clicks `field`, then does `steps`."""
    return lambda page: (page.click(field), do(page, steps))


def chord(modifier, key, times=1):
    def press(page):
        for _ in range(times):
            page.chord(modifier, key)
    return press


def pasted(text):
    return lambda page: (page.put_on_clipboard(text), page.chord(Keys.CONTROL, "v"))


def dropped(field, text):
    return lambda page: page.drop(field, text)


def composed(text):
    return lambda page: page.compose(text)


def then_calculated(act):
    """`act` in Edit1 (U 2.1), then 2 typed into Edit2 (I 2.1) and Edit2 left:
    its exit calculates from Edit1's text."""
    return lambda page: (act(page), page.keys(Keys.TAB, "2", Keys.TAB))


class BeforeTheModuleArrives(unittest.TestCase):
    def setUp(self):
        self.driver = session.desktop().driver
        host = self.enterContext(hosting_server.test_host(session.SITE, hold_wasm=True,
                                                          longest_hold=LONGEST_HOLD))
        self.base, self.released = host.base, host.released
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
        # Shown as typed meanwhile, the letter too: the filter takes it out once the module is there.
        self.assertEqual(self.page.value("Edit1"), "12a")
        self.page.replace_text("Edit2", "2")
        self.page.keys(Keys.TAB)
        self.module_arrives()
        results = lambda: (self.page.value("Edit18"), self.page.value("Edit11"))  # noqa: E731
        self.assertEqual(self.wait_for(results, CORESIZER), CORESIZER)
        self.assertEqual(self.page.value("Edit1"), "12")
        self.assertEqual(self.page.value("Edit2"), "2")

    def ends_as_with_the_module_there(self, page_name, cases):
        """Does each case's actions on the page once with the module there and once
        before it comes: the same texts, selections, focus, box and results."""
        loaded = PageDriver(self.driver, session.base_url())
        for name, act in cases.items():
            with self.subTest(case=name):
                loaded.load(page_name)
                act(loaded)
                expected = settled_state(loaded)
                self.released.clear()
                self.open_without_module(page_name)
                act(self.page)
                self.module_arrives()
                self.assertEqual(settled_state(self.page), expected)

    def test_held_typing_ends_as_the_same_typing_with_the_module_there(self):
        self.ends_as_with_the_module_there("coresizer.html", {
            "refused letters among digits": typed_into("Edit1", "1a2b"),
            "separators, one passes": typed_into("Edit1", "1.,5,"),
            "after another field": lambda page: (typed_into("Edit1", "4a")(page), page.click("Edit2"),
                                                 page.keys("x5"), page.click("Edit1"), page.keys("6")),
        })

    def test_held_edits_end_as_the_same_edits_with_the_module_there(self):
        self.ends_as_with_the_module_there("coresizer.html", {
            name: then_calculated(act) for name, act in {
                "type, Backspace, type": typed_into("Edit1", "12", Keys.BACKSPACE, "5"),
                "type, Left, type": typed_into("Edit1", "12", Keys.LEFT, "5"),
                "type, Home, type, End, type": typed_into("Edit1", "12", Keys.HOME, "3", Keys.END, "4"),
                "select all, type": typed_into("Edit1", "12", chord(Keys.CONTROL, "a"), "7"),
                "Delete in the middle": typed_into("Edit1", "1234", Keys.LEFT, Keys.LEFT, Keys.DELETE, "9"),
                "a selection made with Shift, typed over": typed_into(
                    "Edit1", "1234", chord(Keys.SHIFT, Keys.LEFT, 2), "5"),
                # The browser's regional settings are Russian: a comma is the separator.
                "a word deleted": typed_into("Edit1", "1,5", chord(Keys.CONTROL, Keys.BACKSPACE), "2"),
                "a refused key over a selection": typed_into("Edit1", "12", chord(Keys.SHIFT, Keys.LEFT), "x3"),
                # Edit2's exit finds U 2.1 empty: its box takes the 5.
                "a box takes the keys after it": typed_into("Edit2", "2", Keys.TAB, "5"),
                "the fields cleared between": lambda page: (
                    typed_into("Edit1", "12")(page), page.click("BitBtn3"), typed_into("Edit1", "5")(page)),
            }.items()
        })

    def test_held_pasting_dropping_and_composing_end_as_with_the_module_there(self):
        session.require_chromium()  # the clipboard, a drop and an input method through DevTools
        self.ends_as_with_the_module_there("coresizer.html", {
            name: then_calculated(act) for name, act in {
                "type, paste": typed_into("Edit1", "12", pasted("34")),
                "paste, Left, type": typed_into("Edit1", pasted("12"), Keys.LEFT, "5"),
                "type, cut, type": typed_into("Edit1", "1234", chord(Keys.SHIFT, Keys.LEFT, 2),
                                              chord(Keys.CONTROL, "x"), "9"),
                "pasted text is not filtered": typed_into("Edit1", "1", pasted("x2"), Keys.HOME, "3"),
                "type, drop, type": typed_into("Edit1", "12", dropped("Edit1", "8"), "5"),
                "type, compose, Backspace": typed_into("Edit1", "1", composed("2,5"), Keys.BACKSPACE),
                "composed": typed_into("Edit1", composed("1.5.3а")),
                "typed over pasted text": typed_into("Edit1", pasted("99"), chord(Keys.CONTROL, "a"), "3a"),
            }.items()
        })

    def test_a_composition_under_way_as_the_module_comes_is_held_until_it_ends(self):
        session.require_chromium()  # an input method through DevTools
        loaded = PageDriver(self.driver, session.base_url())
        loaded.load("coresizer.html")
        typed_into("Edit1", "1", composed("2,5a"), "3")(loaded)
        expected = settled_state(loaded)
        self.open_without_module("coresizer.html")
        typed_into("Edit1", "1")(self.page)
        self.page.composing("2,5a")
        self.released.set()
        # The .wasm comes and compiles; the page waits for the composition.
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(WASM_FETCHED))
        time.sleep(0.5)
        self.assertFalse(self.page.js(READY))
        self.page.commit("2,5a")
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(READY))
        self.page.keys("3")
        self.assertEqual(settled_state(self.page), expected)

    def test_held_edits_act_on_the_text_shown_meanwhile(self):
        # A refused character shows until the module is there; a Backspace the user
        # aimed at it takes it, not the digit before it.
        self.open_without_module("coresizer.html")
        typed_into("Edit1", "1a", Keys.BACKSPACE, "2", Keys.LEFT)(self.page)
        self.assertEqual(self.page.value("Edit1"), "12")
        self.module_arrives()
        self.assertEqual(settled_state(self.page)["selections"][0], ["Edit1", 1, 1])
        self.assertEqual(self.page.value("Edit1"), "12")

    def test_tankcalc_fields_take_their_text_natively_before_the_module_came(self):
        # Form2 opens with its first field's text selected; Return calculates.
        def form2(*edit1, edit2=("100",)):
            return lambda page: (page.click("Form1-SpeedButton1"), do(page, edit1), page.keys(Keys.TAB),
                                 do(page, edit2), page.keys(Keys.ENTER))

        self.ends_as_with_the_module_there("tankcalc.html", {
            "type, Backspace, type": form2("10", Keys.BACKSPACE, "000"),
            "type, Left, type": form2("100", Keys.LEFT, "0"),
            "select all, type": form2("5", chord(Keys.CONTROL, "a"), "1000", edit2=("99", Keys.BACKSPACE, "00")),
        })


if __name__ == "__main__":
    unittest.main()
