#!/usr/bin/python3
"""The phone figures of both pages:  phone-figures.py [SITE_DIR]   (default build-web/site)

At 390 x 844 and 360 x 640: the layout shift from the page's start, then the
smallest text, touch target and input text, and the page's scroll width; for
tankcalc with the launcher alone and with its five dialogs open."""
import pathlib
import sys

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))

import phone_metrics  # noqa: E402
import session  # noqa: E402


def line(name, size, shift, figures):
    text, target, field = figures["text"], figures["target"], figures["input"]
    field = f"{field[0]:5.1f}" if field[0] is not None else "  -  "
    print(
        f"{name:<22} {size:<9} shift {shift:.3f}  text {text[0]:5.1f} ({text[1]})  "
        f"target {target[0]:5.1f} ({target[1]})  input {field}  "
        f"scroll width {figures['scrollWidth']}"
    )


def main():
    root = here.parent.parent
    site = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / "build-web" / "site")
    session.SITE = str(site.resolve())
    for width, height in ((390, 844), (360, 640)):
        page = session.phone(width, height)
        phone_metrics.slow_network(page.driver)
        size = f"{width}x{height}"
        for name in ("coresizer", "tankcalc"):
            page.load(f"{name}.html")
            line(name, size, phone_metrics.layout_shift(page), phone_metrics.measure(page))
        for button in (1, 2, 3, 4, 5):
            page.tap(f"Form1-SpeedButton{button}")
        line("tankcalc, dialogs open", size, phone_metrics.layout_shift(page), phone_metrics.measure(page))


if __name__ == "__main__":
    main()
