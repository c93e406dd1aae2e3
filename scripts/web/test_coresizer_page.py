"""coresizer.html in a real browser: the worked examples typed key by key, the
key filter, the exit handlers on focus moves, the boxes and every failure kind."""
import unittest

from selenium.webdriver.common.keys import Keys

import session
from session import in_language
from window_names import names

# Each text as the page shows it in the run's language (session.LANGUAGE); every
# digit and the decimal separator (the browser's regional one) are the same in both.
TITLE = names(session.LANGUAGE)["coresizer_title"]
ZERO_WINDING_1 = in_language("Введите стоимости за U21 и I21 которые отличаються от нуля !",
                             "Enter values of U21 and I21 other than zero!")
INACCURATE_E = in_language("Вычисление не будеть точно !", "The calculation will not be accurate!")
SUITABLE = in_language("ПОДХОДЯЩИЙ", "SUITABLE")
UNSUITABLE = in_language("НЕПОДХОДЯЩИЙ", "NOT SUITABLE")
POWER = in_language("Мощность  Р / Тр./ :", "Transformer power:")
AREA = in_language("Необходимая площ сечения магнитопровода далжна быть :",
                   "Required cross-section of the core:")
RESULT_FIELDS = [11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26]

# One case of each outcome; the table of every worked example is the replay
# scenario, which the web check runs through the twin compiled to WebAssembly.
# First exit from Edit2 after start: core, Edit1, Edit2 -> Edit18, Edit11, message.
FIRST_EXITS = [
    (1, "20", "5", "115", "13,4", None),
    (1, "230", "2", "460", "26,8", INACCURATE_E),
]

# Core check: windings (U, I) on a core, then a and b -> Edit12, Edit13.
CORE_CHECKS = [
    (1, [("12", "2"), ("6", "1,5")], "3", "4", "12", SUITABLE),
    (1, [("24", "5")], "3,5", "4", "14", UNSUITABLE),
]

# Windings: windings and core as above, then BitBtn2 -> Edit15, 16, 17, 19, 21, 20, 22.
WINDINGS = [
    (1, [("12", "2"), ("6", "1,5")], "3", "4",
     ["0,206", "825", "0,3633", "52", "26", "0,9899", "0,8573"]),
]

class CoresizerPage(unittest.TestCase):
    lang = "ru-RU"

    def setUp(self):
        self.page = session.desktop(self.lang)
        self.page.load("coresizer.html")

    # Typing as a user does into a field still empty: click into it, type key by key.
    def type(self, n, text):
        self.page.click(f"Edit{n}")
        self.page.keys(text)

    def field(self, n):
        return self.page.value(f"Edit{n}")

    def leave(self, n):
        """Focus EditN (no exit runs: the focus comes from nowhere) and Tab out of it."""
        self.page.js("document.getElementById(arguments[0]).focus()", f"Edit{n}")
        self.page.keys(Keys.TAB)

    def choose_core(self, core):
        if core == 2:
            self.page.click("RadioButton2")

    def open_with(self, core, windings, a, b):
        """A fresh page with the core chosen, the windings entered and the core's
        sides a and b typed (Edit10 still current)."""
        self.page.load("coresizer.html")
        self.choose_core(core)
        self.enter_windings(windings)
        self.type(9, a)
        self.type(10, b)

    def enter_windings(self, windings):
        """Types each winding's U and I and leaves its current field by Tab,
        closing the boxes that the exits show; returns the boxes' texts."""
        seen = []
        for k, (u, i) in enumerate(windings):
            self.type(2 * k + 1, u)
            self.type(2 * k + 2, i)
            self.page.keys(Keys.TAB)
            while not self.page.no_box():
                seen.append(self.page.box_and_close()[2])
        return seen

    def test_starts_as_designed(self):
        self.assertEqual(self.page.driver.title, TITLE)
        self.assertEqual(self.page.focused(), "Edit1")
        self.assertEqual(self.field(14), "220")
        for n in range(1, 27):
            if n != 14:
                self.assertEqual(self.field(n), "", f"Edit{n}")
        self.assertTrue(self.page.element("RadioButton1").is_selected())
        self.assertEqual(self.page.text("BitBtn2"), in_language("ВЬIЧИСЛИТЬ !", "CALCULATE!"))
        self.assertEqual(self.page.js("return document.body.dataset.separator"), ",")
        self.assertEqual(self.page.element("Edit1").get_attribute("inputmode"), "decimal")
        self.assertEqual(self.page.element("Edit1").accessible_name, "U 2.1")

    def test_secondary_load_worked_example(self):
        self.type(1, "12")
        self.page.keys(Keys.TAB)  # leaving Edit1 runs nothing
        self.assertEqual(self.field(18), "")
        self.page.keys("2", Keys.TAB)
        self.assertEqual((self.field(18), self.field(11)), ("30", "6,85"))
        self.type(3, "6")
        self.type(4, "1.5")  # a typed "." becomes the separator
        self.assertEqual(self.field(4), "1,5")
        self.page.keys(Keys.TAB)
        self.assertEqual((self.field(18), self.field(11)), ("41,25", "8,03"))
        # Leaving a current field again counts its winding once: the load is the
        # sum of the windings as stored.
        self.leave(4)
        self.assertEqual((self.field(18), self.field(11)), ("41,25", "8,03"))
        self.leave(2)
        self.assertEqual((self.field(18), self.field(11)), ("41,25", "8,03"))

    def test_first_exit_cases(self):
        for core, u, i, power, area, message in FIRST_EXITS:
            with self.subTest(core=core, u=u, i=i):
                self.page.load("coresizer.html")
                self.choose_core(core)
                self.type(1, u)
                self.type(2, i)
                self.page.keys(Keys.TAB)
                if message:
                    self.assertEqual(self.page.box(), ("message", TITLE, message))
                    # The warning comes before the fields change.
                    self.assertEqual(self.field(18), "")
                    self.page.close_box()
                self.assertTrue(self.page.no_box())
                self.assertEqual((self.field(18), self.field(11)), (power, area))

    def test_core_check_cases(self):
        for core, windings, a, b, area, verdict in CORE_CHECKS:
            with self.subTest(core=core, windings=windings, a=a, b=b):
                self.open_with(core, windings, a, b)
                self.page.keys(Keys.TAB)
                self.assertEqual((self.field(12), self.field(13)), (area, verdict))

    def test_winding_cases(self):
        for core, windings, a, b, results in WINDINGS:
            with self.subTest(core=core, windings=windings, a=a, b=b):
                self.open_with(core, windings, a, b)
                self.page.click("BitBtn2")  # leaves Edit10 first, then computes
                self.assertTrue(self.page.no_box())
                self.assertEqual([self.field(n) for n in (15, 16, 17, 19, 21, 20, 22)], results)
                self.assertEqual([self.field(n) for n in (23, 24, 25, 26)], ["0"] * 4)

    def test_every_failure_kind(self):
        cases = [
            # (what the user does, error text)
            (lambda: self.page.click("BitBtn2"), "Floating point division by zero."),
            (lambda: (self.page.paste("Edit1", "1.5"), self.type(2, "2"), self.page.keys(Keys.TAB)),
             "'1.5' is not a valid floating point value."),
            (lambda: (self.type(1, "4" + "0" * 38), self.type(2, "1"), self.page.keys(Keys.TAB)),
             "Floating point overflow."),
            (lambda: (self.type(1, "12"), self.page.paste("Edit2", "-2"), self.page.keys(Keys.TAB)),
             "Invalid floating point operation."),
        ]
        for act, text in cases:
            with self.subTest(text=text):
                self.page.load("coresizer.html")
                act()
                kind, title, shown = self.page.box()
                self.assertEqual((kind, title, shown), ("error", TITLE, text))
                self.assertTrue(self.page.js("return !!document.querySelector('#MessageBox .stop-icon')"))
                self.assertEqual(self.page.element("MessageBox").get_attribute("role"), "alertdialog")
                self.page.close_box(Keys.ESCAPE)
                self.assertTrue(self.page.no_box())

    def test_zero_message_fills_in_the_zero_and_stops(self):
        self.type(2, "2")
        self.page.keys(Keys.TAB)
        self.assertEqual(self.page.box(), ("message", TITLE, ZERO_WINDING_1))
        self.assertFalse(self.page.js("return !!document.querySelector('#MessageBox .stop-icon')"))
        self.page.close_box()
        self.assertEqual((self.field(1), self.field(2), self.field(18)), ("0", "2", ""))
        # The box opening and closing moved the focus, but no exit ran again.
        self.assertEqual(self.page.focused(), "Edit3")
        self.assertTrue(self.page.no_box())

    def test_each_calculation_is_told_to_screen_readers_once_shown(self):
        self.assertEqual(self.page.element("Announce").get_attribute("aria-live"), "polite")
        self.type(1, "12")
        self.type(2, "2")
        self.page.keys(Keys.TAB)
        self.assertEqual(self.page.text("Announce"),
                         f"{POWER} 30; {AREA} 6,85")
        self.type(9, "3")
        self.type(10, "4")
        self.page.keys(Keys.TAB)
        self.assertEqual(self.page.text("Announce"),
                         in_language("кв. см. 12; магнитопровод ПОДХОДЯЩИЙ", "sq. cm 12; core SUITABLE"))
        self.page.click("BitBtn2")
        self.assertEqual(self.page.text("Announce"),
                         "I 1 0,15; W 1 825; D1 0,3098; W2.1 52; W2.2 0; W2.3 0; "
                         # The designed caption of W2.4 is "W3.3"; the English one is right.
                         + in_language("W3.3", "W2.4") + " 0; D2.1 0,9899; D2.2 0; D2.3 0; D2.4 0")
        # A warning comes first: the results are told once the box is closed.
        self.page.load("coresizer.html")
        self.type(1, "230")
        self.type(2, "2")
        self.page.keys(Keys.TAB)
        self.page.box()
        self.assertEqual(self.page.text("Announce"), "")
        self.page.close_box()
        self.assertEqual(self.page.text("Announce"),
                         f"{POWER} 460; {AREA} 26,8")
        # Clearing the fields is no calculation.
        self.page.click("BitBtn3")
        self.assertTrue(self.page.text("Announce").startswith(f"{POWER} 460"))

    def test_key_filter(self):
        cases = [
            # typed keys, field text
            ("12", "12"),
            ("a-+E x1", "1"),
            ("1.5", "1,5"),
            ("1,5,3.", "1,53"),
            ("абв7", "7"),
            ("12" + Keys.BACKSPACE + "3", "13"),
        ]
        # Each case typed over the last one: Shift+Tab and Tab come back into
        # Edit1 with its text selected.
        for typed, text in cases:
            with self.subTest(typed=typed):
                self.page.keys(typed)
                self.assertEqual(self.field(1), text)
                self.page.chord(Keys.SHIFT, Keys.TAB)
                self.page.keys(Keys.TAB)
        # A second separator is refused also when the first one is selected.
        self.type(3, "1,5")
        self.page.chord(Keys.CONTROL, "a")
        self.page.keys(",")
        self.assertEqual(self.field(3), "1,5")
        # Read-only fields take nothing.
        self.page.click("Edit18")
        self.page.keys("5")
        self.assertEqual(self.field(18), "")

    def test_pasted_and_dropped_text_is_not_filtered(self):
        self.page.paste("Edit5", " 12 ")
        self.assertEqual(self.field(5), " 12 ")
        self.page.drop("Edit7", "1.2.3")
        self.assertEqual(self.field(7), "1.2.3")

    def test_composed_text_passes_the_key_filter(self):
        cases = [
            # field, composed text, field text
            (1, "1.5.3а", "1,53"),
            (3, "１２", ""),  # full-width digits are no digits
            (5, "12,5", "12,5"),
        ]
        for n, composed, text in cases:
            with self.subTest(composed=composed):
                self.page.click(f"Edit{n}")
                self.page.compose(composed)
                self.assertEqual(self.field(n), text)

    def test_a_long_commit_passes_the_key_filter_whole(self):
        # A phone keyboard's clipboard button commits its text at once: each of the
        # two million characters is filtered against the ones before it, the
        # field keeps what a desktop edit box keeps, and the page goes on working.
        session.require_chromium()
        self.page.script_errors()
        self.page.click("Edit1")
        self.page.driver.execute_cdp_cmd("Input.insertText", {"text": "12.3," * 400_000})
        self.assertEqual(self.field(1), "12,3" + "123" * 10921)
        # Over a selected separator, no mark passes.
        self.type(3, "1,5")
        self.page.chord(Keys.CONTROL, "a")
        self.page.driver.execute_cdp_cmd("Input.insertText", {"text": "7.5,2"})
        self.assertEqual(self.field(3), "752")
        self.assertEqual(self.page.script_errors(), [])

    def test_a_nul_is_a_character_like_any_other(self):
        self.page.paste("Edit1", "2\0")
        self.type(2, "2")
        self.page.keys(Keys.TAB)
        self.assertEqual(self.page.box_and_close()[2], "'2\x00' is not a valid floating point value.")
        # The key filter sees the whole text: a separator after the NUL is the field's one.
        self.page.paste("Edit3", "1\0,5")
        self.page.keys(Keys.END, ".")
        self.assertEqual(self.field(3), "1\0,5")

    def test_a_paste_of_any_size_leaves_the_page_working(self):
        self.page.script_errors()
        self.page.paste("Edit1", "1" * 2_000_000)
        # The field holds what a desktop edit box holds; a key more finds no room.
        self.page.keys("5")
        self.assertEqual(self.field(1), "1" * 32767)
        self.type(2, "2")
        self.page.keys(Keys.TAB)
        kind, _, text = self.page.box()
        self.assertEqual((kind, text), ("error", "'" + "1" * 32767 + "' is not a valid floating point value."))
        # The text wraps inside the box, and the box stays on the screen.
        text_right, box_right, screen_width = self.page.js(
            "const right = (id) => document.getElementById(id).getBoundingClientRect().right;"
            "return [right('MessageBox-text'), right('MessageBox'), document.documentElement.clientWidth];"
        )
        self.assertLessEqual(text_right, box_right)
        self.assertLessEqual(box_right, screen_width)
        self.assertTrue(self.page.visible("MessageBox-OK"))
        self.page.close_box()
        self.page.click("BitBtn3")
        self.type(1, "12")
        self.type(2, "2")
        self.page.keys(Keys.TAB)
        self.assertEqual((self.field(18), self.field(11)), ("30", "6,85"))
        self.assertEqual(self.page.script_errors(), [])

    def test_tab_order(self):
        order = ([f"Edit{n}" for n in range(1, 14)] + ["RadioButton1", "BitBtn2", "BitBtn3", "BitBtn4"]
                 + [f"Edit{n}" for n in range(14, 27)] + ["Edit1"])
        typed = {"Edit1": "12", "Edit2": "2", "Edit9": "3", "Edit10": "4"}
        seen = [self.page.focused()]
        for _ in order[1:]:
            if seen[-1] in typed:
                self.page.keys(typed[seen[-1]])
            self.page.keys(Keys.TAB)
            self.assertTrue(self.page.no_box())
            seen.append(self.page.focused())
        self.assertEqual(seen, order)
        self.assertEqual((self.field(18), self.field(12), self.field(13)), ("30", "12", SUITABLE))
        # Only the selected radio button is a stop.
        self.page.click("RadioButton2")
        self.page.js("document.getElementById('Edit13').focus()")
        self.page.keys(Keys.TAB)
        self.assertEqual(self.page.focused(), "RadioButton2")

    def test_a_button_press_runs_the_pending_exit_first(self):
        self.type(1, "12")
        self.type(2, "2")
        self.page.click("BitBtn3")  # clear: Edit2OnExit first, then the fields empty
        self.assertTrue(self.page.no_box())
        self.assertEqual([self.field(n) for n in (1, 2, 18, 11)], ["", "", "", ""])
        self.page.click("BitBtn2")  # the stored state stays: division by zero (no core yet)
        self.assertEqual(self.page.box_and_close()[2], "Floating point division by zero.")
        self.type(9, "3")
        self.type(10, "4")
        self.page.click("BitBtn2")
        self.assertEqual((self.field(12), self.field(15), self.field(16)), ("12", "0,15", "825"))
        self.assertEqual(self.field(14), "220")

    def test_a_box_from_the_exit_stops_the_press(self):
        self.type(2, "2")  # Edit1 empty: the exit shows the zero message
        self.page.click("BitBtn3")
        self.assertEqual(self.page.box_and_close()[2], ZERO_WINDING_1)
        # The clear did not run: the "0" the exit put into Edit1 is still there.
        self.assertEqual((self.field(1), self.field(2)), ("0", "2"))

    def test_keys_right_after_an_exit_that_opens_a_box_are_the_box_s(self):
        # Typed in one go: the 5 comes while the focus is still on its way into the
        # box; it reaches no field behind the box, and the Enter closes the box.
        self.page.click("Edit2")
        self.page.keys("2", Keys.TAB, "5", Keys.ENTER)
        self.assertFalse(self.page.js("return !!document.getElementById('MessageBox')"))
        self.assertEqual((self.field(1), self.field(2), self.field(3)), ("0", "2", ""))

    def test_focus_leaving_the_page_is_not_an_exit(self):
        self.type(1, "12")
        self.type(2, "2")
        driver = self.page.driver
        mine = driver.current_window_handle
        driver.switch_to.new_window("tab")
        driver.close()
        driver.switch_to.window(mine)
        self.assertEqual(self.field(18), "")
        # A click on the window's background is no control either.
        self.page.click("Label22")
        self.assertEqual(self.field(18), "")
        # Coming back into the same field runs nothing; moving on to another does.
        self.page.click("Edit2")
        self.assertEqual(self.field(18), "")
        self.page.click("Edit7")
        self.assertEqual(self.field(18), "30")

    def test_exit_button_runs_the_pending_exit_then_ends(self):
        self.type(9, "3")
        self.type(10, "4")
        self.page.click("BitBtn4")
        self.assertTrue(self.page.visible("Ended"))
        self.assertFalse(self.page.visible("Form1"))
        self.assertEqual((self.field(12), self.field(13)), ("12", SUITABLE))
        self.page.click("Restart")
        self.page.load("coresizer.html")
        self.assertEqual(self.field(12), "")
        self.page.click("Form1-close")
        self.assertTrue(self.page.visible("Ended"))


class CoresizerPageWithPointSeparator(unittest.TestCase):
    """A browser whose language writes "." as the decimal separator."""

    def setUp(self):
        self.page = session.desktop("en-US")
        self.page.load("coresizer.html")

    def test_both_marks_type_the_regional_separator(self):
        self.assertEqual(self.page.js("return document.body.dataset.separator"), ".")
        self.page.keys("12")  # the focus starts in Edit1
        self.page.click("Edit2")
        self.page.keys("2,5")
        self.assertEqual(self.page.value("Edit2"), "2.5")
        self.page.keys(Keys.TAB)
        self.assertEqual((self.page.value("Edit18"), self.page.value("Edit11")), ("37.5", "7.65"))


if __name__ == "__main__":
    unittest.main()
