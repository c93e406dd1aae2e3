"""Both pages on a phone: a 390 x 844 viewport with a touch screen. Windows are
scaled to the width, nothing scrolls sideways, number fields ask for the decimal
keypad, and taps work."""
import unittest

from selenium.webdriver.common.keys import Keys

import session

WIDTH = 390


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
        self.assertEqual(self.page.text("Form4-Button1"), "Значение частоты: 503.29212 килогерц")
        self.page.tap("Form2-Button1")
        self.assertEqual(self.page.box()[2], "Введено неверное значение !")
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


if __name__ == "__main__":
    unittest.main()
