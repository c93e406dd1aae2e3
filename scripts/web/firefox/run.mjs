// The page tests in Firefox:
//   node scripts/web/firefox/run.mjs SITE_DIR TOOLS_DIR
// SITE_DIR is the built site (build-web/site), TOOLS_DIR the folder whose
// node_modules holds puppeteer-core (scripts/web/install-npm-tools.sh prints it).
// Prints "firefox, LANG: N passed, M failed" for each language of the pages and
// exits non-zero when a check failed.
import { CHECKS, REGIONAL } from './checks.mjs';
import { startFirefox } from './firefox.mjs';
import { serve } from './server.mjs';

const LANGUAGES = ['ru', 'en'];
// The browser's regional settings: Russian for every check, then English for
// the numbers that follow them, on the pages of each language.
const LOCALE = 'ru-RU';
const OTHER_LOCALE = 'en-US';

async function runChecks(browser, base, language, locale, checks, what) {
  let passed = 0;
  let failed = 0;
  for (const [name, check] of checks) {
    const page = await browser.newPage();
    try {
      await check({ page, base, language, locale });
      passed += 1;
    } catch (error) {
      failed += 1;
      console.log(`FAIL ${what}: ${name}\n  ${String(error.message || error).replaceAll('\n', '\n  ')}`);
    } finally {
      await page.close();
    }
  }
  console.log(`${what}: ${passed} passed, ${failed} failed`);
  return failed;
}

async function main() {
  const [site, tools] = process.argv.slice(2);
  if (!site || !tools) throw new Error('usage: run.mjs SITE_DIR TOOLS_DIR');
  const server = await serve(site);
  const browsers = [];
  try {
    const browser = await startFirefox(tools, LOCALE);
    browsers.push(browser);
    console.log(`firefox: ${await browser.version()}`);
    let failed = 0;
    for (const language of LANGUAGES) {
      failed += await runChecks(browser, server.base, language, LOCALE, CHECKS, `firefox, ${language}`);
    }
    const other = await startFirefox(tools, OTHER_LOCALE);
    browsers.push(other);
    for (const language of LANGUAGES) {
      const what = `firefox ${OTHER_LOCALE}, ${language}`;
      failed += await runChecks(other, server.base, language, OTHER_LOCALE, REGIONAL, what);
    }
    return failed ? 1 : 0;
  } finally {
    for (const browser of browsers) await browser.close();
    server.stop();
  }
}

main().then(
  (code) => process.exit(code),
  (error) => {
    console.error(`firefox: ${error.stack || error}`);
    process.exit(2);
  },
);
