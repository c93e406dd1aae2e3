#!/usr/bin/python3
"""Screenshots of the pages for the README:

    scripts/web/screenshots.py [--language en] [SITE_DIR] [OUT_DIR]   (default build-web/site, docs/screenshots)

web-tankcalc.png: the launcher and the inductance dialog after a calculation;
web-coresizer.png: the worked example of an E core after the compute button;
web-phone.png: coresizer on a 390 x 844 phone screen;
web-phone-tankcalc.png: tankcalc there, with the inductance dialog after a calculation;
web-phone-sideways.png, web-phone-tankcalc-sideways.png: the same on the phone held
sideways (844 x 390).
With --language en the English pages, as web-en-tankcalc.png ... web-en-phone-tankcalc.png."""
import contextlib
import pathlib
import sys

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))

from PIL import Image  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

import phone_metrics  # noqa: E402
import session  # noqa: E402
from browser import chromium  # noqa: E402
from pages import PageDriver  # noqa: E402


def tankcalc(page, out):
    page.load("tankcalc.html")
    page.click("Form1-SpeedButton1")
    page.replace_text("Form2-Edit1", "1000")
    page.replace_text("Form2-Edit2", "100")
    page.click("Form2-Button1")
    page.element("Desk").screenshot(str(out / name("tankcalc")))


def coresizer_example(page):
    page.load("coresizer.html")
    for field, text in ((1, "12"), (2, "2"), (3, "6"), (4, "1,5"), (9, "3"), (10, "4")):
        page.replace_text(f"Edit{field}", text)
    page.click("BitBtn2")


def name(shot):
    """web-tankcalc.png, or web-en-tankcalc.png for the English pages."""
    return f"web-{session.folder().replace('/', '-')}{shot}.png"


def main():
    root = here.parent.parent
    args = sys.argv[1:]
    if args[:1] == ["--language"]:
        session.LANGUAGE = args[1]
        args = args[2:]
    site = pathlib.Path(args[0] if args else root / "build-web" / "site")
    out = pathlib.Path(args[1] if len(args) > 1 else root / "docs" / "screenshots")
    session.SITE = str(site.resolve())
    desktop = session.desktop()
    tankcalc(desktop, out)
    coresizer_example(desktop)
    desktop.element("Form1").screenshot(str(out / name("coresizer")))
    with contextlib.ExitStack() as stack:
        phone = PageDriver(stack.enter_context(chromium(1280, 900)), session.base_url())
        for (width, height), suffix in (((390, 844), ""), ((844, 390), "-sideways")):
            phone_metrics.emulate_screen(phone.driver, width, height)
            coresizer_example(phone)
            phone.js("window.scrollTo(0, 0)")
            phone_shot(phone, out / name(f"phone{suffix}"))
            phone.load("tankcalc.html")
            phone.tap("Form1-SpeedButton1")
            for field, text in (("Form2-Edit1", "1000"), ("Form2-Edit2", "100")):
                phone.tap(field)
                phone.chord(Keys.CONTROL, "a")
                phone.keys(text)
            phone.tap("Form2-Button1")
            phone.js("document.getElementById('Form2').scrollIntoView()")
            phone_shot(phone, out / name(f"phone-tankcalc{suffix}"))


def phone_shot(phone, shot):
    phone.driver.save_screenshot(str(shot))
    # The phone's screen has three device pixels to a CSS pixel; the README shows CSS pixels.
    picture = Image.open(shot)
    picture.resize((picture.width // 3, picture.height // 3), Image.LANCZOS).save(shot, optimize=True)


if __name__ == "__main__":
    main()
