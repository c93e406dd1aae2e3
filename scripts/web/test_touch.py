"""A finger on the pages: touch events as a phone's screen sends them (DevTools
Input.dispatchTouchEvent with touch emulation on). The first tap into a field
selects its text, so that typing replaces it, a further tap or a long press
places the caret, a mouse click places it as on the desktop; a window that a tap
opens comes onto the screen, also with the keyboard up, and so does the first
result that ВЬIЧИСЛИТЬ ! changes, smoothly or, when less motion is asked for, at
once; a radio button's caption does what a press on the button does."""
import time
import unittest

from selenium.webdriver.common.by import By

import session
from worked_examples import TANKCALC

TANKCALC_FIELDS = {2: 2, 3: 2, 4: 2, 5: 4, 6: 3}  # dialog -> its number of fields
LAUNCHER_BUTTON = {2: 1, 3: 2, 4: 3, 5: 4, 6: 5}  # dialog -> the speed button opening it
SCREENS = ((390, 844), (360, 640))
SIDEWAYS = ((844, 390),)  # a phone held sideways takes the phone layout too
KEYBOARD_SHARE = 0.45  # the part of the screen's height an on-screen keyboard takes
LONG_PRESS_S = 0.8
DOUBLE_TAP_S = 0.4  # two taps closer than this are a double tap
ZERO_WINDING_1 = session.in_language("Введите стоимости за U21 и I21 которые отличаються от нуля !",
                                     "Enter values of U21 and I21 other than zero!")


class Finger:
    """Touches on a phone page: down and up at a point of the viewport, as the
    touch screen reports them."""

    def __init__(self, page):
        self.page = page
        self.driver = page.driver

    def rect(self, element_id):
        """The element's place in the visual viewport (where touches are reported)."""
        return self.page.js(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect(), v = window.visualViewport;"
            "return [r.x - v.offsetLeft, r.y - v.offsetTop, r.width, r.height];",
            element_id,
        )

    def touch(self, x, y, hold=0.05):
        self.driver.execute_cdp_cmd(
            "Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]}
        )
        time.sleep(hold)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        # The tap's click, its focus and the selection made after it.
        time.sleep(0.15)

    def point(self, element_id, across=0.5):
        """The point `across` of the element's width from its left edge, at mid
        height, once a swipe has brought the element onto the screen."""
        self.page.settle()
        element = self.page.element(element_id)
        if not on_screen(self.page, element):
            self.page.js("arguments[0].scrollIntoView({block: 'center'})", element)
        self.page.settle()
        x, y, width, height = self.rect(element_id)
        return x + across * width, y + height / 2

    def tap(self, element_id, across=0.5):
        self.touch(*self.point(element_id, across))

    def long_press(self, element_id, across=0.5):
        self.touch(*self.point(element_id, across), hold=LONG_PRESS_S)

    def mouse_click(self, element_id, across=0.5):
        x, y = self.point(element_id, across)
        for kind in ("mousePressed", "mouseReleased"):
            self.driver.execute_cdp_cmd(
                "Input.dispatchMouseEvent",
                {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1},
            )
        time.sleep(0.15)


def selection(page):
    return page.js(
        "const e = document.activeElement; return [e.id, e.value, e.selectionStart, e.selectionEnd]"
    )


def on_screen(page, element):
    """Whether the element lies inside the part of the page the user sees (the
    visual viewport)."""
    return page.js(
        "const r = arguments[0].getBoundingClientRect(), v = window.visualViewport;"
        "return r.top >= v.offsetTop - 0.5 && r.bottom <= v.offsetTop + v.height + 0.5;",
        element,
    )


def shorten_screen(page, width, height, how):
    """The screen as the on-screen keyboard leaves it, its height cut by
    KEYBOARD_SHARE: "page", the keyboard shortens the page's viewport; "view", only
    the visual viewport (interactive-widget=resizes-visual), emulated by a zoom
    that leaves the visual viewport as short."""
    if how == "page":
        set_screen(page, width, round(height * (1 - KEYBOARD_SHARE)))
    elif how == "view":
        page.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 1 / (1 - KEYBOARD_SHARE)})


def restore_screen(page, width, height):
    page.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 1})
    set_screen(page, width, height)


def set_screen(page, width, height):
    """The screen's size as the page sees it: a rotation, or the keyboard coming up.
    Chromium's driver sets its phone's screen again on every load."""
    page.driver.execute_cdp_cmd(
        "Emulation.setDeviceMetricsOverride",
        {"width": width, "height": height, "deviceScaleFactor": 3, "mobile": True},
    )


def reduce_motion(page, reduce):
    page.driver.execute_cdp_cmd(
        "Emulation.setEmulatedMedia",
        {"features": [{"name": "prefers-reduced-motion", "value": "reduce" if reduce else ""}]},
    )


class Taps(unittest.TestCase):
    def setUp(self):
        self.page = session.phone()
        self.finger = Finger(self.page)
        self.page.load("tankcalc.html")
        for form in TANKCALC_FIELDS:
            self.finger.tap(f"Form1-SpeedButton{LAUNCHER_BUTTON[form]}")

    def test_the_first_tap_selects_and_typing_replaces(self):
        # Form2, its Edit1 current as designed: a tap near Edit2's left edge
        # would put the caret before its "0", and "100" would make it "1000".
        self.finger.tap("Form2-Edit1")
        self.page.keys("1000")
        self.finger.tap("Form2-Edit2", across=0.03)
        self.assertEqual(selection(self.page), ["Form2-Edit2", "0", 0, 1])
        self.page.keys("100")
        self.finger.tap("Form2-Button1")
        self.assertEqual(self.page.text("Form2-Button1"), TANKCALC[session.LANGUAGE])

    def test_every_field(self):
        # Each field that starts with a text, tapped where a finger lands: at its
        # left edge, its middle, its right edge.
        fields = [f"Form{form}-Edit{n}" for form, count in TANKCALC_FIELDS.items() for n in range(1, count + 1)]
        for at, field in enumerate(fields):
            across = (0.03, 0.5, 0.97)[at % 3]
            with self.subTest(field=field, across=across):
                self.finger.tap(field, across)
                self.assertEqual(selection(self.page), [field, "0", 0, 1])
                self.page.keys("25")
                self.assertEqual(self.page.value(field), "25")
                # Another tap on it places the caret where the finger lands (a
                # moment later: two quick taps on one spot select a word).
                time.sleep(DOUBLE_TAP_S)
                self.finger.tap(field, 0.03)
                self.assertEqual(selection(self.page), [field, "25", 0, 0])
                self.page.keys("1")
                self.assertEqual(self.page.value(field), "125")
                self.finger.tap(field, 0.97)
                self.assertEqual(selection(self.page), [field, "125", 3, 3])

    def test_a_field_tapped_again_after_another_selects_again(self):
        self.finger.tap("Form5-Edit1")
        self.page.keys("12")
        self.finger.tap("Form5-Edit2")
        self.page.keys("3")
        self.finger.tap("Form5-Edit1", 0.97)
        self.assertEqual(selection(self.page), ["Form5-Edit1", "12", 0, 2])
        self.page.keys("7")
        self.assertEqual(self.page.value("Form5-Edit1"), "7")

    def test_a_long_press_places_the_caret(self):
        self.finger.tap("Form6-Edit1")
        self.page.keys("1234")
        self.finger.tap("Form6-Edit2")
        self.finger.long_press("Form6-Edit1", 0.03)
        self.assertEqual(selection(self.page), ["Form6-Edit1", "1234", 0, 0])
        # It was the field's first touch: the tap after it places the caret too.
        self.finger.tap("Form6-Edit1", 0.97)
        self.assertEqual(selection(self.page), ["Form6-Edit1", "1234", 4, 4])

    def test_a_mouse_click_places_the_caret(self):
        self.finger.tap("Form3-Edit1")
        self.page.keys("1234")
        self.finger.tap("Form3-Edit2")
        self.finger.mouse_click("Form3-Edit1", 0.03)
        self.assertEqual(selection(self.page), ["Form3-Edit1", "1234", 0, 0])
        self.finger.mouse_click("Form3-Edit2", 0.97)
        self.assertEqual(selection(self.page), ["Form3-Edit2", "0", 1, 1])


class TapsInCoresizer(unittest.TestCase):
    def test_a_typed_text_is_replaced_too(self):
        page = session.phone()
        finger = Finger(page)
        page.load("coresizer.html")
        finger.tap("Edit1")
        page.keys("20")
        finger.tap("Edit2")
        page.keys("5")
        finger.tap("Edit1", 0.03)  # Edit2's exit runs: 100 VA, and Edit1 selected
        self.assertEqual(selection(page), ["Edit1", "20", 0, 2])
        page.keys("12")
        finger.tap("Edit2", 0.97)
        self.assertEqual(selection(page), ["Edit2", "5", 0, 1])
        page.keys("2")
        finger.tap("Edit9")
        self.assertEqual((page.value("Edit1"), page.value("Edit2"), page.value("Edit18")), ("12", "2", "30"))


class WhatOpensShows(unittest.TestCase):
    def open_every_dialog(self, page, finger):
        """Taps each of the launcher's buttons in turn; checks that the dialog it
        opens shows its title bar and its first field, and has the focus as designed."""
        for form, button in LAUNCHER_BUTTON.items():
            finger.tap(f"Form1-SpeedButton{button}")
            page.settle()
            dialog = page.element(f"Form{form}")
            head = [dialog.find_element(By.CSS_SELECTOR, ".titlebar"), page.element(f"Form{form}-Edit1")]
            self.assertEqual([on_screen(page, part) for part in head], [True, True], f"Form{form}")
            self.assertEqual(page.focused(), dialog.get_attribute("data-active"))

    def test_an_opened_dialog_comes_onto_the_screen(self):
        for width, height in SCREENS + SIDEWAYS:
            for keyboard in (None, "page", "view"):
                with self.subTest(screen=f"{width}x{height}", keyboard=keyboard):
                    page = session.phone(width, height)
                    try:
                        page.load("tankcalc.html")  # a load sets the emulated screen anew
                        shorten_screen(page, width, height, keyboard)
                        self.open_every_dialog(page, Finger(page))
                    finally:
                        restore_screen(page, width, height)

    def test_the_keyboard_coming_up_keeps_the_dialog_on_the_screen(self):
        for width, height in SCREENS:
            for keyboard in ("page", "view"):
                with self.subTest(screen=f"{width}x{height}", keyboard=keyboard):
                    page = session.phone(width, height)
                    finger = Finger(page)
                    try:
                        page.load("tankcalc.html")
                        for form in (3, 4, 5, 6):
                            finger.tap(f"Form1-SpeedButton{LAUNCHER_BUTTON[form]}")
                        finger.tap("Form1-SpeedButton1")  # Form2: the focus goes to its field
                        page.settle()
                        shorten_screen(page, width, height, keyboard)
                        page.settle()
                        head = [page.driver.find_element(By.CSS_SELECTOR, "#Form2 .titlebar"),
                                page.element("Form2-Edit1")]
                        self.assertEqual([on_screen(page, part) for part in head], [True, True])
                        self.assertEqual(page.focused(), "Form2-Edit1")
                    finally:
                        restore_screen(page, width, height)

    def test_the_first_changed_result_comes_onto_the_screen(self):
        for width, height in SCREENS:
            with self.subTest(screen=f"{width}x{height}"):
                page = session.phone(width, height)
                finger = Finger(page)
                page.load("coresizer.html")
                for n, text in ((1, "12"), (2, "2"), (9, "3"), (10, "4")):
                    finger.tap(f"Edit{n}")
                    page.keys(text)
                finger.tap("BitBtn2")  # Edit10's exit, then the calculation
                page.settle()
                self.assertEqual(page.value("Edit15"), "0,15")
                self.assertTrue(on_screen(page, page.element("Edit15")), "I 1 is off the screen")

    def scroll_frames(self, page, act):
        """The page's scroll position at each frame while `act` runs and after."""
        page.js(
            "window.scrolledTo = [];"
            "const start = performance.now();"
            "(function frame() {"
            "  scrolledTo.push(Math.round(window.scrollY));"
            "  if (performance.now() - start < 3000) requestAnimationFrame(frame);"
            "})();"
        )
        act()
        time.sleep(2)
        return page.js("return scrolledTo")

    def test_scrolls_are_smooth_unless_less_motion_is_asked_for(self):
        page = session.phone(360, 640)
        finger = Finger(page)
        for reduce in (False, True):
            with self.subTest(reduce=reduce):
                reduce_motion(page, reduce)
                try:
                    page.load("tankcalc.html")
                    frames = self.scroll_frames(page, lambda: finger.tap("Form1-SpeedButton1"))
                    positions = sorted(set(frames))
                    self.assertGreater(positions[-1], positions[0], "the dialog did not scroll into view")
                    steps = len(positions) - 2  # the positions between the first and the last
                    if reduce:
                        self.assertEqual(steps, 0, frames)
                    else:
                        self.assertGreater(steps, 2, frames)
                finally:
                    reduce_motion(page, False)


class RadioCaption(unittest.TestCase):
    """A radio button and its caption alike: the press leaves the field first, and
    a box that the field's exit opens stops it."""

    def press(self, page, what):
        if what == "button":
            page.click("RadioButton2")
        else:
            page.driver.find_element(By.CSS_SELECTOR, "label[for='RadioButton2']").click()

    def test_a_box_from_the_exit_stops_the_press(self):
        page = session.desktop()
        for what in ("button", "caption"):
            with self.subTest(press=what):
                page.load("coresizer.html")
                page.click("Edit2")
                page.keys("2")  # Edit1 empty: the exit shows the zero message
                self.press(page, what)
                self.assertEqual(page.box_and_close()[2], ZERO_WINDING_1)
                self.assertFalse(page.element("RadioButton2").is_selected())
                self.assertTrue(page.element("RadioButton1").is_selected())
                self.assertEqual(page.value("Edit1"), "0")
                # Without a box the press selects it and gives it the focus.
                self.press(page, what)
                self.assertTrue(page.element("RadioButton2").is_selected())
                self.assertEqual(page.focused(), "RadioButton2")

    def test_a_tap_alike(self):
        page = session.phone()
        finger = Finger(page)
        page.load("coresizer.html")
        finger.tap("Edit2")
        page.keys("2")
        caption = page.driver.find_element(By.CSS_SELECTOR, "label[for='RadioButton2']")
        page.scroll_to(caption)
        page.settle()
        x, y = page.js("const r = arguments[0].getBoundingClientRect();"
                       "return [r.x + r.width / 2, r.y + r.height / 2];", caption)
        finger.touch(x, y)
        self.assertEqual(page.box_and_close()[2], ZERO_WINDING_1)
        self.assertFalse(page.element("RadioButton2").is_selected())
        finger.touch(x, y)
        self.assertTrue(page.element("RadioButton2").is_selected())


if __name__ == "__main__":
    unittest.main()
