#!/usr/bin/python3
"""The pages in a browser:  run-browser-tests.py [--webkit] SITE_DIR [TEST_NAME...]

Serves SITE_DIR on a free port of 127.0.0.1 and runs every test_*.py beside this
script (or the named tests) through Selenium, in headless Chromium or, with
--webkit, in WebKit (WebKitGTK; it needs an X display, e.g. xvfb-run). Tests that
need Chromium's DevTools protocol are skipped in WebKit."""
import pathlib
import sys
import unittest

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))

import session  # noqa: E402


def main():
    args = sys.argv[1:]
    if args and args[0] == "--webkit":
        session.BROWSER = "webkit"
        args = args[1:]
    if not args:
        sys.exit(__doc__)
    session.SITE = str(pathlib.Path(args[0]).resolve())
    loader = unittest.defaultTestLoader
    if len(args) > 1:
        suite = loader.loadTestsFromNames(args[1:])
    else:
        suite = loader.discover(str(here), pattern="test_*.py", top_level_dir=str(here))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    failed = len(result.failures) + len(result.errors)
    # A skipped subtest stands for its test.
    skipped = len({id(getattr(test, "test_case", test)) for test, _ in result.skipped})
    print(f"{session.BROWSER}: {result.testsRun - failed - skipped} passed, {failed} failed,"
          f" {skipped} skipped")
    sys.exit(0 if result.wasSuccessful() and result.testsRun > 0 else 1)


if __name__ == "__main__":
    main()
