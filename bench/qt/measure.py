"""Measures anchordemo against the plain-Qt peer on the current X display in alternating pairs
(the order flips every pair). Each pair runs both programs three ways:

- start and close: start-up to the first painted frame, peak memory at that moment, then a
  window-manager close at once: start to exit, and close request to exit;
- a storm of window-manager resizes: time per step until the last one is painted;
- a live drag of the bottom-right corner with the pointer: time per pointer step until painted.

Prints the minimum and the median of each figure and the ratio of the minima: on a shared
machine the minimum is the run that other work disturbed least."""

import argparse
import os
import statistics
import subprocess
import time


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


def storm_commands(window, steps):
    commands = []
    for step in range(steps):
        commands += ["windowsize", window, str(400 + (step * 37) % 500), str(250 + (step * 23) % 400)]
    return commands


def frame_corner(window):
    """The bottom-right corner of the window's frame, just inside it, in screen pixels."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    field = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines() if ":" in line}
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True, check=True).stdout.split("=")[1].replace(",", " ").split()
    _, right, _, bottom = (int(value) for value in extents)
    x = int(field["Absolute upper-left X"]) + int(field["Width"]) + right - 1
    y = int(field["Absolute upper-left Y"]) + int(field["Height"]) + bottom - 1
    return x, y


def drag_commands(corner, steps):
    x, y = corner
    commands = ["mousemove", "--sync", str(x), str(y), "mousedown", "1"]
    # Out and back by 6 x 4 pixels a step: openbox drops a drag's long jumps.
    for step in range(1, steps + 1):
        reach = min(step % 60, 60 - step % 60)
        commands += ["mousemove", str(x + 6 * reach), str(y + 4 * reach)]
    return commands + ["mouseup", "1"]


class Run:
    """One program started with the paint probe; the spawn time is its clock's zero."""

    def __init__(self, program, probe):
        self.spawn_ns = time.monotonic_ns()
        env = dict(os.environ, LD_PRELOAD=probe, BENCH_SPAWN_NS=str(self.spawn_ns))
        self.process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.first_paint_ms, self.peak_kb, window = read_report(self.process, "first-paint")
        self.window = str(int(window))

    def since_spawn_ms(self):
        return (time.monotonic_ns() - self.spawn_ns) / 1e6

    def settle_per_step(self, commands, steps):
        started_ms = self.since_spawn_ms()
        subprocess.run(["xdotool"] + commands, check=True)
        _, last_paint_ms, _ = read_report(self.process, "settled", timeout=300)
        return (last_paint_ms - started_ms) / steps

    def close(self):
        """Asks the window manager to close the window; returns (close to exit, start to exit) in ms."""
        closed_ms = self.since_spawn_ms()
        subprocess.run(["wmctrl", "-i", "-c", self.window], check=True)
        self.process.wait(timeout=60)
        ended_ms = self.since_spawn_ms()
        return ended_ms - closed_ms, ended_ms

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=30)


def start_and_close(program, probe):
    run = Run(program, probe)
    try:
        close_to_exit, start_to_exit = run.close()
        return {"start-up ms": run.first_paint_ms, "start to exit ms": start_to_exit,
                "close to exit ms": close_to_exit, "peak kB": run.peak_kb}
    finally:
        run.stop()


def storm_and_drag(program, probe, steps, drag_steps):
    run = Run(program, probe)
    try:
        time.sleep(0.3)
        storm = run.settle_per_step(storm_commands(run.window, steps), steps)
        subprocess.run(["xdotool", "windowsize", "--sync", run.window, "500", "300"], check=True)
        read_report(run.process, "settled", timeout=60)
        drag = run.settle_per_step(drag_commands(frame_corner(run.window), drag_steps), drag_steps)
        return {"storm ms/step": storm, "drag ms/step": drag}
    finally:
        run.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--peer", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--pairs", type=int, default=21)
    parser.add_argument("--steps", type=int, default=1000)
    parser.add_argument("--drag-steps", type=int, default=100)
    options = parser.parse_args()

    names = {"anchordemo": options.program, "plain Qt peer": options.peer}
    results = {name: [] for name in names}
    for pair in range(options.pairs):
        order = list(names) if pair % 2 == 0 else list(reversed(names))
        for name in order:
            figures = start_and_close(names[name], options.probe)
            figures.update(storm_and_drag(names[name], options.probe, options.steps, options.drag_steps))
            results[name].append(figures)

    print(f"{options.pairs} alternating pairs, {options.steps} resizes per storm, "
          f"{options.drag_steps} pointer steps per drag")
    print(f"{'figure':<18}{'anchordemo min':>16}{'median':>10}{'peer min':>12}{'median':>10}{'ratio of minima':>17}")
    for figure in results["anchordemo"][0]:
        ours = [r[figure] for r in results["anchordemo"]]
        peer = [r[figure] for r in results["plain Qt peer"]]
        print(f"{figure:<18}{min(ours):>16.3f}{statistics.median(ours):>10.3f}"
              f"{min(peer):>12.3f}{statistics.median(peer):>10.3f}{min(ours) / min(peer):>17.3f}")


if __name__ == "__main__":
    main()
