"""tankcalc.html in a real browser: the worked examples, the failures, the
launcher and its dialogs, focus order and what screen readers are told."""
import unittest

from selenium.webdriver.common.keys import Keys

import session
from session import in_language
from window_names import names

# Each text as the page shows it in the run's language (session.LANGUAGE); the
# arithmetic's fault texts and every digit are the same in both.
INVALID = in_language("Введено неверное значение !", "Invalid value entered!")
OVERFLOW = "Floating point overflow."
INVALID_OPERATION = "Invalid floating point operation."
NAMES = names(session.LANGUAGE)  # the titles and captions, from the catalogue
TITLE = NAMES["tankcalc_title"]
INDUCTANCE = in_language("Значение индуктивности: 253.30296 микрогенри", "Inductance: 253.30296 µH")

# (form, field texts, outcome): a caption, or ("message" | "error", text). One
# result, bad input and each failure kind (none can divide by zero); the table of
# every worked example is the replay scenario, which the web check runs through
# the twin compiled to WebAssembly.
CASES = [
    (3, ["1e-10", "2.2e-9"],
     in_language("Значение емкости: 1151377086843830192000000000000000000.00000 нанофара",
                 "Capacitance: 1151377086843830192000000000000000000.00000 nF")),
    (2, ["0", "0"], ("message", INVALID)),       # the initial texts
    (6, ["1e39", "", "1"], ("error", OVERFLOW)),  # overflow before the later fields
    (5, ["1e-20", "3e-7", "1", "1"], ("error", INVALID_OPERATION)),  # square root of a negative
]


class TankcalcPage(unittest.TestCase):
    def setUp(self):
        self.page = session.desktop()
        self.page.load("tankcalc.html")

    def launcher(self):
        """The speed buttons as the page was written from the launcher table:
        (id, what a click does, access key)."""
        return self.page.js(
            "return [...document.querySelectorAll('#Form1 .speed[data-action]')]"
            ".map((e) => [e.id, e.dataset.action, e.accessKey]);")

    def show(self, form):
        self.page.raise_window("Form1")
        [button] = [b for b, action, _ in self.launcher() if action == f"toggle:Form{form}"]
        self.page.click(button)
        self.assertTrue(self.page.visible(f"Form{form}"))

    def run_cases(self, cases):
        shown = set()
        for form, texts, outcome in cases:
            with self.subTest(form=form, texts=texts):
                if form not in shown:
                    self.show(form)
                    shown.add(form)
                # Typed as a user does: each field reached by Tab, whose text it
                # selects, typed over (or deleted), and left by Tab.
                self.page.raise_window(f"Form{form}")
                self.page.tab_to(f"Form{form}-Edit1")
                for text in texts:
                    self.page.keys(text or Keys.DELETE, Keys.TAB)
                before = self.page.text(f"Form{form}-Button1")
                self.page.click(f"Form{form}-Button1")
                if isinstance(outcome, str):
                    self.assertTrue(self.page.no_box())
                    self.assertEqual(self.page.text(f"Form{form}-Button1"), outcome)
                    self.assertEqual(self.page.text("Announce"), outcome)
                else:
                    kind, title, text = self.page.box_and_close()
                    self.assertEqual((kind, text), outcome)
                    self.assertEqual(title, TITLE)
                    # A failed click leaves the caption as it was.
                    self.assertEqual(self.page.text(f"Form{form}-Button1"), before)
                # The program never changes the field texts.
                for n, text in enumerate(texts, start=1):
                    self.assertEqual(self.page.value(f"Form{form}-Edit{n}"), text)

    def test_a_result_bad_input_and_each_failure(self):
        self.run_cases(CASES)

    def test_boxes_are_modal_alert_dialogs_closed_by_enter_or_escape(self):
        self.show(2)
        self.page.click("Form2-Button1")  # "0", "0": invalid
        self.page.box()
        box = self.page.element("MessageBox")
        self.assertEqual(box.get_attribute("role"), "alertdialog")
        self.assertEqual(box.get_attribute("aria-modal"), "true")
        self.assertEqual(self.page.text("MessageBox-OK"), "OK")
        self.assertFalse(self.page.js("return !!document.querySelector('#MessageBox .stop-icon')"))
        # While it is open the windows take no input.
        self.assertTrue(self.page.js("return document.getElementById('Desk').inert"))
        self.page.close_box(Keys.ESCAPE)
        self.assertEqual(self.page.focused(), "Form2-Button1")
        self.page.tab_to("Form2-Edit1")
        self.page.keys("1e39")
        self.page.click("Form2-Button1")
        self.assertEqual(self.page.box()[0], "error")
        self.assertTrue(self.page.js("return !!document.querySelector('#MessageBox .stop-icon')"))
        self.page.click("MessageBox-OK")
        self.assertTrue(self.page.no_box())

    def test_a_dialog_opened_from_the_keyboard_or_by_a_click_takes_typing_over_its_texts(self):
        openers = [
            ("access key", lambda: self.page.chord(Keys.ALT, "1")),
            ("click", lambda: self.page.click("Form1-SpeedButton1")),
        ]
        for how, open_dialog in openers:
            with self.subTest(how=how):
                self.page.load("tankcalc.html")
                open_dialog()
                self.page.keys("1000", Keys.TAB, "100", Keys.ENTER)
                self.assertEqual(self.page.text("Form2-Button1"), INDUCTANCE)

    def test_focus_from_the_keyboard_or_with_the_window_selects_a_click_places_the_caret(self):
        steps = [
            # (what the user does, the keys typed then, the field, its text)
            ("the dialog opens", lambda: self.page.chord(Keys.ALT, "1"), "7", "Form2-Edit1", "7"),
            ("Tab", lambda: self.page.keys(Keys.TAB), "8", "Form2-Edit2", "8"),
            ("Shift+Tab", lambda: self.page.chord(Keys.SHIFT, Keys.TAB), "9", "Form2-Edit1", "9"),
            ("a click", lambda: self.page.click("Form2-Edit2"), "5", "Form2-Edit2", "85"),
            ("the window comes forward",
             lambda: (self.page.chord(Keys.ALT, "2"), self.page.raise_window("Form2")),
             "6", "Form2-Edit2", "6"),
            ("a box over it closes",
             lambda: (self.page.keys("x", Keys.ENTER), self.page.box_and_close()),
             "100", "Form2-Edit2", "100"),
            # A label takes no focus: the caret stays where it was.
            ("a click on a label", lambda: self.page.click("Form2-Label3"), "0", "Form2-Edit2", "1000"),
        ]
        for what, act, typed, field, text in steps:
            with self.subTest(what=what):
                act()
                self.assertEqual(self.page.focused(), field)
                self.page.keys(typed)
                self.assertEqual(self.page.value(field), text)
        self.page.keys(Keys.ENTER)
        self.assertEqual(self.page.value("Form2-Edit1"), "9")
        self.assertTrue(self.page.no_box())

    def test_an_open_box_keeps_the_focus_until_closed(self):
        self.show(2)
        self.page.keys(Keys.ENTER)  # "0", "0": invalid
        self.page.box()
        for where, dx, dy in (("the dimmed page", 10, 10), ("the box text", 2, 2)):
            with self.subTest(where=where):
                target = "MessageBox-backdrop" if where == "the dimmed page" else "MessageBox-text"
                self.page.click_at(target, dx, dy)
                self.assertEqual(self.page.focused(), "MessageBox-OK")
        self.page.close_box(Keys.ENTER)
        self.assertEqual(self.page.focused(), "Form2-Edit1")

    def test_a_nul_in_a_field_is_a_character_like_any_other(self):
        self.show(2)
        self.page.paste("Form2-Edit1", "1000\0x")
        self.assertEqual(self.page.value("Form2-Edit1"), "1000\0x")
        self.page.keys(Keys.TAB, "100", Keys.ENTER)
        self.assertEqual(self.page.box_and_close()[2], INVALID)

    def test_speed_buttons_toggle_their_own_dialogs(self):
        for form in range(2, 7):
            self.assertFalse(self.page.visible(f"Form{form}"))
        # All five at once, each toggled only by its own button.
        for form in (2, 4, 3, 6, 5):
            self.show(form)
        for form in range(2, 7):
            self.assertTrue(self.page.visible(f"Form{form}"))
        self.page.raise_window("Form1")
        [button] = [b for b, action, _ in self.launcher() if action == "toggle:Form2"]
        self.page.click(button)
        self.assertFalse(self.page.visible("Form2"))
        for form in range(3, 7):
            self.assertTrue(self.page.visible(f"Form{form}"))

    def test_speed_buttons_answer_to_access_keys(self):
        # They take no focus: from the keyboard they are worked by their access keys.
        launcher = self.launcher()
        toggles = [(a.removeprefix("toggle:"), k) for _, a, k in launcher if a != "end"]
        self.assertEqual(sorted(form for form, _ in toggles), [f"Form{n}" for n in range(2, 7)])
        for form, key in toggles:
            with self.subTest(form=form):
                self.page.chord(Keys.ALT, key)
                self.assertTrue(self.page.visible(form))
                self.page.chord(Keys.ALT, key)
                self.assertFalse(self.page.visible(form))
        [end_key] = [k for _, a, k in launcher if a == "end"]
        self.page.chord(Keys.ALT, end_key)
        self.assertTrue(self.page.visible("Ended"))

    def test_the_launcher_is_worked_by_tab_and_enter(self):
        # Tab goes round the launcher's buttons top to bottom, then the memo.
        order = [f"Form1-SpeedButton{n}" for n in (1, 2, 3, 4, 5, 10)] + ["Form1-Memo1"]
        seen = []
        for _ in order + order[:1]:
            self.page.keys(Keys.TAB)
            seen.append(self.page.focused())
        self.assertEqual(seen, order + order[:1])
        # Enter or Space on a button opens its dialog, which takes the focus.
        self.page.keys(Keys.TAB, Keys.ENTER)
        self.assertTrue(self.page.visible("Form3"))
        self.assertEqual(self.page.focused(), "Form3-Button1")
        self.page.js("document.getElementById('Form1-SpeedButton4').focus()")
        self.page.keys(Keys.SPACE)
        self.assertTrue(self.page.visible("Form5"))
        self.assertEqual(self.page.focused(), "Form5-Button1")

    def test_the_two_inductance_buttons_open_different_dialogs(self):
        inductance = in_language("Индуктивность", "Inductance")
        self.assertEqual(self.page.text("Form1-SpeedButton1"), inductance)
        self.assertEqual(self.page.text("Form1-SpeedButton5"), inductance)
        self.show(6)
        self.assertFalse(self.page.visible("Form2"))
        self.assertEqual(self.page.text("Form6-caption"),
                         in_language("Расчет индуктивности однослойной катушки",
                                     "Inductance of a single-layer coil"))

    def test_close_box_hides_and_the_dialog_comes_back_as_it_was(self):
        self.show(2)
        self.page.keys("1000", Keys.TAB, "100")
        self.page.click("Form2-Button1")
        self.page.click("Form2-close")
        self.assertFalse(self.page.visible("Form2"))
        self.assertTrue(self.page.visible("Form1"))
        self.show(2)
        self.assertEqual(self.page.value("Form2-Edit1"), "1000")
        self.assertEqual(self.page.text("Form2-Button1"), INDUCTANCE)

    def test_exit_ends_the_program_with_a_way_to_start_again(self):
        self.show(3)
        self.page.raise_window("Form1")
        [button] = [b for b, action, _ in self.launcher() if action == "end"]
        self.page.click(button)
        for form in range(1, 7):
            self.assertFalse(self.page.visible(f"Form{form}"))
        self.assertTrue(self.page.visible("Ended"))
        self.page.click("Restart")
        self.page.load("tankcalc.html")
        self.assertTrue(self.page.visible("Form1"))
        self.assertFalse(self.page.visible("Form3"))
        # The main window's close box ends it the same way.
        self.page.click("Form1-close")
        self.assertTrue(self.page.visible("Ended"))

    def test_tab_order_of_the_dialogs(self):
        # Form2: the fields, then Button1; the others: Button1 first. Tab goes
        # round within the window, Shift+Tab backwards.
        orders = {
            2: ["Edit1", "Edit2", "Button1"],
            3: ["Button1", "Edit1", "Edit2"],
            5: ["Button1", "Edit1", "Edit2", "Edit3", "Edit4"],
            6: ["Button1", "Edit1", "Edit2", "Edit3"],
        }
        for form, order in orders.items():
            with self.subTest(form=form):
                self.show(form)
                self.page.raise_window(f"Form{form}")
                first = f"Form{form}-{order[0]}"
                self.page.js("document.getElementById(arguments[0]).focus()", first)
                seen = [self.page.focused()]
                for _ in order:
                    self.page.keys(Keys.TAB)
                    seen.append(self.page.focused())
                self.assertEqual(seen, [f"Form{form}-{name}" for name in order + order[:1]])
                self.page.chord(Keys.SHIFT, Keys.TAB)
                self.assertEqual(self.page.focused(), f"Form{form}-{order[-1]}")

    def test_enter_calculates_and_escape_hides_the_dialog(self):
        self.show(3)  # the focus on Button1, then Edit1 and Edit2
        self.page.keys(Keys.TAB, "1000", Keys.TAB, "100", Keys.ENTER)
        self.assertEqual(self.page.text("Form3-Button1"),
                         in_language("Значение емкости: 0.25330 нанофарад", "Capacitance: 0.25330 nF"))
        self.page.keys(Keys.ESCAPE)
        self.assertFalse(self.page.visible("Form3"))

    def test_windows_are_dragged_by_their_title_bar(self):
        self.show(4)
        before = self.page.element("Form4").location
        self.page.drag("Form4", 40, 25)
        after = self.page.element("Form4").location
        self.assertEqual((after["x"] - before["x"], after["y"] - before["y"]), (40, 25))

    def test_what_screen_readers_get(self):
        self.show(2)
        field = self.page.element("Form2-Edit1")
        self.assertEqual(field.accessible_name,
                         in_language("Введите сюда значение частоты :", "Enter the frequency:"))
        self.assertEqual(self.page.element("Announce").get_attribute("aria-live"), "polite")
        # The launcher's buttons name their access keys, as the desktop's name theirs.
        for button, hint, key in (
            (1, in_language("Расчет индуктивности при известной частоте и емкости",
                            "Inductance from a known frequency and capacitance"), "1"),
            (10, in_language("Завершение работы с программой", "Quit the program"), "Q"),
        ):
            element = self.page.element(f"Form1-SpeedButton{button}")
            self.assertEqual(element.get_attribute("title"), f"{hint} (Alt+{key})")
            self.assertEqual(element.get_attribute("aria-keyshortcuts"), f"Alt+{key}")
        self.assertEqual(self.page.element("Form1-Memo1").accessible_name,
                         in_language("/K.Zarvoth/ Расчет контуров", "/K.Zarvoth/ LC circuit calculator"))
        self.assertEqual(self.page.element("Form1-Image1").get_attribute("title"),
                         in_language("А это, собственно, я...", "And this, actually, is me..."))

    def test_designed_texts_places_and_fonts(self):
        self.assertEqual(self.page.driver.title, TITLE)
        self.assertEqual(self.page.text("Form1-caption"), NAMES["tankcalc_main_caption"])
        self.assertEqual(self.page.text("Form1-SpeedButton2"),
                         in_language("     Емкость       ", "Capacitance"))
        memo = self.page.text("Form1-Memo1").split("\n")
        self.assertEqual(memo[3], " " * 90 + "/K.Zarvoth/")
        self.show(2)
        geometry = self.page.js(
            "const r = (id) => { const e = document.getElementById(id); "
            "return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]; };"
            "return [r('Form2-Edit1'), r('Form2-Button1'), r('Form1-SpeedButton10')];"
        )
        self.assertEqual(geometry, [[232, 8, 81, 17], [8, 56, 385, 25], [9, 189, 328, 30]])
        # The families by name: browsers differ in quoting them (Debian 13's WebKitGTK does not).
        font = self.page.js(
            "const s = getComputedStyle(document.getElementById('Form1-SpeedButton10'));"
            "const families = s.fontFamily.split(',').map((f) => f.trim().replace(/^\"(.*)\"$/, '$1'));"
            "return [families, s.fontSize, s.fontWeight, s.color];"
        )
        self.assertEqual(
            font, [["Liberation Sans", "Radiocalc Sans", "Arial", "Helvetica", "sans-serif"],
                   "16px", "700", "rgb(128, 0, 0)"])
        self.assertEqual(self.page.element("Form2-Edit1").get_attribute("inputmode"), "decimal")


if __name__ == "__main__":
    unittest.main()
