#!/usr/bin/python3
"""Closes the windows of one process the way a window manager does (Debian python3-xlib).

    close-window.py PID [--timeout SECONDS] [--settle SECONDS]

Waits until the process has mapped a top-level window (found by its _NET_WM_PID), prints the
WM_CLASS of each such window as "instance<TAB>class", and then sends each one the ICCCM
WM_DELETE_WINDOW message. A Qt program takes that as the user closing the window, so it leaves its
event loop and returns from main: no hook in the program is needed, and leak checkers see a normal
end. Exits non-zero when no window appears in time.
"""
import argparse
import os
import sys
import time

from Xlib import X, Xatom, display, error, protocol


def mapped_windows_of(dpy, pid):
    net_wm_pid = dpy.intern_atom("_NET_WM_PID")
    found = []
    for window in dpy.screen().root.query_tree().children:
        try:
            if window.get_attributes().map_state != X.IsViewable:
                continue
            prop = window.get_full_property(net_wm_pid, Xatom.CARDINAL)
        except error.XError:
            continue  # the window went away while we looked at it
        if prop is not None and prop.value and prop.value[0] == pid:
            found.append(window)
    return found


def wm_class_of(dpy, window):
    """WM_CLASS as (instance, class). Qt writes it in UTF-8, whatever the ICCCM says."""
    prop = window.get_full_property(Xatom.WM_CLASS, X.AnyPropertyType)
    raw = bytes(prop.value) if prop is not None else b""
    parts = raw.split(b"\0") + [b"", b""]
    return parts[0].decode("utf-8", "replace"), parts[1].decode("utf-8", "replace")


def process_alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("pid", type=int)
    parser.add_argument("--timeout", type=float, default=60.0)
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds to let the program finish drawing before it is closed")
    args = parser.parse_args()

    dpy = display.Display()
    deadline = time.monotonic() + args.timeout
    windows = []
    while time.monotonic() < deadline:
        windows = mapped_windows_of(dpy, args.pid)
        if windows or not process_alive(args.pid):
            break
        time.sleep(0.2)
    if not windows:
        print(f"close-window: process {args.pid} mapped no window", file=sys.stderr)
        return 1
    time.sleep(args.settle)

    wm_protocols = dpy.intern_atom("WM_PROTOCOLS")
    wm_delete_window = dpy.intern_atom("WM_DELETE_WINDOW")
    for window in windows:
        instance, wm_class = wm_class_of(dpy, window)
        print(f"{instance}\t{wm_class}", flush=True)
        event = protocol.event.ClientMessage(
            window=window, client_type=wm_protocols,
            data=(32, [wm_delete_window, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
    dpy.sync()
    return 0


if __name__ == "__main__":
    sys.exit(main())
