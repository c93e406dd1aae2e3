#!/usr/bin/python3
"""Reads the accessibility tree of a running program through AT-SPI.

  atspi.py names APP WINDOW ROLE          names of WINDOW's objects with ROLE
  atspi.py wait  APP WINDOW ROLE NAME [S] waits up to S seconds (default 10) until
                                          such an object is named NAME
  atspi.py texts APP WINDOW               "name<TAB>text" of each of WINDOW's text
                                          fields (edit boxes), in tree order
  atspi.py text  APP WINDOW FIELD TEXT [S] waits up to S seconds (default 10) until
                                          the text field named FIELD holds TEXT

APP is the application's name, WINDOW a top-level window's caption, ROLE an
AT-SPI role name such as "push button" or "text". Exit code 0 on success, 1 when
nothing matched in time.
"""
import sys
import time

import pyatspi


def find_window(app_name, title):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != app_name:
            continue
        for window in app:
            if window is not None and window.name == title:
                return window
    return None


def names(app_name, title, role):
    window = find_window(app_name, title)
    if window is None:
        return None
    found = pyatspi.findAllDescendants(window, lambda o: o.getRoleName() == role)
    return [o.name for o in found]


def texts(app_name, title):
    window = find_window(app_name, title)
    if window is None:
        return None
    found = pyatspi.findAllDescendants(window, lambda o: o.getRoleName() == "text")
    return [(o.name, o.queryText().getText(0, -1)) for o in found]


def field_text(app_name, title, field):
    for name, text in texts(app_name, title) or []:
        if name == field:
            return text
    return None


def main(argv):
    if len(argv) >= 5 and argv[1] == "names":
        result = names(argv[2], argv[3], argv[4])
        if result is None:
            print(f"no window {argv[3]!r} of {argv[2]!r}", file=sys.stderr)
            return 1
        for name in result:
            print(name)
        return 0
    if len(argv) >= 6 and argv[1] == "wait":
        app_name, title, role, wanted = argv[2:6]
        deadline = time.monotonic() + (float(argv[6]) if len(argv) > 6 else 10.0)
        seen = None
        while time.monotonic() < deadline:
            seen = names(app_name, title, role)
            if seen is not None and wanted in seen:
                return 0
            time.sleep(0.1)
        print(f"no {role} named {wanted!r} in {title!r}; seen: {seen}", file=sys.stderr)
        return 1
    if len(argv) >= 4 and argv[1] == "texts":
        result = texts(argv[2], argv[3])
        if result is None:
            print(f"no window {argv[3]!r} of {argv[2]!r}", file=sys.stderr)
            return 1
        for name, text in result:
            print(f"{name}\t{text}")
        return 0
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
