"""The web program against a plain page whose three controls CSS places, in one headless Chromium:
navigation to the first layout of the three controls, to the program taking input (its module
started and the controls its own; the peer takes input from its first layout), to the first
contentful paint, and a storm
of viewport resizes (wall time per step until a frame shows the memo's new width, and the
renderer's script, style and layout time per step). Pairs alternate their order; minima are
compared, the least disturbed runs on a shared machine."""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from browser import Browser, Server, wait_until  # noqa: E402

# Runs in every page before its own scripts: notes when the three controls first have boxes, and
# when they take input: a page's first layout is marked until the program has taken it over.
PROBE = """(() => {
    const check = () => {
        if (window.__takingInput) return;
        const controls = document.querySelectorAll('textarea, input, button');
        if (controls.length !== 3 || ![...controls].every((c) => c.getBoundingClientRect().width > 0)) return;
        window.__firstLayout = window.__firstLayout || performance.now();
        if (!document.querySelector('[data-first-layout]'))
            window.__takingInput = performance.now();
    };
    new MutationObserver(check).observe(document, {childList: true, subtree: true, attributes: true});
})()"""

SIZES = [(700, 500), (400, 300), (900, 420), (529, 342)]
CPU_METRICS = ("ScriptDuration", "RecalcStyleDuration", "LayoutDuration")


def load(browser, url):
    browser.navigate(url)
    wait_until(browser, "window.__takingInput !== undefined", what="the program taking input")
    wait_until(browser, "performance.getEntriesByName('first-contentful-paint').length > 0",
               what="the first contentful paint")
    return {"title": browser.evaluate("document.title"),
            "first layout": browser.evaluate("window.__firstLayout"),
            "taking input": browser.evaluate("window.__takingInput"),
            "first contentful paint": browser.evaluate(
                "performance.getEntriesByName('first-contentful-paint')[0].startTime")}


def cpu_seconds(browser):
    metrics = {m["name"]: m["value"] for m in browser.send("Performance.getMetrics")["metrics"]}
    return sum(metrics[name] for name in CPU_METRICS)


# Resolves in the first animation frame whose memo has the given width: both pages show a new size
# only in a frame, and the page's resize event is delivered at the start of one.
FRAME_WITH_WIDTH = """new Promise((resolve, reject) => {
    const deadline = performance.now() + 30000;
    const check = () => {
        if (document.querySelector('textarea').getBoundingClientRect().width === %d) resolve(true);
        else if (performance.now() > deadline) reject(new Error('no frame with the new width'));
        else requestAnimationFrame(check);
    };
    requestAnimationFrame(check);
})"""


def storm(browser, steps):
    """Per step: wall milliseconds until a frame shows the memo's new width, and renderer milliseconds."""
    start_cpu = cpu_seconds(browser)
    start = time.perf_counter()
    for step in range(steps):
        width, height = SIZES[step % len(SIZES)]
        browser.resize_viewport(width, height)
        browser.evaluate(FRAME_WITH_WIDTH % (width - 16))
    wall = (time.perf_counter() - start) * 1000 / steps
    cpu = (cpu_seconds(browser) - start_cpu) * 1000 / steps
    browser.send("Emulation.clearDeviceMetricsOverride")
    return {"resize step, wall": wall, "resize step, renderer script+style+layout": cpu}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True, help="folder served: holds the build and the peer")
    parser.add_argument("--program", required=True, help="the program's page under the root")
    parser.add_argument("--peer", required=True, help="the peer's page under the root")
    parser.add_argument("--pairs", type=int, default=7)
    parser.add_argument("--steps", type=int, default=200)
    args = parser.parse_args()

    server = Server(args.root)
    browser = Browser()
    try:
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
        browser.send("Performance.enable")
        figures = {"program": [], "peer": []}
        for pair in range(args.pairs):
            order = ["program", "peer"] if pair % 2 == 0 else ["peer", "program"]
            for name in order:
                page = args.program if name == "program" else args.peer
                run = load(browser, f"{server.address}/{page}")
                run.update(storm(browser, args.steps))
                figures[name].append(run)
        errors = browser.console_errors()
    finally:
        browser.close()
        server.close()
    if errors:
        sys.exit("The page reported: " + "; ".join(errors))
    titles = {run.pop("title") for runs in figures.values() for run in runs}
    if len(titles) != 1:
        sys.exit("The program and the peer show different captions: " + ", ".join(sorted(titles)))

    print(f"{args.pairs} alternating pairs, {args.steps} resize steps per run; minimum (median) in ms")
    for figure in figures["program"][0]:
        program = sorted(run[figure] for run in figures["program"])
        peer = sorted(run[figure] for run in figures["peer"])
        print(f"{figure:45s} program {program[0]:8.3f} ({program[len(program) // 2]:8.3f})   "
              f"peer {peer[0]:8.3f} ({peer[len(peer) // 2]:8.3f})   ratio x{program[0] / peer[0]:.2f}")


if __name__ == "__main__":
    main()
