#!/usr/bin/python3
"""Reads the accessibility tree of a running program through AT-SPI.

  atspi.py names APP WINDOW ROLE          names of WINDOW's objects with ROLE
  atspi.py wait  APP WINDOW ROLE NAME [S] waits up to S seconds (default 10) until
                                          such an object is named NAME
  atspi.py texts APP WINDOW               "name<TAB>text" of each of WINDOW's text
                                          fields (edit boxes), in tree order
  atspi.py text  APP WINDOW FIELD TEXT [S] waits up to S seconds (default 10) until
                                          the text field named FIELD holds TEXT
  atspi.py point APP WINDOW ROLE NAME [S] waits up to S seconds (default 10) for the
                                          one showing object with ROLE whose name
                                          or description (hint) is NAME and prints
                                          the centre of its extents on the screen
                                          as "X Y" (where a click hits it)
  atspi.py press APP WINDOW ROLE [NAME]   does the first action ("Press", "Toggle")
                                          of the one object with ROLE (and NAME; the
                                          first such one when several are so named)
  atspi.py settext APP WINDOW FIELD TEXT  puts TEXT into the text field named FIELD
                                          (as a paste does: no key events)
  atspi.py focus APP WINDOW FIELD         moves the keyboard focus into the text field
                                          named FIELD and waits until it has it
  atspi.py rolename ROLE                  the name this system's AT-SPI gives ROLE
                                          (what a screen reader says for it)
The actions wait up to 10 seconds for their window and object to appear.

APP is the application's name, WINDOW a top-level window's caption, ROLE an
AT-SPI role such as "push button" or "text", as the role's enum spells it
(ROLE_PUSH_BUTTON, ROLE_TEXT): objects are matched by that enum value, never by
the name string, which differs between AT-SPI versions (one says "push button",
a later one "button"). Exit code 0 on success, 1 when nothing matched in time.
"""
import sys
import time

import gi
import pyatspi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402  (the version is chosen first)


def role_of(name):
    """The pyatspi role enum value that NAME ("push button") spells (ROLE_PUSH_BUTTON)."""
    role = getattr(pyatspi, "ROLE_" + name.upper().replace(" ", "_"), None)
    if role is None:
        raise SystemExit(f"atspi.py: no AT-SPI role {name!r}")
    return role


def role_name(name):
    """What this system calls the role NAME stands for, as a screen reader speaks it: the
    library's translated name where it has one (newer AT-SPI), else its own name."""
    role = role_of(name)
    if hasattr(Atspi, "role_get_localized_name"):
        return Atspi.role_get_localized_name(role)
    return Atspi.role_get_name(role)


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
    role = role_of(role)
    found = pyatspi.findAllDescendants(window, lambda o: o.getRole() == role)
    return [o.name for o in found]


def texts(app_name, title):
    window = find_window(app_name, title)
    if window is None:
        return None
    found = pyatspi.findAllDescendants(window, lambda o: o.getRole() == pyatspi.ROLE_TEXT)
    return [(o.name, o.queryText().getText(0, -1)) for o in found]


def field_text(app_name, title, field):
    for name, text in texts(app_name, title) or []:
        if name == field:
            return text
    return None


def centre(app_name, title, role, name):
    """The centre of the one showing object with ROLE whose name or description
    (a widget's hint) is NAME; None when there is none or more than one."""
    window = find_window(app_name, title)
    if window is None:
        return None
    role = role_of(role)
    found = pyatspi.findAllDescendants(
        window,
        lambda o: o.getRole() == role
        and name in (o.name, o.description)
        and o.getState().contains(pyatspi.STATE_SHOWING))
    if len(found) != 1:
        return None
    box = found[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if box.width <= 0 or box.height <= 0:
        return None
    return (box.x + box.width // 2, box.y + box.height // 2)


ACTION_TIMEOUT = 10.0


def wait_for(find, what):
    """The first non-None result of find(), retried until ACTION_TIMEOUT."""
    deadline = time.monotonic() + ACTION_TIMEOUT
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() >= deadline:
            raise LookupError(what)
        time.sleep(0.1)


def find_object(app_name, title, role, name=None):
    """The object of WINDOW with ROLE (and NAME): the only one, or the first of those named."""
    window = find_window(app_name, title)
    if window is None:
        return None
    role = role_of(role)
    found = pyatspi.findAllDescendants(
        window, lambda o: o.getRole() == role and (name is None or o.name == name))
    if not found or (name is None and len(found) > 1):
        return None
    return found[0]


def do_action(obj, names):
    action = obj.queryAction()
    available = [action.getName(i) for i in range(action.nActions)]
    for wanted in names:
        if wanted in available:
            return action.doAction(available.index(wanted))
    raise LookupError(f"{obj.getRoleName()} {obj.name!r} has no action among {names}, only {available}")


def press(app_name, title, role, name=None):
    what = f"{role} {name!r} in {title!r}" if name is not None else f"the one {role} in {title!r}"
    obj = wait_for(lambda: find_object(app_name, title, role, name), what)
    do_action(obj, ["Press", "Toggle", "Click"])


def set_text(app_name, title, field, text):
    obj = wait_for(lambda: find_object(app_name, title, "text", field), f"field {field!r} in {title!r}")
    if not obj.queryEditableText().setTextContents(text):
        raise LookupError(f"field {field!r} of {title!r} did not take the text")


def focus(app_name, title, field):
    obj = wait_for(lambda: find_object(app_name, title, "text", field), f"field {field!r} in {title!r}")
    do_action(obj, ["SetFocus"])
    wait_for(lambda: True if obj.getState().contains(pyatspi.STATE_FOCUSED) else None,
             f"the focus in field {field!r} of {title!r}")


def main(argv):
    actions = {"press": (5, 6, press), "settext": (6, 6, set_text), "focus": (5, 5, focus)}
    if len(argv) >= 2 and argv[1] in actions:
        low, high, function = actions[argv[1]]
        if low <= len(argv) <= high:
            try:
                function(*argv[2:])
                return 0
            except LookupError as error:
                print(f"{argv[1]}: not found in time: {error}", file=sys.stderr)
                return 1
    if len(argv) == 3 and argv[1] == "rolename":
        print(role_name(argv[2]))
        return 0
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
    if len(argv) >= 6 and argv[1] == "point":
        app_name, title, role, name = argv[2:6]
        deadline = time.monotonic() + (float(argv[6]) if len(argv) > 6 else 10.0)
        while time.monotonic() < deadline:
            point = centre(app_name, title, role, name)
            if point is not None:
                print(f"{point[0]} {point[1]}")
                return 0
            time.sleep(0.1)
        print(f"no single showing {role} named {name!r} in {title!r}", file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
