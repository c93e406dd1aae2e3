#!/usr/bin/python3
"""Starts a window program and measures, from outside, its start to first paint
and its peak memory.

  first-paint.py PROGRAM

Needs an X server without a window manager (DISPLAY). Prints one line:
  <milliseconds from the start to the first painted top-level window> <VmHWM in kB>
"Painted" means that the window's pixels are no longer all one colour. The peak
memory is read from /proc once the window is painted and the program had a moment
to settle; then the program is ended.
"""
import os
import signal
import subprocess
import sys
import time

from Xlib import X, display

SETTLE_SECONDS = 0.3
TIMEOUT_SECONDS = 20


def peak_memory_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return -1


def is_painted(window):
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    unit = len(data) // (geometry.width * geometry.height)
    return data != data[:unit] * (len(data) // unit)


def titled(window, net_wm_name):
    try:
        name = window.get_full_text_property(net_wm_name)
        return bool(name) and not name.startswith("Qt Selection Owner")
    except Exception:
        return False


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    screen = display.Display()
    root = screen.screen().root
    net_wm_name = screen.intern_atom("_NET_WM_NAME")
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    start = time.monotonic()
    program = subprocess.Popen([argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = []
    painted_at = None
    try:
        while painted_at is None:
            if time.monotonic() - start > TIMEOUT_SECONDS:
                print("no painted window in time", file=sys.stderr)
                return 1
            while screen.pending_events():
                event = screen.next_event()
                if event.type == X.MapNotify and event.window not in mapped:
                    mapped.append(event.window)
            for window in mapped:
                # The clock is read before the pixels are asked for: a paint this
                # request sees was done at most one request latency later, while
                # the read-back itself takes longer the larger the window is.
                asked_at = time.monotonic()
                if titled(window, net_wm_name) and is_painted(window):
                    painted_at = asked_at
                    break
            else:
                time.sleep(0.001)
        time.sleep(SETTLE_SECONDS)
        peak = peak_memory_kb(program.pid)
        print(f"{(painted_at - start) * 1000:.1f} {peak}")
        return 0
    finally:
        program.send_signal(signal.SIGTERM)
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
