"""Both pages on a phone: a 390 x 844 viewport with a touch screen, and smaller
ones. Windows are laid out for the width, texts are legible, every touch target
takes a finger, nothing scrolls sideways or shifts after the first paint, a title
bar scrolls the page, number fields ask for the decimal keypad, and taps work."""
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
# width a page has to reflow to without scrolling sideways.
SCREENS = ((390, 844), (360, 640), (320, 568))
SMALLEST_TEXT = 12
SMALLEST_FIELD_TEXT = 16  # below this, phones zoom in on a field that takes the focus
SMALLEST_TARGET = 44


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


if __name__ == "__main__":
    unittest.main()
