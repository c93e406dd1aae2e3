// The page measurements the Chromium and WebKit tests make, taken from their own
// Python modules so that every browser is measured by the same script.
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const folder = fileURLToPath(new URL('..', import.meta.url));

const PRINT = `
import json, sys
sys.path.insert(0, sys.argv[1])
import phone_metrics, test_phone
print(json.dumps({"measure": phone_metrics._MEASURE, "layout": test_phone.LAYOUT_IN_FORCE}))
`;

// { measure, layout }: bodies of functions that return what they measure.
export function sharedScripts() {
  return JSON.parse(execFileSync('/usr/bin/python3', ['-c', PRINT, folder], { encoding: 'utf8' }));
}

// Runs a function body (a script with a top-level return) in the page.
export function runBody(page, body) {
  return page.evaluate(`(() => { ${body} })()`);
}
