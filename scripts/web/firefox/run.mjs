// The page tests in Firefox:
//   node scripts/web/firefox/run.mjs SITE_DIR TOOLS_DIR
// SITE_DIR is the built site (build-web/site), TOOLS_DIR the folder whose
// node_modules holds puppeteer-core (scripts/web/install-npm-tools.sh prints it).
// Prints "firefox, LANG: N passed, M failed" for each language of the pages and
// exits non-zero when a check failed.
import { CHECKS } from './checks.mjs';
import { startFirefox } from './firefox.mjs';
import { serve } from './server.mjs';
import { Skip } from './skip.mjs';

const LANGUAGES = ['ru', 'en'];

async function runLanguage(browser, base, language) {
  let passed = 0;
  let failed = 0;
  let skipped = 0;
  for (const [name, check] of CHECKS) {
    const page = await browser.newPage();
    try {
      await check({ page, base, language });
      passed += 1;
    } catch (error) {
      if (error instanceof Skip) {
        skipped += 1;
        console.log(`skip firefox, ${language}: ${name}: ${error.message}`);
        continue;
      }
      failed += 1;
      console.log(`FAIL firefox, ${language}: ${name}\n  ${String(error.message || error).replaceAll('\n', '\n  ')}`);
    } finally {
      await page.close();
    }
  }
  console.log(`firefox, ${language}: ${passed} passed, ${failed} failed${skipped ? `, ${skipped} skipped` : ''}`);
  return failed;
}

async function main() {
  const [site, tools] = process.argv.slice(2);
  if (!site || !tools) throw new Error('usage: run.mjs SITE_DIR TOOLS_DIR');
  const server = await serve(site);
  let browser;
  try {
    browser = await startFirefox(tools);
    console.log(`firefox: ${await browser.version()}`);
    let failed = 0;
    for (const language of LANGUAGES) failed += await runLanguage(browser, server.base, language);
    return failed ? 1 : 0;
  } finally {
    if (browser) await browser.close();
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
