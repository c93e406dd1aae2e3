#!/usr/bin/python3
"""Lighthouse over the three pages in each language, mobile and desktop, from a server that
compresses and sets cache headers as a real host does:

    scripts/web/lighthouse.py SITE_DIR [--check] [--out DIR] [--runs N] [--page P]...
                              [--preset mobile|desktop]... [--without-liberation]

Prints, per page and preset, the four category scores, the paint and layout
figures (FCP, LCP, CLS, TBT), the page weight as transferred (gzipped) and the
first load: what the page fetched before it calculates (not the service
worker's copy of the release for offline use, nor the manifest and icons), and the audits that failed. With --runs N
each page is measured N times and the median of each figure printed.
--without-liberation hides the installed Liberation Sans from the browser
(fontconfig), so that the pages download their web fonts, as on a phone. With --check it exits 1 when an audit that does not
depend on timing fails: any of best practices and SEO, any of accessibility
but the designed colours' contrast, or a layout shift. Speed is reported only."""
import argparse
import json
import os
import pathlib
import subprocess
import statistics
import sys
import tempfile
import threading

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))

import hosting_server  # noqa: E402
from browser import chromium_binary  # noqa: E402

# Each page in each language: Russian at the site's top, English in en/. Each is loaded
# by a browser of its language, so that the start page at the top stays Russian (it
# follows the browser's languages on a first visit).
LANGUAGES = {"": "ru-RU", "en/": "en-US"}
PAGES = [folder + name for folder in LANGUAGES for name in ("index.html", "tankcalc.html", "coresizer.html")]
PRESETS = ["mobile", "desktop"]
CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
# The colours the windows were designed with: kept by default, met under
# prefers-contrast: more (the axe-core check asserts that).
DESIGNED = {"color-contrast"}


def tools_dir():
    return pathlib.Path(subprocess.run(
        [str(here / "install-npm-tools.sh")], check=True, capture_output=True, text=True
    ).stdout.strip())


# A fontconfig setup that is the system's without Liberation Sans.
WITHOUT_LIBERATION = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern>
    <patelt name="family"><string>Liberation Sans</string></patelt>
  </pattern></rejectfont></selectfont>
</fontconfig>
"""


def page_language(page):
    return LANGUAGES[page[:page.rfind("/") + 1]]


def run_lighthouse(cli, url, preset, out, language, env=None):
    flags = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-sync",
             "--disable-background-networking", "--disable-component-update",
             f"--lang={language}", f"--accept-lang={language}"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium refuses its sandbox as root
    command = ["node", str(cli), url, "--quiet", "--output=json", f"--output-path={out}",
               "--only-categories=" + ",".join(CATEGORIES), "--chrome-flags=" + " ".join(flags)]
    if preset == "desktop":
        command.append("--preset=desktop")
    # Chromium on Linux takes the languages it tells pages from the environment.
    env = dict(env or os.environ, CHROME_PATH=chromium_binary(), LANGUAGE=language.replace("-", "_"))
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
        "first": first_load_bytes(report),
    }


# What a page needs before it calculates: the browser's own fetches for its tab
# and its install prompt (the manifest, the page and app icons: Manifest, Other)
# are not among them.
FIRST_LOAD_TYPES = {"Document", "Stylesheet", "Script", "Image", "Font", "Fetch", "XHR"}


def first_load_bytes(report):
    """Bytes the page fetched before it calculates; the service worker's own
    fetches (its copy of the release, made in the background) are left out."""
    return sum(item.get("transferSize") or 0
               for item in report["audits"]["network-requests"]["details"]["items"]
               if item.get("sessionTargetType", "page") == "page"
               and item.get("resourceType") in FIRST_LOAD_TYPES)


def median_figures(runs):
    """The median of each figure over the runs (scores too)."""
    keys = [k for k in runs[0] if k != "scores"]
    middle = {k: statistics.median(r[k] for r in runs) for k in keys}
    middle["scores"] = [round(statistics.median(r["scores"][i] for r in runs))
                        for i in range(len(CATEGORIES))]
    return middle


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--out", help="folder for the JSON reports (default: lighthouse/ beside SITE_DIR)")
    parser.add_argument("--runs", type=int, default=1, help="runs per page and preset (median)")
    parser.add_argument("--page", action="append", choices=PAGES, help="only these pages")
    parser.add_argument("--preset", action="append", choices=PRESETS, help="only these presets")
    parser.add_argument("--without-liberation", action="store_true",
                        help="hide the installed Liberation Sans (the web fonts then download)")
    args = parser.parse_args()
    cli = tools_dir() / "node_modules" / "lighthouse" / "cli" / "index.js"
    out = pathlib.Path(args.out or pathlib.Path(args.site).resolve().parent / "lighthouse")
    out.mkdir(parents=True, exist_ok=True)
    env = dict(os.environ)
    if args.without_liberation:
        fonts_conf = tempfile.NamedTemporaryFile("w", suffix=".conf", prefix="fonts-")
        fonts_conf.write(WITHOUT_LIBERATION)
        fonts_conf.flush()
        env["FONTCONFIG_FILE"] = fonts_conf.name
    httpd = hosting_server.server(args.site)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{httpd.server_address[1]}/"
    problems = []
    print(f"{'page':19} {'preset':8} perf a11y  bp  seo   FCP ms  LCP ms    CLS  TBT ms  gzip KB"
          "  first KB" + (f"  (median of {args.runs})" if args.runs > 1 else ""))
    try:
        for page in args.page or PAGES:
            for preset in args.preset or PRESETS:
                runs = []
                for run in range(args.runs):
                    suffix = f".{run + 1}" if args.runs > 1 else ""
                    report = run_lighthouse(cli, base + page, preset,
                                            out / f"{page.replace('/', '-')}.{preset}{suffix}.json",
                                            page_language(page), env)
                    runs.append(figures(report))
                    problems += audit_problems(report, page, preset, runs[-1])
                f = median_figures(runs)
                print(f"{page:19} {preset:8} " + " ".join(f"{s:4d}" for s in f["scores"]) +
                      f" {f['fcp']:8.0f} {f['lcp']:7.0f} {f['cls']:6.3f} {f['tbt']:7.0f}"
                      f" {f['bytes'] / 1024:8.1f} {f['first'] / 1024:9.1f}")
    finally:
        httpd.shutdown()
    print(f"reports in {out}")
    if args.check and problems:
        print("failed: " + ", ".join(dict.fromkeys(problems)))
        sys.exit(1)


def audit_problems(report, page, preset, f):
    """Prints the failed and unmeasured audits of one report; returns what fails the check."""
    problems = []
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
    return problems


if __name__ == "__main__":
    main()
