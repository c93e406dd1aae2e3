#!/usr/bin/python3
"""The pages in a browser:
    run-browser-tests.py [--webkit] [--language ru|en] SITE_DIR [TEST_NAME...]

Serves SITE_DIR on a free port of 127.0.0.1 and runs every test_*.py beside this
script (or the named tests) through Selenium, in headless Chromium or, with
--webkit, in WebKit (WebKitGTK; it needs an X display, e.g. xvfb-run). Tests that
need Chromium's DevTools protocol are skipped in WebKit. The same tests run once
for each language of the pages (Russian at the site's top, English in en/), each
with a browser of that language, or for the one --language names."""
import pathlib
import sys
import unittest

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))

import session  # noqa: E402

# The modules whose tables name texts: the tests, the axe check and the worked examples.
FRESH_MODULES = ("test_", "check_", "worked_examples")


def run(loader, names):
    if names:
        suite = loader.loadTestsFromNames(names)
    else:
        suite = loader.discover(str(here), pattern="test_*.py", top_level_dir=str(here))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    # A failed or skipped subtest stands for its test, counted once; a test with a
    # failed subtest counts as failed, not as skipped.
    def tests(outcomes):
        return {id(getattr(test, "test_case", test)) for test, _ in outcomes}
    failed = tests(result.failures + result.errors)
    skipped = tests(result.skipped) - failed
    passed = result.testsRun - len(failed) - len(skipped)
    print(f"{session.BROWSER}, {session.LANGUAGE}: {passed} passed,"
          f" {len(failed)} failed, {len(skipped)} skipped")
    return result.wasSuccessful() and result.testsRun > 0


def main():
    args = sys.argv[1:]
    languages = session.LANGUAGES
    while args and args[0].startswith("--"):
        if args[0] == "--webkit":
            session.BROWSER = "webkit"
            args = args[1:]
        elif args[0] == "--language" and len(args) > 1 and args[1] in session.LANGUAGES:
            languages = (args[1],)
            args = args[2:]
        else:
            sys.exit(__doc__)
    if not args:
        sys.exit(__doc__)
    session.SITE = str(pathlib.Path(args[0]).resolve())
    ok = True
    for language in languages:
        session.LANGUAGE = language
        # The tests' tables hold texts of the run's language: loaded anew for each.
        for name in [name for name in sys.modules if name.startswith(FRESH_MODULES)]:
            del sys.modules[name]
        ok = run(unittest.TestLoader(), args[1:]) and ok
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
