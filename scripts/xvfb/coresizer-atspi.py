#!/usr/bin/python3
"""Reads the text of coresizer's fields through AT-SPI.

  coresizer-atspi.py text APP WINDOW FIELD TEXT [S]   waits up to S seconds (default
                                                      10) until the text field whose
                                                      accessible name is FIELD holds TEXT

Exit code 0 on success, 1 when the field did not hold the text in time.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi  # noqa: E402  the shared window lookup
import pyatspi  # noqa: E402


def field_text(app_name, title, field):
    window = atspi.find_window(app_name, title)
    if window is None:
        return None
    for found in pyatspi.findAllDescendants(
            window, lambda o: o.getRoleName() == "text" and o.name == field):
        text = found.queryText()
        return text.getText(0, text.characterCount)
    return None


def main(argv):
    if len(argv) >= 6 and argv[1] == "text":
        app_name, title, field, wanted = argv[2:6]
        deadline = time.monotonic() + (float(argv[6]) if len(argv) > 6 else 10.0)
        seen = None
        while time.monotonic() < deadline:
            seen = field_text(app_name, title, field)
            if seen == wanted:
                return 0
            time.sleep(0.1)
        print(f"field {field!r} of {title!r} holds {seen!r}, not {wanted!r}", file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
