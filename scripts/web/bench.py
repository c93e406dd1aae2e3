#!/usr/bin/python3
"""Speed and size of the pages (a benchmark, not a test):

    scripts/web/bench.py [SITE_DIR] [--runs N] [--cpu-slowdown F]

- first render: first-contentful-paint of each page, loaded from a local static
  server into headless Chromium, N loads each (fresh page, warm disk cache);
- click: the time a click handler takes (the WebAssembly calculation and the
  DOM writes), for the worked examples of each page; for coresizer's exit
  handler, the two focus moves that run it, beside two that run nothing;
- size: every file a page needs, gzipped (-9), the three fonts included (the page
  loads them only where Liberation Sans is not installed).

--cpu-slowdown 4 runs the clicks as on a mid-range phone (Lighthouse's mobile
profile slows the CPU down four times, through the DevTools protocol)."""
import argparse
import gzip
import pathlib
import statistics
import sys

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))

from browser import chromium, static_server  # noqa: E402

FONTS = ["fonts/RadiocalcSans-Regular.woff2", "fonts/RadiocalcSans-Bold.woff2",
         "fonts/RadiocalcSans-BoldItalic.woff2"]

FIRST_PAINT = """
const done = arguments[arguments.length - 1];
new PerformanceObserver((list, observer) => {
  const paint = list.getEntries().find((e) => e.name === 'first-contentful-paint');
  if (paint) { observer.disconnect(); done(paint.startTime); }
}).observe({type: 'paint', buffered: true});
"""

# Sets the fields of a dialog and times Button1's click handler.
TANKCALC_CLICK = """
const [form, texts] = arguments;
texts.forEach((t, i) => { document.getElementById(`Form${form}-Edit${i + 1}`).value = t; });
const button = document.getElementById(`Form${form}-Button1`);
const start = performance.now();
button.click();
return performance.now() - start;
"""

CORESIZER_CLICK = """
const [fields, action] = arguments;
for (const [n, t] of Object.entries(fields)) document.getElementById(`Edit${n}`).value = t;
const start = performance.now();
if (action === 'exit') {
  document.getElementById('Edit2').focus();
  document.getElementById('Edit3').focus();
} else if (action === 'move') {
  document.getElementById('Edit5').focus();
  document.getElementById('Edit7').focus();
} else {
  document.getElementById(action).click();
}
return performance.now() - start;
"""

TANKCALC_CASES = [
    (2, ["1000", "100"]), (3, ["1000", "100"]), (4, ["1", "100"]),
    (5, ["10", "10", "0.5", "1"]), (5, ["0.5", "10", "0.5", "0"]), (6, ["20", "10", "20"]),
]


def gzipped(path):
    return len(gzip.compress(path.read_bytes(), 9))


def page_files(driver, base, site):
    """The files the loaded page requested, as paths inside the site."""
    urls = driver.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
    names = {url[len(base):].split("?")[0] for url in urls if url.startswith(base)}
    return sorted(names)


def measure(site, runs, cpu_slowdown):
    report = {}
    with static_server(site) as base, chromium(1280, 900) as driver:
        if cpu_slowdown > 1:
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": cpu_slowdown})
        for page in ("tankcalc", "coresizer"):
            paints = []
            for _ in range(runs):
                driver.get("about:blank")
                driver.get(f"{base}{page}.html")
                paints.append(driver.execute_async_script(FIRST_PAINT))
            driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "const wait = () => document.body.dataset.ready === 'true' ? done() : setTimeout(wait, 5);"
                "wait();")
            files = [f"{page}.html"] + page_files(driver, base, site)
            files += [font for font in FONTS if font not in files]
            sizes = {name: gzipped(pathlib.Path(site, name)) for name in files}

            clicks = []
            if page == "tankcalc":
                for form, texts in TANKCALC_CASES:
                    driver.execute_script(f"document.getElementById('Form{form}').hidden = false")
                    for _ in range(runs):
                        clicks.append((f"Form{form} {' '.join(texts)}",
                                       driver.execute_script(TANKCALC_CLICK, form, texts)))
            else:
                for _ in range(runs):
                    # The browser's own cost of two focus moves, for comparison.
                    clicks.append(("focus into Edit5 and on to Edit7 (no handler)",
                                   driver.execute_script(CORESIZER_CLICK, {}, "move")))
                    clicks.append(("focus into Edit2 and on to Edit3: Edit2OnExit (12 V, 2 A)",
                                   driver.execute_script(CORESIZER_CLICK, {1: "12", 2: "2"}, "exit")))
                    driver.execute_script(CORESIZER_CLICK, {9: "3", 10: "4"}, "Edit1")
                    driver.execute_script("document.getElementById('Edit10').focus(); "
                                          "document.getElementById('Edit1').focus()")
                    clicks.append(("BitBtn2 (compute)",
                                   driver.execute_script(CORESIZER_CLICK, {}, "BitBtn2")))
            report[page] = (paints, sizes, clicks)
    return report


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", nargs="?", default=str(here.parent.parent / "build-web" / "site"))
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--cpu-slowdown", type=float, default=1,
                        help="CPU slowdown factor (4: Lighthouse's mid-range phone)")
    args = parser.parse_args()
    for page, (paints, sizes, clicks) in measure(args.site, args.runs, args.cpu_slowdown).items():
        print(f"{page}.html")
        print(f"  first render: median {statistics.median(paints):.0f} ms, "
              f"max {max(paints):.0f} ms over {len(paints)} loads")
        by_case = {}
        for case, ms in clicks:
            by_case.setdefault(case, []).append(ms)
        for case, times in by_case.items():
            print(f"  click {case}: median {statistics.median(times):.2f} ms, max {max(times):.2f} ms")
        total = sum(sizes.values())
        print(f"  files: {len(sizes)}, {total / 1024:.1f} KB gzipped")
        for name, size in sorted(sizes.items(), key=lambda item: -item[1]):
            print(f"    {size / 1024:6.1f} KB  {name}")


if __name__ == "__main__":
    main()
