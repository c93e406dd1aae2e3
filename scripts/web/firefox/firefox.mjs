// Debian's Firefox ESR, headless, driven over WebDriver BiDi by puppeteer-core
// (the pin of scripts/web/tools/package.json). Puppeteer makes a profile of its own
// in a temporary folder and removes it when the browser closes.
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const FIREFOX = process.env.FIREFOX || '/usr/bin/firefox-esr';

// Starts Firefox whose pages read LANG (ru-RU) as the browser's language and
// regional settings; TOOLS is the folder that holds node_modules/.
export async function startFirefox(tools, lang = 'ru-RU') {
  const require = createRequire(`${resolve(tools)}/`);
  const puppeteer = require('puppeteer-core');
  return puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: FIREFOX,
    headless: true,
    extraPrefsFirefox: {
      'intl.accept_languages': lang,
      'dom.w3c_touch_events.enabled': 1,
      // A phone's scrollbars overlay the page and take none of its width.
      'ui.useOverlayScrollbars': 1,
    },
    defaultViewport: { width: 1280, height: 900 },
  });
}
