"""Texts pasted into the pages' fields against the native replay twins: the
page must show what the desktop program shows for the same text (the boxes
with their texts, the fields the program writes). The twins' folder is
NATIVE_TWINS (scripts/checks/45-web.sh sets it), else build/bin."""
import os
import pathlib
import subprocess
import unittest

from selenium.webdriver.common.keys import Keys

import session

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
TWINS = pathlib.Path(os.environ.get("NATIVE_TWINS", ROOT / "build" / "bin"))

# Texts a paste brings that typing could not: NULs, other control characters,
# blanks of other kinds, digits of other scripts, forms the parser reads or refuses.
# (No line breaks: a browser's one-line field drops them from whatever it is given.)
TEXTS = [
    "2\0", "\0", "1\x005", "12\0,5", " 12 ", "1e3", "1.5", "2,5", "1\t2", "1\x01",
    "2\u00a0", "١٢", "１２", "-2", "", "1" * 40, "9" * 32767,
]

ESCAPES = {"\t": "\\t", "\n": "\\n", "\r": "\\r", "\b": "\\b", "\x1b": "\\e", "\\": "\\\\"}
UNESCAPES = {"t": "\t", "n": "\n", "r": "\r", "b": "\b", "e": "\x1b", "\\": "\\"}


def escaped(text):
    """A TEXT word of the twins' line format."""
    out = []
    for character in text:
        if character in ESCAPES:
            out.append(ESCAPES[character])
        elif ord(character) < 0x20 or ord(character) == 0x7F:
            out.append(f"\\x{ord(character):02x}")
        else:
            out.append(character)
    return "".join(out)


def unescaped(word):
    out, i = [], 0
    while i < len(word):
        if word[i] == "\\" and i + 1 < len(word):
            if word[i + 1] == "x":
                out.append(chr(int(word[i + 2:i + 4], 16)))
                i += 4
                continue
            out.append(UNESCAPES[word[i + 1]])
            i += 2
            continue
        out.append(word[i])
        i += 1
    return "".join(out)


def replay(twin, lines):
    """The twin's window operations for the scenario: (boxes, last write of each field)."""
    twin_path = TWINS / twin
    if not twin_path.exists():
        raise unittest.SkipTest(f"no native twin at {twin_path}")
    scenario = "".join("\t".join(line) + "\n" for line in lines)
    run = subprocess.run([str(twin_path)], input=scenario.encode(), capture_output=True, check=True)
    boxes, writes = [], {}
    for line in run.stdout.decode().splitlines():
        words = line.split("\t")
        if words[0] in ("message", "error"):
            boxes.append((words[0], unescaped(words[1])))
        elif words[0] == "write":
            writes[words[1]] = unescaped(words[2])
        elif words[0] == "caption":
            writes[f"{words[1]}-Button1"] = unescaped(words[2])
    return boxes, writes


class PastedTexts(unittest.TestCase):
    def setUp(self):
        if session.LANGUAGE != "ru":
            # Their output is a fixed format that other tools read, in the designed language.
            self.skipTest("the replay twins speak Russian only")
        self.page = session.desktop()

    def boxes_shown(self):
        seen = []
        while not self.page.no_box():
            kind, _, text = self.page.box_and_close()
            seen.append((kind, text))
        return seen

    def test_coresizer_as_the_desktop(self):
        for text in TEXTS:
            with self.subTest(text=text[:20]):
                boxes, writes = replay("coresizer-replay", [
                    ("set", "Edit1", escaped(text)), ("set", "Edit2", "2"), ("exit", "Edit2")])
                self.page.load("coresizer.html")
                self.page.paste("Edit1", text)
                self.page.click("Edit2")
                self.page.keys("2", Keys.TAB)
                self.assertEqual(self.boxes_shown(), boxes)
                for field, value in writes.items():
                    self.assertEqual(self.page.value(field), value, field)

    def test_tankcalc_as_the_desktop(self):
        for text in TEXTS:
            with self.subTest(text=text[:20]):
                boxes, writes = replay("tankcalc-replay", [
                    ("set", "Form2", "Edit1", escaped(text)), ("set", "Form2", "Edit2", "100"),
                    ("click", "Form2")])
                self.page.load("tankcalc.html")
                self.page.chord(Keys.ALT, "1")
                self.page.paste("Form2-Edit1", text)
                self.page.keys(Keys.TAB, "100", Keys.ENTER)
                self.assertEqual(self.boxes_shown(), boxes)
                for button, caption in writes.items():
                    self.assertEqual(self.page.text(button), caption)


if __name__ == "__main__":
    unittest.main()
