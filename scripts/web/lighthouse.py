#!/usr/bin/python3
"""Lighthouse over the three pages in each language, mobile and desktop, from a server that
compresses and sets cache headers as a real host does:

    scripts/web/lighthouse.py SITE_DIR [--check] [--out DIR]

Prints, per page and preset, the four category scores, the paint and layout
figures (FCP, LCP, CLS, TBT) and the page weight as transferred (gzipped), and
the audits that failed. With --check it exits 1 when an audit that does not
depend on timing fails: any of best practices and SEO, any of accessibility
but the designed colours' contrast, or a layout shift. Speed is reported only."""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import threading

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))

import hosting_server  # noqa: E402
from browser import chromium_binary  # noqa: E402

# Each page in each language: Russian at the site's top, English in en/. Each is loaded
# by a browser of its language, so that the start page at the top stays Russian (it
# follows the browser's languages on a first visit).
PAGES = [(folder + name, language) for folder, language in (("", "ru-RU"), ("en/", "en-US"))
         for name in ("index.html", "tankcalc.html", "coresizer.html")]
PRESETS = ["mobile", "desktop"]
CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
# The colours the windows were designed with: kept by default, met under
# prefers-contrast: more (the axe-core check asserts that).
DESIGNED = {"color-contrast"}


def tools_dir():
    return pathlib.Path(subprocess.run(
        [str(here / "install-npm-tools.sh")], check=True, capture_output=True, text=True
    ).stdout.strip())


def run_lighthouse(cli, url, preset, out, language):
    flags = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-sync",
             "--disable-background-networking", "--disable-component-update", f"--lang={language}", f"--accept-lang={language}"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium refuses its sandbox as root
    command = ["node", str(cli), url, "--quiet", "--output=json", f"--output-path={out}",
               "--only-categories=" + ",".join(CATEGORIES), "--chrome-flags=" + " ".join(flags)]
    if preset == "desktop":
        command.append("--preset=desktop")
    # Chromium on Linux takes the languages it tells pages from the environment.
    env = dict(os.environ, CHROME_PATH=chromium_binary(), LANGUAGE=language.replace("-", "_"))
    subprocess.run(command, check=True, env=env, stdout=subprocess.DEVNULL)
    return json.loads(pathlib.Path(out).read_text(encoding="utf-8"))


def failed_audits(report):
    """(category, audit id, title) of every audit that scored below full marks."""
    failed = []
    for category in CATEGORIES:
        if category == "performance":
            continue
        for ref in report["categories"][category]["auditRefs"]:
            audit = report["audits"][ref["id"]]
            mode = audit.get("scoreDisplayMode")
            if mode in ("binary", "numeric", "metricSavings") and audit.get("score") is not None \
                    and audit["score"] < 1:
                failed.append((category, ref["id"], audit["title"]))
    return failed


def errored_audits(report):
    """(category, audit id) of the audits Lighthouse could not run."""
    return [(category, ref["id"]) for category in CATEGORIES
            for ref in report["categories"][category]["auditRefs"]
            if report["audits"][ref["id"]].get("scoreDisplayMode") == "error"]


def figures(report):
    audits = report["audits"]
    scores = [round(100 * (report["categories"][c]["score"] or 0)) for c in CATEGORIES]
    return {
        "scores": scores,
        "fcp": audits["first-contentful-paint"]["numericValue"],
        "lcp": audits["largest-contentful-paint"]["numericValue"],
        "cls": audits["cumulative-layout-shift"]["numericValue"],
        "tbt": audits["total-blocking-time"]["numericValue"],
        "bytes": audits["total-byte-weight"]["numericValue"],
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--out", help="folder for the JSON reports (default: lighthouse/ beside SITE_DIR)")
    args = parser.parse_args()
    cli = tools_dir() / "node_modules" / "lighthouse" / "cli" / "index.js"
    out = pathlib.Path(args.out or pathlib.Path(args.site).resolve().parent / "lighthouse")
    out.mkdir(parents=True, exist_ok=True)
    httpd = hosting_server.server(args.site)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{httpd.server_address[1]}/"
    problems = []
    print(f"{'page':19} {'preset':8} perf a11y  bp  seo   FCP ms  LCP ms    CLS  TBT ms  gzip KB")
    try:
        for page, language in PAGES:
            for preset in PRESETS:
                report = run_lighthouse(cli, base + page, preset,
                                        out / f"{page.replace('/', '-')}.{preset}.json", language)
                f = figures(report)
                print(f"{page:19} {preset:8} " + " ".join(f"{s:4d}" for s in f["scores"]) +
                      f" {f['fcp']:8.0f} {f['lcp']:7.0f} {f['cls']:6.3f} {f['tbt']:7.0f}"
                      f" {f['bytes'] / 1024:8.1f}")
                for category, audit, title in failed_audits(report):
                    exempt = audit in DESIGNED
                    print(f"    {'(reported) ' if exempt else 'FAILED '}{category}: {audit}: {title}")
                    if not exempt:
                        problems.append(f"{page} {preset}: {audit}")
                errored = errored_audits(report)
                if errored:
                    # Lighthouse 12.2 cannot read some of newer Chromium's trace events.
                    print("    not measured: " + ", ".join(audit for _, audit in errored))
                problems += [f"{page} {preset}: {audit} not measured"
                             for category, audit in errored if category != "performance"]
                if f["cls"] != 0:
                    print(f"    FAILED layout shift {f['cls']:.3f}")
                    problems.append(f"{page} {preset}: layout shift {f['cls']}")
    finally:
        httpd.shutdown()
    print(f"reports in {out}")
    if args.check and problems:
        print("failed: " + ", ".join(problems))
        sys.exit(1)


if __name__ == "__main__":
    main()
