"""The two worked examples, done as a user does them, for the tests that only
need to know that a page calculates (from disk, without a network)."""
from selenium.webdriver.common.keys import Keys

import session

# The same digits in every language; only the words around them are translated.
TANKCALC = {"ru": "Значение индуктивности: 253.30296 микрогенри",
            "en": "Inductance: 253.30296 µH"}
CORESIZER = ("30", "6,85")


def tankcalc(page):
    """Opens Form2 from the launcher, types 1000 kHz and 100 pF, clicks the wide
    button; returns its caption."""
    page.click("Form1-SpeedButton1")
    page.replace_text("Form2-Edit1", "1000")
    page.replace_text("Form2-Edit2", "100")
    page.click("Form2-Button1")
    return page.text("Form2-Button1")


def coresizer(page):
    """Types 12 V into Edit1 and 2 A into Edit2 and leaves it; returns Edit18
    (design power) and Edit11 (core section)."""
    page.replace_text("Edit1", "12")
    page.replace_text("Edit2", "2")
    page.keys(Keys.TAB)
    return page.value("Edit18"), page.value("Edit11")


# page -> (the example, what it gives in the run's language)
def examples():
    return {
        "tankcalc.html": (tankcalc, TANKCALC[session.LANGUAGE]),
        "coresizer.html": (coresizer, CORESIZER),
    }
