// Driving a page as a person does: real mouse clicks, touch taps and key events
// through puppeteer's input devices, and the page's test contract (DOM ids are the
// controls' names).

// Opens PATH under BASE and waits until the page's script is ready.
export async function load(page, base, path) {
  await page.goto(base + path);
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 10000 });
}

export function byId(page, id) {
  return page.$(`#${id}`).then((handle) => {
    if (!handle) throw new Error(`no element #${id} on the page`);
    return handle;
  });
}

// A mouse click on the element's middle (scrolled into view first).
export async function click(page, id) {
  await (await byId(page, id)).click();
}

let fingers = 0;

// A touch on the element's middle: a finger's pointer down and up over WebDriver
// BiDi. Not puppeteer's touchscreen: Firefox rejects the altitude angle of pi/2 it
// gives every touch (synthesizeTouchAtPoint: NS_ERROR_ILLEGAL_VALUE), so the
// finger here has the default properties. Each tap is a finger of its own.
export async function tap(page, id) {
  const element = await byId(page, id);
  await element.scrollIntoView();
  const { x, y } = await element.clickablePoint();
  const context = page.mainFrame().browsingContext;
  if (!context || typeof context.performActions !== 'function') {
    throw new Error("this puppeteer-core gives no WebDriver BiDi browsing context to tap in");
  }
  fingers += 1;
  await context.performActions([{
    type: 'pointer',
    id: `finger${fingers}`,
    parameters: { pointerType: 'touch' },
    actions: [
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ],
  }]);
}

// Clicks the field, selects its text with Ctrl+A and types TEXT key by key.
export async function replaceText(page, id, text) {
  await click(page, id);
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
}

export function press(page, key) {
  return page.keyboard.press(key);
}

export function type(page, text) {
  return page.keyboard.type(text);
}

export function value(page, id) {
  return page.$eval(`#${id}`, (e) => e.value);
}

export function text(page, id) {
  return page.$eval(`#${id}`, (e) => e.textContent);
}

// Resolves after the page has been drawn anew (the layout follows a resize there).
export function nextFrame(page) {
  return page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
  );
}
