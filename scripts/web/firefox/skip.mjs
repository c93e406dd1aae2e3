// A check that cannot run in this browser says why and counts as skipped.
export class Skip extends Error {}

// Firefox refuses the touch actions puppeteer sends over WebDriver BiDi (its
// synthesizeTouchAtPoint rejects them): the browser has no touch to test then.
export async function touchOrSkip(action) {
  try {
    return await action();
  } catch (error) {
    if (/input\.performActions/.test(error.message) && /synthesizeTouch/.test(error.message)) {
      throw new Skip("Firefox's WebDriver BiDi rejects puppeteer's touch actions (synthesizeTouchAtPoint)");
    }
    throw error;
  }
}
