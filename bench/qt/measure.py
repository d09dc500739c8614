"""Measures anchordemo against the plain-Qt peer on the current X display, alternating runs:
start-up to the first painted frame, peak memory at that moment, and a storm of window-manager
resizes (time per step until the last one is painted). Prints medians and ratios."""

import argparse
import os
import statistics
import subprocess
import time

TITLE = "FMX フォームのサイズ変更にコンポーネント位置を追従"


def read_report(process, tag, timeout=60.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        line = process.stderr.readline()
        if not line:
            break
        fields = line.split()
        if fields and fields[0] == tag:
            return [float(value) for value in fields[1:]]
    raise RuntimeError(f"no '{tag}' report from {process.args[0]}")


def find_window():
    for _ in range(600):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + TITLE + "$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    raise RuntimeError("no window")


def storm_commands(window, steps):
    commands = []
    for step in range(steps):
        commands += ["windowsize", window, str(400 + (step * 37) % 500), str(250 + (step * 23) % 400)]
    return commands


def run_once(program, probe, steps):
    env = dict(os.environ, LD_PRELOAD=probe, BENCH_SPAWN_NS=str(time.monotonic_ns()))
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    try:
        first_paint_ms, peak_kb = read_report(process, "first-paint")
        window = find_window()
        time.sleep(0.3)
        storm_start_ms = (time.monotonic_ns() - int(env["BENCH_SPAWN_NS"])) / 1e6
        subprocess.run(["xdotool"] + storm_commands(window, steps), check=True)
        handled, last_paint_ms, _ = read_report(process, "settled", timeout=300)
        return {"start-up ms": first_paint_ms, "peak kB": peak_kb,
                "storm ms/step": (last_paint_ms - storm_start_ms) / steps, "resizes seen": handled}
    finally:
        process.terminate()
        process.wait(timeout=30)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--peer", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--steps", type=int, default=1000)
    options = parser.parse_args()

    names = {"anchordemo": options.program, "plain Qt peer": options.peer}
    results = {name: [] for name in names}
    for run in range(options.runs):
        order = list(names) if run % 2 == 0 else list(reversed(names))
        for name in order:
            results[name].append(run_once(names[name], options.probe, options.steps))

    figures = ["start-up ms", "peak kB", "storm ms/step", "resizes seen"]
    print(f"{options.runs} alternating runs each, {options.steps} resizes per storm; medians:")
    print(f"{'figure':<16}{'anchordemo':>14}{'plain Qt peer':>16}{'ratio':>9}")
    for figure in figures:
        ours = statistics.median(r[figure] for r in results["anchordemo"])
        peer = statistics.median(r[figure] for r in results["plain Qt peer"])
        ratio = ours / peer if peer else float("nan")
        print(f"{figure:<16}{ours:>14.3f}{peer:>16.3f}{ratio:>9.3f}")


if __name__ == "__main__":
    main()
