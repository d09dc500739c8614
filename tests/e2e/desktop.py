"""Private desktops for end-to-end tests: a display server, a D-Bus session with the
accessibility bus, and the program under test, all stopped again by close(). The window title
comes from the build (ANCHORDEMO_TITLE, the form's caption), as CTest passes it to the suites that
drive our program; a suite that drives another program does without it."""

import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

TITLE = os.environ.get("ANCHORDEMO_TITLE")
HERE = os.path.dirname(os.path.abspath(__file__))
DISPLAY_HARNESS = os.path.join(HERE, "..", "..", "scripts", "display.sh")
# The accessibility bindings come from the distribution, so its own interpreter runs the probe.
SYSTEM_PYTHON = "/usr/bin/python3"


def wait_for(condition, timeout=30.0, interval=0.05, what="condition"):
    """Polls condition() until it returns a true value; fails after a generous bound."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Session:
    """A private graphical session: a display server that a subclass starts, a D-Bus session with
    the accessibility bus, and the programs started on it."""

    def __init__(self):
        self._processes = []
        self._programs = []
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        self.env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="e2e-runtime-")
        os.chmod(self.env["XDG_RUNTIME_DIR"], 0o700)
        try:
            self._start_display()
            self._start_session_bus()
            self._start_accessibility_bus()
        except BaseException:
            self.close()
            raise

    def _start_display(self):
        raise NotImplementedError

    def _spawn(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL, **kwargs)
        self._processes.append(process)
        return process

    def _start_session_bus(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_accessibility_bus(self):
        # Started up front: a program that finds it ready does not wait on its activation.
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: "unix:" in self.run(
            "dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
            "org.a11y.Bus.GetAddress", check=False), what="the accessibility bus")

    def run(self, *args, check=True, timeout=60, cwd=None):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=timeout, cwd=cwd)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def start(self, *args, extra_env=None):
        """Starts a program on this desktop; it is stopped in close() if still running."""
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(extra_env or {}))
        process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self._processes.append(process)
        self._programs.append(process)
        return process

    def program_states(self):
        """Each program started here with its exit code and, once ended, its output."""
        states = []
        for process in self._programs:
            code = process.poll()
            output = process.stdout.read()[-2000:] if code is not None else ""
            states.append(f"{process.args[0]}: {'running' if code is None else f'exit {code}'} {output}")
        return states

    def controls(self, application="anchordemo", minimum=3, timeout=30.0):
        """The program's accessible controls as the accessibility bus reports them."""
        return self._accessible(application, [], minimum, timeout, "controls")

    def windows(self, application="anchordemo", timeout=30.0):
        """The program's top-level windows as the accessibility bus reports them."""
        return self._accessible(application, ["--windows"], 1, timeout, "windows")

    def _accessible(self, application, options, minimum, timeout, what):
        def probe():
            result = subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "atspi_probe.py"), application, *options],
                                    env=self.env, capture_output=True, text=True, timeout=60)
            if result.returncode != 0:
                return None
            found = json.loads(result.stdout)
            return found if len(found) >= minimum else None
        return wait_for(probe, timeout, interval=0.3, what=f"the accessible {what} of {application}")

    def close(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            for stream in (process.stdout, process.stderr):
                if stream:
                    stream.close()
        self._processes.clear()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Desktop(Session):
    """Xvfb with openbox, from the shared display harness."""

    _display_state = None
    # The characters given keys of their own by type_text.
    _bound = frozenset()

    def _start_display(self):
        self._display_state = tempfile.mkdtemp(prefix="e2e-display-")
        self.env["DISPLAY"] = self.run(DISPLAY_HARNESS, "start", "--size", "1920x1080", self._display_state,
                                       timeout=120).strip()

    def close(self):
        super().close()
        if self._display_state:
            self.run(DISPLAY_HARNESS, "stop", self._display_state, check=False)
            shutil.rmtree(self._display_state, ignore_errors=True)
            self._display_state = None

    def find_window(self, title, timeout=60.0):
        pattern = "^" + re.escape(title) + "$"

        def visible_window():
            found = self.run("xdotool", "search", "--onlyvisible", "--name", pattern, check=False).split()
            return found[0] if found else None
        try:
            return wait_for(visible_window, timeout, what=f"a window titled {title!r}")
        except AssertionError as error:
            raise AssertionError(f"{error}; programs: {self.program_states()}") from None

    def window_exists(self, title):
        pattern = "^" + re.escape(title) + "$"
        return bool(self.run("xdotool", "search", "--onlyvisible", "--name", pattern, check=False).split())

    def client_geometry(self, window):
        """(x, y, width, height) of the window's client area in screen pixels, and its map state."""
        info = self.run("xwininfo", "-id", window)

        def field(name):
            return re.search(rf"{name}:\s+(\S+)", info).group(1)
        return (int(field("Absolute upper-left X")), int(field("Absolute upper-left Y")),
                int(field("Width")), int(field("Height")))

    def map_state(self, window):
        return re.search(r"Map State:\s+(\S+)", self.run("xwininfo", "-id", window)).group(1)

    def activate(self, window):
        self.run("xdotool", "windowactivate", "--sync", window, check=False)
        wait_for(lambda: self.run("xdotool", "getactivewindow", check=False).strip() == window,
                 what="the window to become active")

    def wm_state(self, window, action, *properties):
        self.run("wmctrl", "-i", "-r", window, "-b", ",".join((action,) + properties))

    def close_window(self, window):
        """The window manager's close (_NET_CLOSE_WINDOW), as its close button does."""
        self.run("wmctrl", "-i", "-c", window)

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", *keys)

    def type_text(self, text):
        self._bind_characters(text)
        self.run("xdotool", "key", "--delay", "100", *(f"U{ord(c):04X}" for c in text))

    def _bind_characters(self, text):
        """Gives each character of text that the keymap lacks a spare key of its own for the rest
        of the session. Left to itself, xdotool binds such a character only for the moment of its
        key press; a busy program reads the keymap after it has been restored and loses the key."""
        wanted = sorted({c for c in text if not " " <= c <= "~"} - self._bound)
        if not wanted:
            return
        spare = [line.split()[1] for line in self.run("xmodmap", "-pke").splitlines()
                 if len(line.split()) == 3 and int(line.split()[1]) > 8]
        if len(spare) < len(wanted):
            raise AssertionError(f"the keymap has {len(spare)} spare keys for {len(wanted)} characters")
        bindings = []
        for keycode, character in zip(spare, wanted):
            bindings += ["-e", f"keycode {keycode} = U{ord(character):04X}"]
        self.run("xmodmap", *bindings)
        self._bound = self._bound | set(wanted)

    def click(self, x, y):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    def screenshot(self, path):
        self.run("import", "-window", "root", path)


class ProgramTestCase(unittest.TestCase):
    """A test of one program on its own desktop: setUp starts the desktop and the program (PROGRAM,
    with ARGUMENTS) and finds its window by TITLE; close() on cleanup stops them both."""

    PROGRAM = None
    ARGUMENTS = ()
    TITLE = TITLE

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.program = self.desktop.start(self.PROGRAM, *self.ARGUMENTS)
        self.window = self.desktop.find_window(self.TITLE)

    @property
    def application(self):
        """The program's name on the accessibility bus."""
        return os.path.basename(self.PROGRAM)

    def controls(self, window=None):
        """The program's accessible controls; with a window title, only that window's."""
        found = self.desktop.controls(self.application)
        return found if window is None else [c for c in found if c["window"] == window]

    def focused(self, window=None):
        """The name of the one focused control (memo, button or edit), None when none has the focus,
        or the list of names when several say they have it."""
        controls = self.controls(window)
        names = [name for name in ("memo", "button", "edit") if control_named(controls, name)["focused"]]
        return names[0] if len(names) == 1 else None if not names else names

    def wait_focused(self, name, window=None):
        wait_for(lambda: self.focused(window) == name, timeout=20, interval=0.2, what=f"the focus on {name}")

    def text_of(self, name, window=None):
        return control_named(self.controls(window), name)["text"]

    def client_size(self):
        return self.desktop.client_geometry(self.window)[2:]

    def resize_client(self, width, height):
        self.desktop.run("xdotool", "windowsize", self.window, str(width), str(height))
        wait_for(lambda: self.client_size() == (width, height), what=f"client {width}x{height}")

    def assert_layout_follows_client(self, timeout=60):
        def settled():
            client = self.desktop.client_geometry(self.window)
            observed = observed_layout(self.controls(), client)
            return observed if observed == expected_layout(*client[2:]) else None
        try:
            wait_for(settled, timeout=timeout, interval=0.2, what="the anchored layout")
        except AssertionError:
            client = self.desktop.client_geometry(self.window)
            self.assertEqual(observed_layout(self.controls(), client), expected_layout(*client[2:]))


def expected_layout(width, height):
    """Where the anchor rules put the controls in a width × height client area (logical units)."""
    return {
        "memo": [8, 40, max(0, width - 16), max(0, height - 47)],
        "edit": [width - 273, 8, 185, 22],
        "button": [width - 89, 8, 80, 22],
    }


def observed_layout(controls, client):
    """The memo, edit and button extents from the accessibility bus, relative to the client area."""
    x0, y0 = client[0], client[1]
    layout = {}
    for control in controls:
        if control["role"] == "push button":
            name = "button"
        elif control["role"] == "text":
            name = "memo" if control["multi_line"] else "edit"
        else:
            continue
        x, y, w, h = control["extents"]
        layout[name] = [x - x0, y - y0, w, h]
    return layout


def control_named(controls, name):
    """The accessible entry of the memo, the edit or the button."""
    for control in controls:
        role = control["role"]
        if (name == "button" and role == "push button") or \
           (name == "memo" and role == "text" and control["multi_line"]) or \
           (name == "edit" and role == "text" and not control["multi_line"]):
            return control
    raise AssertionError(f"no {name} among {controls}")


def white_run(shot, crop):
    """First and last index of pure white pixels along a one-pixel strip of a screenshot: the
    memo's text area, the only white in the window."""
    pixels = subprocess.run(["convert", shot, "-crop", crop, "+repage", "-depth", "8", "txt:-"],
                            capture_output=True, text=True, check=True).stdout.splitlines()[1:]
    white = [i for i, line in enumerate(pixels) if "#FFFFFF" in line]
    if not white:
        raise AssertionError(f"no white memo area in the strip {crop}")
    return white[0], white[-1]


BACKGROUND = "#EFEFEF"


def pixel_strip(shot, crop):
    """The colours of a one-pixel strip of a screenshot, in order."""
    lines = subprocess.run(["convert", shot, "-crop", crop, "+repage", "-depth", "8", "txt:-"],
                           capture_output=True, text=True, check=True).stdout.splitlines()[1:]
    return [line.split()[2] for line in lines]


def drawn(colours):
    """Indices of the first and the last pixel that is not the window's background."""
    painted = [i for i, colour in enumerate(colours) if colour != BACKGROUND]
    return painted[0], painted[-1]


def to_pixels(logical, scale):
    """A size in pixels: logical size times scale, to the nearest pixel, halves away from zero."""
    return math.floor(logical * scale + 0.5)


def first_pixel(edge, scale):
    """The pixel of a control's first unit after its left or top edge: the one holding its centre."""
    return math.floor((edge + 0.5) * scale)


def last_pixel(edge, scale):
    """The pixel of a control's last unit before its right or bottom edge."""
    return math.floor((edge - 0.5) * scale)


def expected_edges(width, height, scale=1):
    """Where the controls' borders are painted in a width × height client area, in its pixels."""
    layout = expected_layout(width, height)
    memo, edit, button = layout["memo"], layout["edit"], layout["button"]
    return {
        "memo left, right": (first_pixel(memo[0], scale), last_pixel(memo[0] + memo[2], scale)),
        "memo top, bottom": (first_pixel(memo[1], scale), last_pixel(memo[1] + memo[3], scale)),
        "edit left, button right": (first_pixel(edit[0], scale), last_pixel(button[0] + button[2], scale)),
        # Edit1 reaches one unit into Button1: their borders share that unit's pixel.
        "edit and button border": first_pixel(button[0], scale),
        "background between edit and button": False,
    }


def observed_edges(shot, client, scale=1):
    """The controls' borders found by pixel probes on a screenshot: a row across the memo, a
    column down it (left of Edit1) and a row across Edit1 and Button1 at mid-height; None while
    the window shows no painted frame."""
    x0, y0, width, height = client
    memo_row = pixel_strip(shot, f"{width}x1+{x0}+{y0 + math.floor(((height / scale) + 33) / 2 * scale)}")
    memo_column = pixel_strip(shot, f"1x{height}+{x0 + math.floor(100 * scale)}+{y0}")
    top_row = pixel_strip(shot, f"{width}x1+{x0}+{y0 + math.floor(19.5 * scale)}")
    if BACKGROUND not in top_row or "#FFFFFF" not in top_row:
        return None  # a frame not painted yet
    left, right = drawn(top_row)
    edit_inside = top_row.index("#FFFFFF", left)
    return {
        "memo left, right": drawn(memo_row),
        "memo top, bottom": drawn(memo_column),
        "edit left, button right": (left, right),
        "edit and button border": next((i for i in range(edit_inside, right) if top_row[i] != "#FFFFFF"), None),
        "background between edit and button": BACKGROUND in top_row[left:right],
    }
