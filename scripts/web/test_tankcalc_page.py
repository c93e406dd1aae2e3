"""tankcalc.html in a real browser: the worked examples, the failures, the
launcher and its dialogs, focus order and what screen readers are told."""
import unittest

from selenium.webdriver.common.keys import Keys

import session

INVALID = "Введено неверное значение !"
OVERFLOW = "Floating point overflow."
INVALID_OPERATION = "Invalid floating point operation."
TITLE = "Расчеты контуров"

# Which speed button shows which dialog.
SPEED_BUTTON = {2: 1, 3: 2, 4: 3, 5: 4, 6: 5}

# (form, field texts, outcome): a caption, or ("message" | "error", text).
WORKED_EXAMPLES = [
    (2, ["1000", "100"], "Значение индуктивности: 253.30296 микрогенри"),
    (2, ["455", "150"], "Значение индуктивности: 815.69201 микрогенри"),
    (2, ["0.5", "1e-5"], "Значение индуктивности: 10132118364241920.00000 микрогенри"),
    (2, ["1e-10", "1e-5"],
     "Значение индуктивности: 253302959105944874000000000000000000.00000 мик"),
    (2, ["1e-10", "1e-6"], "Значение индуктивности:  2.5E+0036 микрогенри"),
    (2, ["1e-12", "1e-12"], ("error", OVERFLOW)),
    (2, ["12abc", "100"], ("message", INVALID)),
    (2, ["-5", "100"], ("message", INVALID)),
    (3, ["1000", "100"], "Значение емкости: 0.25330 нанофарад"),
    (3, ["7000", "4.7"], "Значение емкости: 0.10999 нанофарад"),
    (3, ["1e-10", "2.2e-9"],
     "Значение емкости: 1151377086843830192000000000000000000.00000 нанофара"),
    (3, ["1e-10", "1e-13"], ("error", OVERFLOW)),
    (4, ["1", "100"], "Значение частоты: 503.29212 килогерц"),
    (4, ["0.1", "25.33"], "Значение частоты: 3162.29613 килогерц"),
    (4, ["1e30", "1e30"], "Значение частоты: 0.00000 килогерц"),
    (4, ["1e-30", "1e-30"],
     "Значение частоты: 5032921210452190860000000000000000.00000 килогерц"),
    (4, ["1e-38", "1e-38"], ("error", OVERFLOW)),
    (5, ["10", "10", "0.5", "1"], "Количество витков катушки: 104.21132"),
    (5, ["0.5", "10", "0.5", "0"], "Количество витков катушки: 6.08276"),
    (5, ["1", "10", "1", "10"], "Количество витков катушки: 55.16339"),
    (6, ["20", "10", "20"], "Индуктивность катушки: 1.63934 микрогенри"),
    (6, ["2", "3.5", "12"], "Индуктивность катушки: 0.49831 микрогенри"),
]

# Bad input and every failure kind of the dialogs (none can divide by zero).
FAILURES = [
    (2, ["0", "0"], ("message", INVALID)),       # the initial texts
    (2, ["", "100"], ("message", INVALID)),      # an empty field
    (3, ["1,5", "100"], ("message", INVALID)),   # the decimal point is '.' only
    (4, ["12 ", "100"], ("message", INVALID)),   # a trailing blank
    (6, ["1e-40", "1", "1"], ("message", INVALID)),  # narrows to zero
    (6, ["1e39", "", "1"], ("error", OVERFLOW)),  # overflow before the later fields
    (5, ["1", "10", "1", "abc"], ("message", INVALID)),  # the pitch must still convert
    (5, ["1e-20", "3e-7", "1", "1"], ("error", INVALID_OPERATION)),  # square root of a negative
]


class TankcalcPage(unittest.TestCase):
    def setUp(self):
        self.page = session.desktop()
        self.page.load("tankcalc.html")

    def show(self, form):
        self.page.raise_window("Form1")
        self.page.click(f"Form1-SpeedButton{SPEED_BUTTON[form]}")
        self.assertTrue(self.page.visible(f"Form{form}"))

    def run_cases(self, cases):
        shown = set()
        for form, texts, outcome in cases:
            with self.subTest(form=form, texts=texts):
                if form not in shown:
                    self.show(form)
                    shown.add(form)
                self.page.raise_window(f"Form{form}")
                for n, text in enumerate(texts, start=1):
                    self.page.replace_text(f"Form{form}-Edit{n}", text)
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

    def test_worked_examples(self):
        self.run_cases(WORKED_EXAMPLES)

    def test_bad_input_and_failures(self):
        self.run_cases(FAILURES)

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
        self.page.replace_text("Form2-Edit1", "1e39")
        self.page.click("Form2-Button1")
        self.assertEqual(self.page.box()[0], "error")
        self.assertTrue(self.page.js("return !!document.querySelector('#MessageBox .stop-icon')"))
        self.page.click("MessageBox-OK")
        self.assertTrue(self.page.no_box())

    def test_speed_buttons_toggle_their_own_dialogs(self):
        for form in range(2, 7):
            self.assertFalse(self.page.visible(f"Form{form}"))
        # All five at once, each toggled only by its own button.
        for form in (2, 4, 3, 6, 5):
            self.show(form)
        for form in range(2, 7):
            self.assertTrue(self.page.visible(f"Form{form}"))
        self.page.raise_window("Form1")
        self.page.click("Form1-SpeedButton1")
        self.assertFalse(self.page.visible("Form2"))
        for form in range(3, 7):
            self.assertTrue(self.page.visible(f"Form{form}"))

    def test_speed_buttons_answer_to_access_keys(self):
        # They take no focus: from the keyboard they are worked by their access keys.
        for form, key in ((2, "1"), (3, "2"), (4, "3"), (5, "4"), (6, "5")):
            with self.subTest(form=form):
                self.page.chord(Keys.ALT, key)
                self.assertTrue(self.page.visible(f"Form{form}"))
                self.page.chord(Keys.ALT, key)
                self.assertFalse(self.page.visible(f"Form{form}"))
        self.page.chord(Keys.ALT, "q")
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
        self.assertEqual(self.page.text("Form1-SpeedButton1"), "Индуктивность")
        self.assertEqual(self.page.text("Form1-SpeedButton5"), "Индуктивность")
        self.show(6)
        self.assertFalse(self.page.visible("Form2"))
        self.assertEqual(self.page.text("Form6-caption"), "Расчет индуктивности однослойной катушки")

    def test_close_box_hides_and_the_dialog_comes_back_as_it_was(self):
        self.show(2)
        self.page.replace_text("Form2-Edit1", "1000")
        self.page.replace_text("Form2-Edit2", "100")
        self.page.click("Form2-Button1")
        self.page.click("Form2-close")
        self.assertFalse(self.page.visible("Form2"))
        self.assertTrue(self.page.visible("Form1"))
        self.show(2)
        self.assertEqual(self.page.value("Form2-Edit1"), "1000")
        self.assertEqual(self.page.text("Form2-Button1"),
                         "Значение индуктивности: 253.30296 микрогенри")

    def test_exit_ends_the_program_with_a_way_to_start_again(self):
        self.show(3)
        self.page.raise_window("Form1")
        self.page.click("Form1-SpeedButton10")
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
        self.show(3)
        self.page.replace_text("Form3-Edit1", "1000")
        self.page.replace_text("Form3-Edit2", "100")
        self.page.keys(Keys.ENTER)
        self.assertEqual(self.page.text("Form3-Button1"), "Значение емкости: 0.25330 нанофарад")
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
        self.assertEqual(field.accessible_name, "Введите сюда значение частоты :")
        self.assertEqual(self.page.element("Announce").get_attribute("aria-live"), "polite")
        # The launcher's buttons name their access keys, as the desktop's name theirs.
        for button, hint, key in (
            (1, "Расчет индуктивности при известной частоте и емкости", "1"),
            (10, "Завершение работы с программой", "Q"),
        ):
            element = self.page.element(f"Form1-SpeedButton{button}")
            self.assertEqual(element.get_attribute("title"), f"{hint} (Alt+{key})")
            self.assertEqual(element.get_attribute("aria-keyshortcuts"), f"Alt+{key}")
        self.assertEqual(self.page.element("Form1-Memo1").accessible_name,
                         "/K.Zarvoth/ Расчет контуров")
        self.assertEqual(self.page.element("Form1-Image1").get_attribute("title"),
                         "А это, собственно, я...")

    def test_designed_texts_places_and_fonts(self):
        self.assertEqual(self.page.driver.title, TITLE)
        self.assertEqual(self.page.text("Form1-caption"), "/K.Zarvoth/ Расчет контуров")
        self.assertEqual(self.page.text("Form1-SpeedButton2"), "     Емкость       ")
        memo = self.page.text("Form1-Memo1").split("\n")
        self.assertEqual(memo[3], " " * 90 + "/K.Zarvoth/")
        self.show(2)
        geometry = self.page.js(
            "const r = (id) => { const e = document.getElementById(id); "
            "return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight]; };"
            "return [r('Form2-Edit1'), r('Form2-Button1'), r('Form1-SpeedButton10')];"
        )
        self.assertEqual(geometry, [[232, 8, 81, 17], [8, 56, 385, 25], [9, 189, 328, 30]])
        font = self.page.js(
            "const s = getComputedStyle(document.getElementById('Form1-SpeedButton10'));"
            "return [s.fontFamily, s.fontSize, s.fontWeight, s.color];"
        )
        self.assertEqual(
            font, ['"Liberation Sans", "Radiocalc Sans", Arial, Helvetica, sans-serif',
                   "16px", "700", "rgb(128, 0, 0)"])
        self.assertEqual(self.page.element("Form2-Edit1").get_attribute("inputmode"), "decimal")


if __name__ == "__main__":
    unittest.main()
