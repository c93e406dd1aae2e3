#!/usr/bin/python3
"""How long coresizer's page takes to filter a long input-method commit (a
benchmark, not a test):

    scripts/web/input-timing.py [SITE_DIR] [--sizes N,N,...] [--runs R]

Each commit goes into U 2.1 (Edit1) of a freshly loaded page in headless Chromium
through the DevTools protocol's Input.insertText, as a phone keyboard's clipboard
button commits text: half digits, then a decimal point and digits with a decimal
mark in every five characters and now and then a letter, so that the key filter
has something to swallow. The time is from the command to the field's new length
read back; the median of R runs is printed with the characters the field kept,
and the ratio time(64,000) / time(16,000) when both sizes were run."""
import argparse
import pathlib
import statistics
import sys
import time

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))

from browser import chromium, static_server  # noqa: E402

WAIT_READY = (
    "const done = arguments[arguments.length - 1];"
    "const wait = () => document.body.dataset.ready === 'true' ? done() : setTimeout(wait, 5);"
    "wait();"
)


def committed_text(length):
    out = []
    for i in range(length):
        if i == length // 2 or (i > length // 2 and i % 5 == 0):
            out.append("." if i % 2 == 0 else ",")
        elif i % 97 == 50:
            out.append("x")
        else:
            out.append(str(i % 10))
    return "".join(out)


def time_commit(driver, base, text):
    driver.get("about:blank")
    driver.get(f"{base}coresizer.html")
    driver.execute_async_script(WAIT_READY)
    driver.find_element("id", "Edit1").click()
    start = time.perf_counter()
    driver.execute_cdp_cmd("Input.insertText", {"text": text})
    kept = driver.execute_script("return document.getElementById('Edit1').value.length")
    return time.perf_counter() - start, kept


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", nargs="?", default=str(here.parent.parent / "build-web" / "site"))
    parser.add_argument("--sizes", default="16000,32767,64000,2000000")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    sizes = [int(size) for size in args.sizes.split(",")]
    medians = {}
    with static_server(args.site) as base, chromium(1280, 900) as driver:
        # A first, short commit warms the browser up.
        time_commit(driver, base, committed_text(1000))
        for size in sizes:
            text = committed_text(size)
            runs = [time_commit(driver, base, text) for _ in range(args.runs)]
            medians[size] = statistics.median(seconds for seconds, _ in runs)
            kept = {chars for _, chars in runs}
            print(f"{size:>9} characters: median {medians[size] * 1000:9.1f} ms over {len(runs)} runs, "
                  f"max {max(s for s, _ in runs) * 1000:9.1f} ms, field keeps {sorted(kept)}")
    if 16000 in medians and 64000 in medians:
        print(f"time(64000) / time(16000) = {medians[64000] / medians[16000]:.2f}")


if __name__ == "__main__":
    main()
