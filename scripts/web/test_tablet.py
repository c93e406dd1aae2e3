"""Both pages on a tablet: a touch screen larger than a phone's, upright and
sideways, which keeps the desktop layout. Every button of the windows takes a
finger (44 x 44 CSS pixels at least, a radio button with its caption), no two
controls run into each other, nothing leaves its window or its frame, nothing
scrolls sideways, and a tap (touch events) does what a click does: each launcher
button opens its dialog, ВЬIЧИСЛИТЬ ! calculates. The places made for a finger
apply exactly where the desktop layout meets a touch screen."""
import itertools
import unittest

import phone_metrics
import session
from test_touch import Finger

TABLETS = ((768, 1024), (820, 1180), (1024, 768), (1180, 820))
SMALLEST_TARGET = 44
LAUNCHER_DIALOGS = {1: 2, 2: 3, 3: 4, 4: 5, 5: 6}  # speed button -> the dialog it opens
# Coresizer's windings on an E core, then ВЬIЧИСЛИТЬ !: Edit15, 16, 17, 19, 21, 20, 22.
CORESIZER_FIELDS = (("Edit1", "12"), ("Edit2", "2"), ("Edit3", "6"), ("Edit4", "1,5"),
                    ("Edit9", "3"), ("Edit10", "4"))
CORESIZER_RESULTS = (["Edit15", "Edit16", "Edit17", "Edit19", "Edit21", "Edit20", "Edit22"],
                     ["0,206", "825", "0,3633", "52", "26", "0,9899", "0,8573"])

# The geometry of every shown window, as drawn: the targets (buttons; a radio
# button's own box joined with its caption's), the controls that overlap, controls outside their window's client area or their
# frame (the panel that holds them, the bevel they stand in), and the sideways
# scrolling of the page.
GEOMETRY = r"""
const slack = 0.5;
const shown = (e) => e.getClientRects().length > 0 && !e.closest('[hidden]');
const box = (e) => e.getBoundingClientRect();
const union = (a, b) => ({left: Math.min(a.left, b.left), top: Math.min(a.top, b.top),
                          right: Math.max(a.right, b.right), bottom: Math.max(a.bottom, b.bottom)});
const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > slack &&
                          Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > slack;
const within = (a, b) => a.left >= b.left - slack && a.top >= b.top - slack &&
                         a.right <= b.right + slack && a.bottom <= b.bottom + slack;
const centreIn = (a, b) => {
  const x = (a.left + a.right) / 2, y = (a.top + a.bottom) / 2;
  return x > b.left && x < b.right && y > b.top && y < b.bottom;
};
const result = {targets: [], overlapping: [], outside: [], sideways: 0};
for (const win of document.querySelectorAll('.desk > .window')) {
  if (!shown(win)) continue;
  const client = box(win.querySelector(':scope > .client'));
  const targets = Array.from(win.querySelectorAll('.button, .radio')).filter(shown).map((e) => {
    if (!e.matches('.radio')) return [e.id, box(e)];
    return [e.id, union(box(e.querySelector('input')), box(e.querySelector('label')))];
  });
  for (const [id, r] of targets) {
    result.targets.push([id, r.right - r.left, r.bottom - r.top]);
  }
  const controls = Array.from(win.querySelectorAll(
    '.client .label, .client .edit, .client .button, .client .radio, .client .image, .client .memo'))
    .filter(shown);
  controls.forEach((a, i) => {
    for (const b of controls.slice(i + 1)) {
      if (overlap(box(a), box(b))) result.overlapping.push([a.id, b.id]);
    }
    if (!within(box(a), client)) result.outside.push([a.id, win.id]);
    const panel = a.parentElement.closest('.panel');
    if (panel && !within(box(a), box(panel))) result.outside.push([a.id, panel.id]);
    for (const bevel of win.querySelectorAll('.bevel')) {
      if (centreIn(box(a), box(bevel)) && !within(box(a), box(bevel))) {
        result.outside.push([a.id, bevel.id]);
      }
    }
  });
}
const root = document.documentElement;
result.sideways = root.scrollWidth - root.clientWidth;
return result;
"""

# The height of a launcher button and the width of a close box: which of the
# places (designed or made for a finger) and which close boxes are in force.
FINGER_IN_FORCE = """
return [document.getElementById('Form1-SpeedButton1').getBoundingClientRect().height,
        document.getElementById('Form1-close').getBoundingClientRect().width,
        CalcPage.layout()];
"""

NEXT_FRAME = "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(done));"


class Tablet(unittest.TestCase):
    def setUp(self):
        self.page = session.emulated()
        self.finger = Finger(self.page)

    def screen(self, width, height, touch=True):
        phone_metrics.emulate_screen(self.page.driver, width, height, touch)
        self.page.driver.execute_async_script(NEXT_FRAME)

    def designed_overlaps(self, name):
        """The controls that overlap as designed (by a pixel's edge, a few of them):
        the page with a mouse, each window shown."""
        self.screen(1280, 800, touch=False)
        self.page.load(f"{name}.html")
        overlaps = self.page.js(GEOMETRY)["overlapping"]
        if name == "tankcalc":
            for button, form in LAUNCHER_DIALOGS.items():
                self.page.click(f"Form1-SpeedButton{button}")
                overlaps += self.page.js(GEOMETRY)["overlapping"]
                self.page.click(f"Form{form}-close")
        return overlaps

    def check_geometry(self, what, designed_overlaps):
        geometry = self.page.js(GEOMETRY)
        self.assertTrue(geometry["targets"], what)
        for control, width, height in geometry["targets"]:
            self.assertGreaterEqual(min(width, height), SMALLEST_TARGET - 0.01,
                                    f"{what}: {control} is {width} x {height}")
        self.assertEqual([pair for pair in geometry["overlapping"] if pair not in designed_overlaps],
                         [], f"{what}: controls run into each other")
        self.assertEqual(geometry["outside"], [], f"{what}: controls outside their window or frame")
        self.assertLessEqual(geometry["sideways"], 0, f"{what}: the page scrolls sideways")

    def test_every_button_takes_a_finger_and_nothing_runs_into_another(self):
        designed = {name: self.designed_overlaps(name) for name in ("tankcalc", "coresizer")}
        self.assertEqual(designed["tankcalc"], [])
        for width, height in TABLETS:
            self.screen(width, height)
            with self.subTest(page="tankcalc", size=f"{width}x{height}"):
                self.page.load("tankcalc.html")
                self.assertEqual(self.page.js("return CalcPage.layout()"), "desktop")
                self.check_geometry(f"the launcher at {width}x{height}", designed["tankcalc"])
                # Each dialog on its own, over the launcher as it opens.
                for button, form in LAUNCHER_DIALOGS.items():
                    self.finger.tap(f"Form1-SpeedButton{button}")
                    self.check_geometry(f"Form{form} at {width}x{height}", designed["tankcalc"])
                    self.finger.tap(f"Form{form}-close")
            with self.subTest(page="coresizer", size=f"{width}x{height}"):
                self.page.load("coresizer.html")
                self.assertEqual(self.page.js("return CalcPage.layout()"), "desktop")
                self.check_geometry(f"coresizer at {width}x{height}", designed["coresizer"])

    def test_a_tap_on_each_launcher_button_opens_its_dialog(self):
        for width, height in ((820, 1180), (1180, 820)):
            self.screen(width, height)
            self.page.load("tankcalc.html")
            for button, form in LAUNCHER_DIALOGS.items():
                with self.subTest(size=f"{width}x{height}", button=button):
                    self.assertFalse(self.page.visible(f"Form{form}"))
                    self.finger.tap(f"Form1-SpeedButton{button}")
                    self.assertTrue(self.page.visible(f"Form{form}"))
                    self.finger.tap(f"Form{form}-close")
                    self.assertFalse(self.page.visible(f"Form{form}"))
            # The first dialog calculates at a tap on its wide button.
            self.finger.tap("Form1-SpeedButton1")
            for field, text in (("Form2-Edit1", "1000"), ("Form2-Edit2", "100")):
                self.finger.tap(field)  # the first tap selects its "0", which the keys replace
                self.page.keys(text)
            self.finger.tap("Form2-Button1")
            self.assertEqual(self.page.text("Form2-Button1"),
                             session.in_language("Значение индуктивности: 253.30296 микрогенри",
                                                 "Inductance: 253.30296 µH"))

    def test_a_tap_on_calculate_calculates(self):
        fields, results = CORESIZER_RESULTS
        for width, height in ((768, 1024), (1180, 820)):
            with self.subTest(size=f"{width}x{height}"):
                self.screen(width, height)
                self.page.load("coresizer.html")
                for field, text in CORESIZER_FIELDS:
                    self.finger.tap(field)
                    self.page.keys(text)
                self.finger.tap("BitBtn2")  # leaves Edit10 first, then computes
                self.assertTrue(self.page.no_box())
                self.assertEqual([self.page.value(field) for field in fields], results)
                self.finger.tap("RadioButton2")
                self.assertTrue(self.page.element("RadioButton2").is_selected())

    def test_the_places_for_a_finger_apply_exactly_with_a_touch_screen_and_the_desktop(self):
        # The launcher's buttons are 30 px high as designed, 44 px on a touch screen;
        # the close boxes take a finger on every touch screen and in the phone layout.
        widths = (360, 654, 655, 768, 820, 1024, 1180, 1280)
        heights = (412, 499, 500, 768, 820, 1180)
        self.screen(1280, 900, touch=False)
        self.page.load("tankcalc.html")
        # The narrowest viewport that takes the desktop: the desk and the page's margins.
        desktop_width = max(600, self.page.js("return document.getElementById('Desk').offsetWidth") + 16)
        for width, height, touch in itertools.product(widths, heights, (True, False)):
            with self.subTest(size=f"{width}x{height}", touch=touch):
                self.screen(width, height, touch)
                button, close_box, layout = self.page.js(FINGER_IN_FORCE)
                phone = width < desktop_width or (touch and height < 500)
                self.assertEqual(layout, "phone" if phone else "desktop")
                self.assertEqual(close_box, 44 if touch or phone else 16)
                if not phone:
                    self.assertEqual(button, 44 if touch else 30)


if __name__ == "__main__":
    unittest.main()
