"""Driving the pages as a user does: real clicks, taps and key events through
Selenium, and the page's test contract (DOM ids = control names, the box ids)."""
import time

from selenium.common.exceptions import NoSuchElementException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import session



class PageDriver:
    def __init__(self, driver, base):
        self.driver = driver
        self.base = base

    # --- loading -------------------------------------------------------------
    def load(self, page):
        """Opens page `page` ("tankcalc.html") in the run's language and waits until
        its script is ready."""
        self.load_path(session.page_path(page))

    def load_path(self, path):
        """Opens the page at `path` under the base as it is ("en/tankcalc.html", a
        single file's name) and waits until its script is ready."""
        self.driver.get(self.base + path)
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.body.dataset.ready === 'true'")
        )

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    # --- what the page shows ---------------------------------------------------
    def value(self, element_id):
        return self.element(element_id).get_property("value")

    def text(self, element_id):
        return self.js("return document.getElementById(arguments[0]).textContent", element_id)

    def focused(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def visible(self, element_id):
        return self.element(element_id).is_displayed()

    # --- acting ------------------------------------------------------------------
    def click(self, element_id):
        self.element(element_id).click()

    def scroll_to(self, element):
        """Scrolls an element that is off the screen to its middle, as a person
        swipes to what they want to touch."""
        self.js(
            "const box = arguments[0].getBoundingClientRect();"
            "if (box.top < 0 || box.bottom > window.innerHeight) arguments[0].scrollIntoView({block: 'center'});",
            element,
        )

    def settle(self):
        """Waits until the page has stopped scrolling (a smooth scroll takes a
        while), as a person waits for the screen to stand still before touching it."""
        last = None
        for _ in range(60):
            now = self.js("return [window.scrollX, window.scrollY,"
                          " window.visualViewport ? visualViewport.pageTop : 0]")
            if now == last:
                return
            last = now
            time.sleep(0.1)
        raise AssertionError("the page keeps scrolling")

    def tap(self, element_id):
        """A touch on the element's middle: pointer down and up of a finger, once
        the page stands still."""
        self.settle()
        self.scroll_to(self.element(element_id))
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to(self.element(element_id)).pointer_down().pointer_up()
        actions.perform()

    def tap_at(self, x, y):
        """A touch at `x`, `y` CSS pixels from the viewport's top left corner."""
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to_location(x, y).pointer_down().pointer_up()
        actions.perform()

    def keys(self, *keys):
        """Key events to the focused element."""
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        """`key` pressed while `modifier` is held down (Ctrl+A, Shift+Tab)."""
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def replace_text(self, element_id, text):
        """Clicks the field, selects its text and types `text` key by key."""
        self.click(element_id)
        self.chord(Keys.CONTROL, "a")
        if text:
            self.keys(text)
        else:
            self.keys(Keys.DELETE)

    def paste(self, element_id, text):
        """Puts `text` on the clipboard and pastes it into the field with Ctrl+V."""
        self.put_on_clipboard(text)
        self.click(element_id)
        self.chord(Keys.CONTROL, "a")
        self.chord(Keys.CONTROL, "v")

    def put_on_clipboard(self, text):
        """Puts `text` on the clipboard, as another program copies it."""
        session.require_chromium()
        self.driver.execute_cdp_cmd(
            "Browser.grantPermissions",
            {"origin": self.base.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
        )
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.writeText(arguments[0]).then(() => done(true), (e) => done(String(e)));",
            text,
        )

    def tab_to(self, element_id):
        """Presses Tab until the focus is in the element (within one round of its window)."""
        for _ in range(40):
            if self.focused() == element_id:
                return
            self.keys(Keys.TAB)
        raise AssertionError(f"Tab never reached {element_id}")

    def compose(self, text):
        """Composes `text` with an input method into the focused field, one
        character after another, and commits it."""
        self.composing(text)
        self.commit(text)

    def composing(self, text):
        """Composes `text` with an input method into the focused field, one
        character after another, and leaves the composition under way."""
        session.require_chromium()
        for end in range(1, len(text) + 1):
            self.driver.execute_cdp_cmd(
                "Input.imeSetComposition",
                {"text": text[:end], "selectionStart": end, "selectionEnd": end},
            )

    def commit(self, text):
        """Ends the composition under way with `text`, as the input method commits it."""
        session.require_chromium()
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def drop(self, element_id, text):
        """Drags `text` in from another program and drops it on the element's middle."""
        session.require_chromium()
        x, y = self.js(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return [r.x + r.width / 2, r.y + r.height / 2];",
            element_id,
        )
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.driver.execute_cdp_cmd(
                "Input.dispatchDragEvent", {"type": kind, "x": x, "y": y, "data": data}
            )

    def click_at(self, element_id, dx, dy):
        """A click `dx`, `dy` pixels from the element's top left corner."""
        element = self.element(element_id)
        ActionChains(self.driver).move_to_element_with_offset(
            element, -element.size["width"] // 2 + dx, -element.size["height"] // 2 + dy
        ).click().perform()

    def script_errors(self):
        """The errors the page's scripts have reported since the last call."""
        session.require_chromium()
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def raise_window(self, window_id):
        """Clicks the left end of a window's title bar, which the dialogs of the
        launcher leave free at their designed places."""
        bar = self.driver.find_element(By.CSS_SELECTOR, f"#{window_id} .titlebar")
        ActionChains(self.driver).move_to_element_with_offset(
            bar, -bar.size["width"] // 2 + 6, 0
        ).click().perform()

    def drag(self, window_id, dx, dy):
        bar = self.driver.find_element(By.CSS_SELECTOR, f"#{window_id} .caption")
        ActionChains(self.driver).click_and_hold(bar).move_by_offset(dx, dy).release().perform()

    # --- the message box and the error box -----------------------------------
    def box(self, timeout=5):
        """Waits for the open box; returns (kind, title, text) once it has the focus."""
        WebDriverWait(self.driver, timeout).until(
            lambda d: d.execute_script(
                "return document.activeElement && document.activeElement.id === 'MessageBox-OK'"
            )
        )
        box = self.element("MessageBox")
        return (
            box.get_attribute("data-kind"),
            self.text("MessageBox-title"),
            self.text("MessageBox-text"),
        )

    def no_box(self):
        # A box opens in the same task as its handler; give the focus move a turn.
        time.sleep(0.05)
        try:
            self.element("MessageBox")
            return False
        except NoSuchElementException:
            return True

    def close_box(self, key=Keys.ENTER):
        self.keys(key)
        WebDriverWait(self.driver, 5).until(
            lambda d: not d.find_elements(By.ID, "MessageBox")
        )
        # The focus goes back where it was.
        time.sleep(0.02)

    def box_and_close(self, key=Keys.ENTER):
        seen = self.box()
        self.close_box(key)
        return seen
