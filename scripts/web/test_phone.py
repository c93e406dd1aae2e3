"""Both pages on a phone: a 390 x 844 viewport with a touch screen, smaller ones,
and phones held sideways. Windows are laid out for the width, texts are legible,
every touch target takes a finger, nothing scrolls sideways or shifts after the
first paint, a title bar scrolls the page, number fields ask for the decimal
keypad, and taps work; exactly one layout applies at every size, turning the
phone keeps what the page holds, and the safe area of a notched screen is kept
clear."""
import itertools
import unittest

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import phone_metrics
import session

WIDTH = 390

# The phones measured: the common large one, a small one, and the narrowest
# width a page has to reflow to without scrolling sideways; then three held
# sideways.
UPRIGHT = ((390, 844), (360, 640), (320, 568))
SIDEWAYS = ((844, 390), (740, 360), (915, 412))
SCREENS = UPRIGHT + SIDEWAYS
SMALLEST_TEXT = 14
SMALLEST_FIELD_TEXT = 16  # below this, phones zoom in on a field that takes the focus
SMALLEST_TARGET = 44

# The left and right edges of every window of the desk shown.
WINDOW_SIDES = (
    "return Array.from(document.querySelectorAll('.desk > .window')).filter((w) => !w.hidden)"
    "  .map((w) => { const r = w.getBoundingClientRect(); return [r.left, r.right]; });"
)


class Phone(unittest.TestCase):
    def setUp(self):
        self.page = session.phone()

    def assert_fits_the_width(self):
        sizes = self.page.js(
            "const root = document.documentElement;"
            "const rights = Array.from(document.querySelectorAll('.window'))"
            "  .filter((w) => !w.hidden).map((w) => w.getBoundingClientRect().right);"
            "return [root.clientWidth, root.scrollWidth, Math.max(0, ...rights)];"
        )
        client, scroll, right = sizes
        self.assertEqual(client, WIDTH)
        self.assertLessEqual(scroll, client, "the page scrolls sideways")
        self.assertLessEqual(right, client + 0.5)

    def tap_and_type(self, element_id, text):
        # A tap puts the caret into the field; the "0" there is selected and typed over.
        self.page.tap(element_id)
        self.page.chord(Keys.CONTROL, "a")
        self.page.keys(text)

    def test_tankcalc(self):
        self.page.load("tankcalc.html")
        self.assert_fits_the_width()
        for button in (1, 2, 3, 4, 5):
            self.page.tap(f"Form1-SpeedButton{button}")
        for form in range(2, 7):
            self.assertTrue(self.page.visible(f"Form{form}"))
        self.assert_fits_the_width()
        self.assertEqual(self.page.element("Form4-Edit1").get_attribute("inputmode"), "decimal")
        self.tap_and_type("Form4-Edit1", "1")
        self.tap_and_type("Form4-Edit2", "100")
        self.page.tap("Form4-Button1")
        self.assertEqual(self.page.text("Form4-Button1"), session.in_language(
            "Значение частоты: 503.29212 килогерц", "Frequency: 503.29212 kHz"))
        self.page.tap("Form2-Button1")
        self.assertEqual(self.page.box()[2], session.in_language(
            "Введено неверное значение !", "Invalid value entered!"))
        self.page.tap("MessageBox-OK")
        self.assertTrue(self.page.no_box())
        self.page.tap("Form4-close")
        self.assertFalse(self.page.visible("Form4"))

    def test_coresizer(self):
        self.page.load("coresizer.html")
        self.assert_fits_the_width()
        for n in range(1, 11):
            self.assertEqual(self.page.element(f"Edit{n}").get_attribute("inputmode"), "decimal")
        self.page.tap("Edit1")
        self.page.keys("12")
        self.page.tap("Edit2")
        self.page.keys("2")
        self.page.tap("Edit9")  # the tap moves the focus: Edit2's exit runs
        self.assertEqual((self.page.value("Edit18"), self.page.value("Edit11")), ("30", "6,85"))
        self.page.tap("BitBtn2")
        self.assertEqual(self.page.box()[2], "Floating point division by zero.")
        self.page.tap("MessageBox-OK")
        self.assertTrue(self.page.no_box())
        self.page.tap("RadioButton2")
        self.assertTrue(self.page.element("RadioButton2").is_selected())

    def test_a_tap_beside_an_open_box_leaves_it_the_focus(self):
        self.page.load("coresizer.html")
        self.page.tap("BitBtn2")
        self.page.box()
        self.page.tap_at(5, 5)  # the dimmed page above the box
        self.assertEqual(self.page.focused(), "MessageBox-OK")
        self.page.close_box(Keys.ESCAPE)
        self.assertTrue(self.page.no_box())

    def test_a_touch_on_another_window_moves_no_focus_into_it(self):
        # The windows stand one below the other: none comes forward, and a touch
        # that scrolls brings up no keyboard for a field.
        self.page.load("tankcalc.html")
        self.page.tap("Form1-SpeedButton1")
        self.page.tap("Form1-SpeedButton2")
        self.assertEqual(self.page.focused(), "Form3-Button1")
        self.page.tap("Form2-caption")
        self.assertEqual(self.page.focused(), "Form3-Button1")


class PhoneTargets(unittest.TestCase):
    def check(self, page, what):
        figures = phone_metrics.measure(page)
        client = figures["viewport"][0]
        self.assertLessEqual(figures["scrollWidth"], client, f"{what}: the page scrolls sideways")
        self.assertEqual(figures["overflowing"], [], f"{what}: beyond the screen's edge")
        self.assertGreaterEqual(figures["text"][0], SMALLEST_TEXT, f"{what}: text {figures['text']}")
        self.assertGreaterEqual(figures["target"][0], SMALLEST_TARGET, f"{what}: target {figures['target']}")
        if figures["input"][0] is not None:
            self.assertGreaterEqual(
                figures["input"][0], SMALLEST_FIELD_TEXT, f"{what}: field {figures['input']}"
            )
        width, height = figures["viewport"]
        if width > height:
            # Sideways, the windows are as wide as upright (the screen's height), centred.
            for left, right in page.js(WINDOW_SIDES):
                self.assertAlmostEqual(right - left, height, delta=0.5, msg=what)
                self.assertAlmostEqual(left, width - right, delta=1, msg=what)

    def test_every_screen(self):
        for width, height in SCREENS:
            page = session.phone(width, height)
            phone_metrics.slow_network(page.driver)
            try:
                for name in ("coresizer", "tankcalc"):
                    with self.subTest(page=name, screen=f"{width}x{height}"):
                        page.load(f"{name}.html")
                        self.assertEqual(phone_metrics.layout_shift(page), 0, "the layout shifts")
                        self.check(page, f"{name} at {width}")
                with self.subTest(page="tankcalc, every dialog", screen=f"{width}x{height}"):
                    for button in (1, 2, 3, 4, 5):
                        page.tap(f"Form1-SpeedButton{button}")
                    self.check(page, f"tankcalc's dialogs at {width}")
                    page.tap("Form2-Button1")
                    page.box()
                    self.check(page, f"the message box at {width}")
                    page.tap("MessageBox-OK")
            finally:
                phone_metrics.slow_network(page.driver, 0)

    def test_a_title_bar_scrolls_the_page(self):
        page = session.phone(360, 640)
        page.load("tankcalc.html")
        page.tap("Form1-SpeedButton2")
        bar = page.driver.find_element(By.CSS_SELECTOR, "#Form3 .titlebar")
        page.scroll_to(bar)
        before = page.js("return window.scrollY")
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        swipe = ActionBuilder(page.driver, mouse=finger, duration=300)
        swipe.pointer_action.move_to(bar).pointer_down()
        swipe.pointer_action.move_by(0, 200)
        swipe.pointer_action.pointer_up()
        swipe.perform()
        # The dialog is the last window of the page: the swipe scrolls back up.
        self.assertGreater(before, 0)
        self.assertLess(page.js("return window.scrollY"), before - 50)
        # The window stays where the layout puts it: the swipe did not drag it.
        self.assertEqual(page.js("return document.getElementById('Form3').style.top"), "")


# Which layout is in force, seen three ways: phone.css (a field in the flow of its
# row), the generated rules of each layout (the desktop's place and drawing order
# of every control, the phone's width of every field), and the page script.
LAYOUT_IN_FORCE = """
const field = document.querySelector('.edit');
const style = getComputedStyle(field);
return [style.position === 'static', style.zIndex !== 'auto', style.flexBasis !== 'auto',
        CalcPage.layout()];
"""

# Waits until the page has been drawn anew.
NEXT_FRAME = "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(done));"

# What the page holds: every field's text, every button's and label's caption.
PAGE_TEXTS = """
return Array.from(document.querySelectorAll('input[type=text], .button, .label, .memo'))
  .map((e) => [e.id, e.tagName === 'INPUT' ? e.value : e.textContent]);
"""

# Where every shown window starts on the page, and the focused control's box.
WINDOW_TOPS = """
return Array.from(document.querySelectorAll('.window')).filter((w) => !w.hidden)
  .map((w) => [w.id, w.getBoundingClientRect().top + window.scrollY]);
"""
FOCUSED_BOX = """
const box = document.activeElement.getBoundingClientRect();
return [box.top, box.bottom, window.innerHeight];
"""


class LayoutByWindowSize(unittest.TestCase):
    """The browser's own pointer (a mouse here) and windows of many sizes: in
    WebKit too, where no phone can be emulated."""

    def test_exactly_one_layout_applies_at_every_window_size(self):
        page = session.desktop()
        self.addCleanup(page.driver.set_window_rect, width=1280, height=900)
        for name in ("tankcalc", "coresizer"):
            page.driver.set_window_rect(width=1280, height=900)
            page.load(f"{name}.html")
            desktop_width = max(600, page.js("return document.getElementById('Desk').offsetWidth") + 16)
            for width, height in itertools.product((400, 640, 700, 900), (420, 600)):
                with self.subTest(page=name, size=f"{width}x{height}"):
                    page.driver.set_window_rect(width=width, height=height)
                    # The page script's view follows at the next rendering of the page.
                    page.driver.execute_async_script(NEXT_FRAME)
                    inner_width, inner_height, coarse = page.js(
                        "return [innerWidth, innerHeight, matchMedia('(pointer: coarse)').matches]")
                    sheet, placed, sized, script = page.js(LAYOUT_IN_FORCE)
                    phone = inner_width < desktop_width or (coarse and inner_height < 500)
                    self.assertEqual((sheet, placed, sized, script),
                                     (phone, not phone, phone, "phone" if phone else "desktop"))


class Postures(unittest.TestCase):
    """A phone turned, a touch screen of any size, a mouse on a narrow window: a
    browser of its own whose screen the tests change on the open page."""

    def setUp(self):
        self.page = session.emulated()

    def screen(self, width, height, touch=True):
        phone_metrics.emulate_screen(self.page.driver, width, height, touch)
        # The new layout is drawn in the next frame.
        self.page.driver.execute_async_script(NEXT_FRAME)

    def desktop_width(self, name):
        """The narrowest viewport that takes the desktop: the desk and the page's margins."""
        self.screen(1280, 900, touch=False)
        self.page.load(f"{name}.html")
        return max(600, self.page.js("return document.getElementById('Desk').offsetWidth") + 16)

    def test_exactly_one_layout_applies_at_every_size(self):
        widths = (320, 360, 412, 599, 600, 654, 655, 740, 844, 915, 1024, 1280)
        heights = (360, 412, 499, 500, 640, 844)
        for name in ("tankcalc", "coresizer"):
            desktop_width = self.desktop_width(name)
            for width, height, touch in itertools.product(widths, heights, (True, False)):
                with self.subTest(page=name, size=f"{width}x{height}", touch=touch):
                    self.screen(width, height, touch)
                    sheet, placed, sized, script = self.page.js(LAYOUT_IN_FORCE)
                    phone = width < desktop_width or (touch and height < 500)
                    self.assertEqual((sheet, placed, sized, script),
                                     (phone, not phone, phone, "phone" if phone else "desktop"))

    def test_turning_the_phone_keeps_every_text_and_the_focus(self):
        turns = ((390, 844), (844, 390), (360, 640), (740, 360), (412, 915), (915, 412),
                 (390, 844))
        self.screen(390, 844)
        self.page.load("tankcalc.html")
        for button in (1, 2, 3, 4, 5):
            self.page.tap(f"Form1-SpeedButton{button}")
        for field, text in (("Form2-Edit1", "1000"), ("Form2-Edit2", "100"), ("Form6-Edit1", "2")):
            Phone.tap_and_type(self, field, text)
        self.page.tap("Form2-Button1")
        Phone.tap_and_type(self, "Form4-Edit2", "47")
        self.check_turns("tankcalc", turns, "Form4-Edit2")

        self.screen(390, 844)
        self.page.load("coresizer.html")
        for field, text in (("Edit1", "12"), ("Edit2", "2"), ("Edit9", "3"), ("Edit10", "4")):
            Phone.tap_and_type(self, field, text)
        self.page.tap("BitBtn2")
        self.page.tap("Edit3")
        self.check_turns("coresizer", turns, "Edit3")

    def check_turns(self, name, turns, focused):
        texts = self.page.js(PAGE_TEXTS)
        for width, height in turns:
            with self.subTest(page=name, size=f"{width}x{height}"):
                self.screen(width, height)
                self.assertEqual(self.page.js("return CalcPage.layout()"), "phone")
                self.assertEqual(self.page.js(PAGE_TEXTS), texts)
                self.assertEqual(self.page.focused(), focused)
                top, bottom, screen_height = self.page.js(FOCUSED_BOX)
                self.assertGreaterEqual(top, -1, "the focused field is above the screen")
                self.assertLessEqual(bottom, screen_height + 1, "the focused field is below the screen")
                for window, window_top in self.page.js(WINDOW_TOPS):
                    self.assertGreaterEqual(window_top, 0, f"{window} starts above the page")

    def test_a_notched_screen_keeps_its_safe_area_clear(self):
        shown = (
            "const [top, right, bottom, left] = arguments;"
            "const width = document.documentElement.clientWidth;"
            "return Array.from(document.querySelectorAll('.window, .window *'))"
            "  .filter((e) => e.getClientRects().length && !e.closest('[hidden]'))"
            "  .map((e) => [e.id || e.className, e.getBoundingClientRect(), window.scrollY])"
            "  .filter(([id, r, y]) => r.left < left - 0.5 || r.right > width - right + 0.5"
            "    || r.top + y < top - 0.5).map(([id]) => id);"
        )
        insets = (((390, 844), (47, 0, 34, 0)), ((844, 390), (0, 47, 21, 47)))
        try:
            for (width, height), (top, right, bottom, left) in insets:
                phone_metrics.emulate_safe_area(self.page.driver, top, right, bottom, left)
                for name in ("tankcalc", "coresizer"):
                    with self.subTest(page=name, size=f"{width}x{height}"):
                        self.screen(width, height)
                        self.page.load(f"{name}.html")
                        if name == "tankcalc":
                            for button in (1, 2, 3, 4, 5):
                                self.page.tap(f"Form1-SpeedButton{button}")
                        self.assertEqual(self.page.js(shown, top, right, bottom, left), [])
        finally:
            phone_metrics.emulate_safe_area(self.page.driver)

    def test_a_touch_screen_of_any_size_has_close_boxes_and_box_buttons_for_a_finger(self):
        sizes = (
            "return Array.from(document.querySelectorAll('.closebox, #MessageBox-OK'))"
            "  .filter((e) => e.getClientRects().length)"
            "  .map((e) => { const r = e.getBoundingClientRect();"
            "                return [e.id, Math.min(r.width, r.height)]; });"
        )
        for width, height in ((1024, 768), (1280, 800), (768, 1024)):
            with self.subTest(size=f"{width}x{height}"):
                self.screen(width, height)
                self.page.load("coresizer.html")
                self.assertEqual(self.page.js("return CalcPage.layout()"), "desktop")
                self.page.tap("BitBtn2")
                self.page.box()
                measured = self.page.js(sizes)
                self.assertEqual({id for id, _ in measured}, {"Form1-close", "MessageBox-OK"})
                for control, size in measured:
                    self.assertGreaterEqual(size, SMALLEST_TARGET, control)
                self.page.tap("MessageBox-OK")

    def test_each_field_of_a_row_shows_the_row_unit_beside_it(self):
        # The designed rows give their unit once, after the last field, in the run's language.
        units = {"ru": ("В", "A", "бр.", "мм."), "en": ("V", "A", "t.", "mm")}[session.LANGUAGE]
        rows = dict(zip(units, (
            ("Edit1", "Edit3", "Edit5", "Edit7"),
            ("Edit2", "Edit4", "Edit6", "Edit8"),
            ("Edit19", "Edit21", "Edit23", "Edit24"),
            ("Edit20", "Edit22", "Edit25", "Edit26"),
        )))
        beside = (
            "const field = document.getElementById(arguments[0]);"
            "const box = field.getBoundingClientRect();"
            "return Array.from(field.parentElement.querySelectorAll(':scope > .label'))"
            "  .filter((u) => u.getClientRects().length && field.compareDocumentPosition(u) & 4)"
            "  .map((u) => { const r = u.getBoundingClientRect();"
            "    return [u.textContent, r.left >= box.right && r.left - box.right < 16"
            "            && r.top < box.bottom && r.bottom > box.top,"
            "            u.getAttribute('aria-hidden')]; });"
        )
        for width, height in ((390, 844), (360, 640), (844, 390)):
            self.screen(width, height)
            self.page.load("coresizer.html")
            for unit, fields in rows.items():
                for field in fields:
                    with self.subTest(size=f"{width}x{height}", field=field):
                        # The last field's unit is the designed one, the others' its copies.
                        hidden = None if field == fields[-1] else "true"
                        self.assertEqual(self.page.js(beside, field), [[unit, True, hidden]])
        self.screen(1280, 900, touch=False)
        self.page.load("coresizer.html")
        self.assertEqual(self.page.js(
            "return Array.from(document.querySelectorAll('.unit-copy'))"
            "  .filter((u) => u.getClientRects().length).length"), 0)

    def test_the_memo_text_flows_in_the_width_of_a_phone(self):
        # Every line of the text but the paragraph's last reaches near the memo's
        # right edge, and the signature, the last line, ends at the right end.
        lines = """
        const memo = document.getElementById('Form1-Memo1');
        const style = getComputedStyle(memo);
        const box = memo.getBoundingClientRect();
        const start = box.left + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft);
        const end = box.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight);
        const walker = document.createTreeWalker(memo, NodeFilter.SHOW_TEXT);
        const rects = [];
        while (walker.nextNode()) {
          const range = document.createRange();
          range.selectNodeContents(walker.currentNode);
          rects.push(...range.getClientRects());
        }
        const lines = new Map();
        for (const r of rects) {
          if (r.width < 1) continue;
          const top = Math.round(r.top);
          const [left, right] = lines.get(top) || [Infinity, -Infinity];
          lines.set(top, [Math.min(left, r.left), Math.max(right, r.right)]);
        }
        return Array.from(lines.entries()).sort((a, b) => a[0] - b[0])
          .map(([, [left, right]]) => [(left - start) / (end - start), (right - start) / (end - start)]);
        """
        for width, height in ((390, 844), (360, 640), (320, 568), (844, 390)):
            with self.subTest(size=f"{width}x{height}"):
                self.screen(width, height)
                self.page.load("tankcalc.html")
                *text, signature = self.page.js(lines)
                self.assertGreater(len(text), 1)
                for left, right in text[:-1]:
                    self.assertGreater(right, 0.75, f"a ragged line: {text}")
                # The signature alone on its line, at the right end.
                self.assertGreater(signature[0], 0.5, signature)
                self.assertAlmostEqual(signature[1], 1, delta=0.02)

if __name__ == "__main__":
    unittest.main()
