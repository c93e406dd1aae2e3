"""axe-core over the three pages in every state a user brings them to: every
window open, after a calculation, with the message box and with the error box.
By default the only violation allowed is the contrast of the colours the windows
were designed with; under prefers-contrast: more there is none at all.

Run by the page runner by name (Chromium only: the contrast preference is
emulated through the DevTools protocol):
    run-browser-tests.py SITE_DIR check_axe"""
import json
import pathlib
import subprocess
import unittest

from selenium.webdriver.common.keys import Keys

import session

here = pathlib.Path(__file__).resolve().parent
DESIGNED = {"color-contrast"}
_axe_source = None


def axe_source():
    global _axe_source
    if _axe_source is None:
        tools = subprocess.run([str(here / "install-npm-tools.sh")], check=True,
                               capture_output=True, text=True).stdout.strip()
        _axe_source = pathlib.Path(tools, "node_modules/axe-core/axe.min.js").read_text("utf-8")
    return _axe_source


RUN_AXE = """
const done = arguments[arguments.length - 1];
axe.run(document, {resultTypes: ['violations']}).then(
  (r) => done(r.violations.map((v) => ({id: v.id, nodes: v.nodes.map((n) => n.target.join(' '))}))),
  (e) => done([{id: 'axe-error', nodes: [String(e)]}]));
"""


class Axe(unittest.TestCase):
    maxDiff = None
    contrast = None  # the emulated prefers-contrast, None for the browser's own

    def setUp(self):
        session.require_chromium()
        self.page = session.desktop()
        features = [{"name": "prefers-contrast", "value": self.contrast or ""}]
        self.page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})
        self.addCleanup(self.page.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia",
                        {"features": [{"name": "prefers-contrast", "value": ""}]})
        self.seen = {}

    def audit(self, state):
        """Runs axe-core on the page as it stands; keeps what it finds under `state`."""
        if not self.page.js("return typeof axe !== 'undefined'"):
            self.page.js(axe_source())
        violations = self.page.driver.execute_async_script(RUN_AXE)
        allowed = set() if self.contrast else DESIGNED
        found = [v for v in violations if v["id"] not in allowed]
        if found:
            self.seen[state] = found

    def audit_box(self, state):
        """Audits the box that the last step opened, then closes it."""
        self.page.box()
        self.audit(state)
        self.page.close_box()

    def tearDown(self):
        if self.seen:
            print("\n" + json.dumps(self.seen, ensure_ascii=False, indent=1))

    def test_index(self):
        self.page.driver.get(self.page.base + session.page_path("index.html"))
        self.audit("index")
        self.assertEqual(self.seen, {})

    def test_tankcalc(self):
        page = self.page
        page.load("tankcalc.html")
        for button in range(1, 6):
            page.raise_window("Form1")
            page.click(f"Form1-SpeedButton{button}")
        # The last one opened is in front.
        page.replace_text("Form6-Edit1", "20")
        page.replace_text("Form6-Edit2", "10")
        page.replace_text("Form6-Edit3", "20")
        page.click("Form6-Button1")
        self.audit("every dialog, after a calculation")
        page.replace_text("Form6-Edit3", "abc")
        page.click("Form6-Button1")
        self.audit_box("message box")
        page.replace_text("Form6-Edit1", "1e39")
        page.click("Form6-Button1")
        self.audit_box("error box")
        page.click("Form1-close")
        self.audit("ended")
        self.assertEqual(self.seen, {})

    def test_coresizer(self):
        page = self.page
        page.load("coresizer.html")
        page.replace_text("Edit1", "12")
        page.replace_text("Edit2", "2")
        page.replace_text("Edit9", "3")
        page.replace_text("Edit10", "4")
        page.click("BitBtn2")
        self.audit("after a calculation")
        page.replace_text("Edit3", "")
        page.replace_text("Edit4", "2")
        page.keys(Keys.TAB)  # no voltage for a current: the message box
        self.audit_box("message box")
        page.load("coresizer.html")
        page.click("BitBtn2")  # nothing entered: division by zero
        self.audit_box("error box")
        page.click("BitBtn4")
        self.audit("ended")
        self.assertEqual(self.seen, {})


class AxeWithMoreContrast(Axe):
    contrast = "more"
