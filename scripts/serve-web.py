"""Serves the web program's folder on 127.0.0.1 and prints the address. With --screenshot it shows
the page in headless Chromium at the form's own client size, saves a picture and stops."""

import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, Server, wait_until  # noqa: E402

# The page the picture shows: the form's stored client size (529 × 312) under the 30-pixel title bar.
PICTURE_SIZE = (529, 342)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder")
    parser.add_argument("--screenshot", metavar="PNG")
    args = parser.parse_args()

    server = Server(args.folder)
    print(f"The web program is served at {server.address}/index.html", flush=True)
    try:
        if args.screenshot:
            take_screenshot(server.address, args.screenshot)
        else:
            print("Press Ctrl+C to stop.", flush=True)
            server.wait()
    except KeyboardInterrupt:
        pass
    finally:
        server.close()


def take_screenshot(address, path):
    browser = Browser()
    try:
        browser.resize_viewport(*PICTURE_SIZE)
        browser.navigate(f"{address}/index.html")
        wait_until(browser, "document.querySelector('button') && document.querySelector('button').offsetWidth > 0",
                   what="the shown form")
        browser.evaluate("document.fonts.ready.then(() => new Promise(requestAnimationFrame))")
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        browser.screenshot(path)
        errors = browser.console_errors()
    finally:
        browser.close()
    if errors:
        sys.exit("The page reported: " + "; ".join(errors))
    print(f"The page was shown in headless Chromium; screenshot: {path}")


if __name__ == "__main__":
    main()
