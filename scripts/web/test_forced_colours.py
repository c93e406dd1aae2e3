"""The pages under forced colours (high contrast themes), emulated through the
DevTools protocol (Chromium only): the close boxes keep their crosses and the
error box its stop sign, so that an error box still differs from a message box."""
import io
import unittest

from PIL import Image
from selenium.webdriver.common.by import By

import session


def colours(element, inset=0):
    """The distinct colours of an element's picture on the screen, `inset` pixels
    in from its edges."""
    picture = Image.open(io.BytesIO(element.screenshot_as_png)).convert("RGB")
    width, height = picture.size
    return set(picture.crop((inset, inset, width - inset, height - inset)).getdata())


class ForcedColours(unittest.TestCase):
    def setUp(self):
        session.require_chromium()
        self.page = session.desktop()
        driver = self.page.driver
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "forced-colors", "value": "active"}]})
        self.addCleanup(driver.execute_cdp_cmd, "Emulation.setEmulatedMedia",
                        {"features": [{"name": "forced-colors", "value": ""}]})
        self.page.load("tankcalc.html")
        self.assertTrue(self.page.js("return matchMedia('(forced-colors: active)').matches"))

    def test_close_boxes_keep_their_crosses(self):
        self.page.raise_window("Form1")
        self.page.click("Form1-SpeedButton1")
        for window in ("Form1", "Form2"):
            with self.subTest(window=window):
                # Inside the box's border: the cross on its ground.
                inside = colours(self.page.element(f"{window}-close"), inset=2)
                self.assertGreaterEqual(len(inside), 2)

    def test_the_error_box_keeps_its_stop_sign(self):
        self.page.click("Form1-SpeedButton1")
        self.page.replace_text("Form2-Edit1", "1e39")
        self.page.click("Form2-Button1")
        self.assertEqual(self.page.box()[0], "error")
        sign = self.page.driver.find_element(By.CSS_SELECTOR, "#MessageBox .stop-icon")
        seen = colours(sign)
        # Red and white, as designed, whatever the theme's colours.
        self.assertTrue(any(r > 200 and g < 60 and b < 80 for r, g, b in seen), seen)
        self.assertIn((255, 255, 255), seen)
        self.page.close_box()


if __name__ == "__main__":
    unittest.main()
