"""Serves the web program of a web build (its folder src/app/web) and the form designer beside it
(designer/) on 127.0.0.1 and prints both addresses. With --screenshot it shows the program's page in
headless Chromium at the form's own client size, which the build read from the compiled form
(Form1.json), saves a picture, saves one of the designer's page beside it (<name>-designer.png) and
stops."""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser, Server, wait_until  # noqa: E402

SHOWN_FORM = "document.querySelector('button') && document.querySelector('button').offsetWidth > 0"
# The designer's page once the program shows the form being designed in the page's host.
DESIGNER_SHOWN = "Boolean(document.querySelector('.anchor-host .anchor-form.shown'))"
DESIGNER_VIEWPORT = (1280, 800)
# The client area: the element that holds the controls, under the title bar.
CLIENT = "document.querySelector('button').parentElement.getBoundingClientRect()"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", help="the web build's folder (build/web)")
    parser.add_argument("--screenshot", metavar="PNG")
    args = parser.parse_args()

    server = Server(os.path.join(args.build, "src", "app", "web"))
    print(f"The web program is served at {server.address}/index.html", flush=True)
    print(f"The form designer is served at {server.address}/designer/index.html", flush=True)
    try:
        if args.screenshot:
            with open(os.path.join(args.build, "Form1.json"), encoding="utf-8") as file:
                form = json.load(file)
            take_screenshot(server.address, args.screenshot, form["clientWidth"], form["clientHeight"])
            stem, extension = os.path.splitext(args.screenshot)
            take_designer_screenshot(server.address, f"{stem}-designer{extension}")
        else:
            print("Press Ctrl+C to stop.", flush=True)
            server.wait()
    except KeyboardInterrupt:
        pass
    finally:
        server.close()


def take_screenshot(address, path, width, height):
    browser = Browser()
    try:
        # The page is the client area and the title bar above it: a first showing measures the bar,
        # the second starts at the size that leaves the client area the form's own.
        browser.navigate(f"{address}/index.html")
        wait_until(browser, SHOWN_FORM, what="the shown form")
        browser.resize_viewport(width, height + round(browser.evaluate(f"{CLIENT}.top")))
        browser.navigate(f"{address}/index.html")
        wait_until(browser, SHOWN_FORM, what="the shown form")
        client = browser.evaluate(f"(() => {{ const r = {CLIENT}; return [r.width, r.height]; }})()")
        if client != [width, height]:
            sys.exit(f"The client area is {client[0]} x {client[1]}, not the form's {width} x {height}")
        browser.evaluate("document.fonts.ready.then(() => new Promise(requestAnimationFrame))")
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        browser.screenshot(path)
        errors = browser.console_errors()
    finally:
        browser.close()
    if errors:
        sys.exit("The page reported: " + "; ".join(errors))
    print(f"The page was shown in headless Chromium at a client area of {width} x {height}; screenshot: {path}")


def take_designer_screenshot(address, path):
    browser = Browser()
    try:
        browser.resize_viewport(*DESIGNER_VIEWPORT)
        browser.navigate(f"{address}/designer/index.html")
        wait_until(browser, DESIGNER_SHOWN, what="the designer's form")
        browser.evaluate("document.fonts.ready.then(() => new Promise(requestAnimationFrame))")
        browser.screenshot(path)
        errors = browser.console_errors()
    finally:
        browser.close()
    if errors:
        sys.exit("The designer's page reported: " + "; ".join(errors))
    print(f"The designer's page was shown in headless Chromium at {DESIGNER_VIEWPORT[0]} x {DESIGNER_VIEWPORT[1]};"
          f" screenshot: {path}")


if __name__ == "__main__":
    main()
