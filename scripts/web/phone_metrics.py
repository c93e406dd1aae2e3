"""What a person on a phone gets from a page, measured in the browser: the smallest
text, the smallest touch target, the smallest input text, sideways overflow and
the layout shift since the page started. Sizes are CSS pixels as shown, after
any zoom of the element or its ancestors."""

# Shown size of an element's own text and its box, for every element a person
# can see; a touch target is what a finger taps: fields, buttons, radio buttons
# with their captions, close boxes, links.
_MEASURE = r"""
function zoomOf(element) {
  if (typeof element.currentCSSZoom === 'number') return element.currentCSSZoom;
  let zoom = 1;
  for (let e = element; e; e = e.parentElement) zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
  return zoom;
}
function shown(element) {
  if (!element.getClientRects().length) return false;
  const style = getComputedStyle(element);
  return style.visibility !== 'hidden' && !element.closest('[hidden], .live');
}
function ownText(element) {
  return Array.from(element.childNodes).some(
    (node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim());
}
function fontOf(element) {
  return parseFloat(getComputedStyle(element).fontSize) * zoomOf(element);
}
const all = Array.from(document.body.querySelectorAll('*')).filter(shown);
const texts = all.filter((e) => ownText(e) || (e.tagName === 'INPUT' && e.type === 'text' && e.value))
  .map((e) => [fontOf(e), e.id || e.className || e.tagName]);
const inputs = all.filter((e) => e.tagName === 'INPUT' && e.type === 'text')
  .map((e) => [fontOf(e), e.id]);
const targetOf = (e) => (e.type === 'radio' ? e.closest('.radio') : e);
const targets = all
  .filter((e) => e.matches('input, button, a[href]'))
  .map((e) => {
    const box = targetOf(e).getBoundingClientRect();
    return [Math.min(box.width, box.height), e.id || e.textContent];
  });
const root = document.documentElement;
const overflowing = all
  .filter((e) => e.getBoundingClientRect().right > root.clientWidth + 0.5 ||
                 e.getBoundingClientRect().left < -0.5)
  .map((e) => e.id || e.className || e.tagName);
const smallest = (list) => list.reduce((a, b) => (b[0] < a[0] ? b : a), [Infinity, '']);
return {
  viewport: [root.clientWidth, window.innerHeight],
  scrollWidth: root.scrollWidth,
  text: smallest(texts),
  input: smallest(inputs),
  target: smallest(targets),
  overflowing,
};
"""

# The layout shifts since the page started, delivered to a buffered observer.
# Every shift counts: it is measured before any input of the person (the
# driver's own page load is marked as recent input here).
_LAYOUT_SHIFT = r"""
const done = arguments[arguments.length - 1];
let total = 0;
const observer = new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) total += entry.value;
});
observer.observe({ type: 'layout-shift', buffered: true });
requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => {
  for (const entry of observer.takeRecords()) total += entry.value;
  observer.disconnect();
  done(total);
}, 50)));
"""


def slow_network(driver, latency_ms=150):
    """A phone's network: every request waits, so that the page is painted
    before its scripts have arrived, as on a real phone."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd(
        "Network.emulateNetworkConditions",
        {"offline": False, "latency": latency_ms, "downloadThroughput": -1, "uploadThroughput": -1},
    )


def measure(page):
    """The figures of the page as it stands now."""
    return page.js(_MEASURE)


def layout_shift(page):
    """The cumulative layout shift since the page was loaded."""
    return page.driver.execute_async_script(_LAYOUT_SHIFT)


def emulate_screen(driver, width, height, touch=True):
    """The page's screen becomes width x height CSS pixels at three device pixels
    each, with a touch screen (a coarse pointer) or none; a screen wider than high
    is a phone held sideways. Changing it on an open page turns the phone."""
    sideways = width > height
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 3, "mobile": touch,
        "screenOrientation": {"type": "landscapePrimary" if sideways else "portraitPrimary",
                              "angle": 90 if sideways else 0},
    })
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": touch, "maxTouchPoints": 5 if touch else 1})


def emulate_safe_area(driver, top=0, right=0, bottom=0, left=0):
    """A notch and rounded corners: the insets of the screen's safe area."""
    driver.execute_cdp_cmd("Emulation.setSafeAreaInsetsOverride",
                           {"insets": {"top": top, "right": right, "bottom": bottom, "left": left}})
