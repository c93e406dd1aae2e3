#!/usr/bin/python3
"""The phone figures of both pages:  phone-figures.py [SITE_DIR]   (default build-web/site)

On three phones upright (390 x 844, 360 x 640, 320 x 568) and held sideways
(844 x 390, 740 x 360, 915 x 412), with a touch screen: the layout in force and
the layout shift from the page's start, then the smallest text, touch target and
input text, and the page's scroll width; for tankcalc with the launcher alone and
with its five dialogs open."""
import contextlib
import pathlib
import sys

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))

import phone_metrics  # noqa: E402
import session  # noqa: E402
from browser import chromium  # noqa: E402
from pages import PageDriver  # noqa: E402

SCREENS = ((390, 844), (360, 640), (320, 568), (844, 390), (740, 360), (915, 412))


def line(page, name, size, shift):
    figures = phone_metrics.measure(page)
    text, target, field = figures["text"], figures["target"], figures["input"]
    field = f"{field[0]:5.1f}" if field[0] is not None else "  -  "
    print(
        f"{name:<22} {size:<9} {page.js('return CalcPage.layout()'):<7} shift {shift:.3f}  "
        f"text {text[0]:5.1f} ({text[1]})  target {target[0]:5.1f} ({target[1]})  "
        f"input {field}  scroll width {figures['scrollWidth']}"
    )


def main():
    root = here.parent.parent
    site = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / "build-web" / "site")
    session.SITE = str(site.resolve())
    with contextlib.ExitStack() as stack:
        page = PageDriver(stack.enter_context(chromium(1280, 900)), session.base_url())
        phone_metrics.slow_network(page.driver)
        for width, height in SCREENS:
            phone_metrics.emulate_screen(page.driver, width, height)
            size = f"{width}x{height}"
            for name in ("coresizer", "tankcalc"):
                page.load(f"{name}.html")
                line(page, name, size, phone_metrics.layout_shift(page))
            for button in (1, 2, 3, 4, 5):
                page.tap(f"Form1-SpeedButton{button}")
            line(page, "tankcalc, dialogs open", size, phone_metrics.layout_shift(page))


if __name__ == "__main__":
    main()
