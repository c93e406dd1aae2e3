// The page checks run in Firefox, each an async function of { page, base, language }
// that throws on a fault. The same cases as the Chromium and WebKit tests
// (worked_examples.py, test_phone.py, test_touch.py), driven through puppeteer.
import assert from 'node:assert/strict';

import * as person from './person.mjs';
import { runBody, sharedScripts } from './shared_scripts.mjs';

const shared = sharedScripts();

// The same digits in every language; only the words around them are translated.
const INDUCTANCE = {
  ru: 'Значение индуктивности: 253.30296 микрогенри',
  en: 'Inductance: 253.30296 µH',
};
// Design power and core section as the browser's regional settings write them.
const CORESIZER = { 'ru-RU': ['30', '6,85'], 'en-US': ['30', '6.85'] };
const SIZES = [400, 640, 700, 900].flatMap((width) => [420, 600].map((height) => [width, height]));
const PHONE = [390, 844];
const SMALLEST_TEXT = 14;
const SMALLEST_FIELD_TEXT = 16; // below this, phones zoom in on a field that takes the focus

// The site path of a page in a language: Russian at the top, English in en/.
function path(language, name) {
  return (language === 'ru' ? '' : `${language}/`) + name;
}

async function tankcalcWorkedExample({ page, base, language }) {
  await person.load(page, base, path(language, 'tankcalc.html'));
  await person.click(page, 'Form1-SpeedButton1');
  await person.replaceText(page, 'Form2-Edit1', '1000');
  await person.replaceText(page, 'Form2-Edit2', '100');
  await person.click(page, 'Form2-Button1');
  assert.equal(await person.text(page, 'Form2-Button1'), INDUCTANCE[language]);
}

async function coresizerWorkedExample({ page, base, language, locale }) {
  await person.load(page, base, path(language, 'coresizer.html'));
  await person.replaceText(page, 'Edit1', '12');
  await person.replaceText(page, 'Edit2', '2');
  await person.press(page, 'Tab');
  assert.deepEqual([await person.value(page, 'Edit18'), await person.value(page, 'Edit11')], CORESIZER[locale]);
}

// Which layout is in force, seen three ways (phone.css, each layout's generated
// rules, the page script), must agree with the phone layout's media condition.
async function exactlyOneLayoutAtEveryWindowSize({ page, base, language }) {
  for (const name of ['tankcalc.html', 'coresizer.html']) {
    await page.setViewport({ width: 1280, height: 900 });
    await person.load(page, base, path(language, name));
    const desktopWidth = Math.max(600, (await page.$eval('#Desk', (d) => d.offsetWidth)) + 16);
    for (const [width, height] of SIZES) {
      await page.setViewport({ width, height });
      await person.nextFrame(page);
      const [innerWidth, innerHeight, coarse] = await page.evaluate(() => [
        innerWidth, innerHeight, matchMedia('(pointer: coarse)').matches,
      ]);
      const phone = innerWidth < desktopWidth || (coarse && innerHeight < 500);
      assert.deepEqual(
        await runBody(page, shared.layout),
        [phone, !phone, phone, phone ? 'phone' : 'desktop'],
        `${name} at ${width}x${height}: [phone.css, desktop rules, phone rules, script]`,
      );
    }
  }
}

function assertPhoneFigures(figures, what) {
  const [client] = figures.viewport;
  assert.equal(client, PHONE[0], `${what}: the viewport`);
  assert.ok(figures.scrollWidth <= client, `${what}: the page scrolls sideways (${figures.scrollWidth})`);
  assert.deepEqual(figures.overflowing, [], `${what}: beyond the screen's edge`);
  assert.ok(figures.text[0] >= SMALLEST_TEXT, `${what}: text ${JSON.stringify(figures.text)}`);
  if (Number.isFinite(figures.input[0])) {
    assert.ok(figures.input[0] >= SMALLEST_FIELD_TEXT, `${what}: field ${JSON.stringify(figures.input)}`);
  }
}

async function phoneFigures({ page, base, language }) {
  await page.setViewport({ width: PHONE[0], height: PHONE[1] });
  for (const name of ['coresizer.html', 'tankcalc.html']) {
    await person.load(page, base, path(language, name));
    assertPhoneFigures(await runBody(page, shared.measure), name);
  }
  for (const button of [1, 2, 3, 4, 5]) await person.click(page, `Form1-SpeedButton${button}`);
  assertPhoneFigures(await runBody(page, shared.measure), "tankcalc's dialogs");
}

// The first tap into a field selects its text (the "0"), which the keys type over.
async function aTapSelectsTheFieldsText({ page, base, language }) {
  await page.setViewport({ width: PHONE[0], height: PHONE[1] });
  await person.load(page, base, path(language, 'tankcalc.html'));
  await person.tap(page, 'Form1-SpeedButton1');
  await person.tap(page, 'Form2-Edit2');
  assert.deepEqual(
    await page.$eval('#Form2-Edit2', (e) => [document.activeElement === e, e.value, e.selectionStart, e.selectionEnd]),
    [true, '0', 0, 1],
    'Edit2 after the first tap: [focused, text, selection start, end]',
  );
  await person.type(page, '100');
  await person.tap(page, 'Form2-Edit1');
  await person.type(page, '1000');
  await person.tap(page, 'Form2-Button1');
  assert.equal(await person.text(page, 'Form2-Button1'), INDUCTANCE[language]);
}

// The checks that follow the browser's regional settings, run again in another.
export const REGIONAL = [['coresizer: the worked example typed', coresizerWorkedExample]];

export const CHECKS = [
  ['tankcalc: the worked example typed', tankcalcWorkedExample],
  ['coresizer: the worked example typed', coresizerWorkedExample],
  ['exactly one layout at every window size', exactlyOneLayoutAtEveryWindowSize],
  ['the phone layout at 390x844', phoneFigures],
  ['a first tap selects the field\'s text', aTapSelectsTheFieldsText],
];
