"""The program as a native Wayland client of a headless Weston: its window and title, the three
controls where the anchor rules put them at the size it opens with and at a size the compositor
imposes, the same places in Weston's picture of the screen, and a clean exit when asked to close."""

import glob
import os
import re
import shutil
import signal
import tempfile
import unittest

from desktop import TITLE, Session, expected_edges, expected_layout, observed_edges, observed_layout, wait_for

PROGRAM = os.environ["ANCHORDEMO"]
# Where the test leaves Weston's own picture of the screen (the README shows it).
SCREENSHOT = os.environ.get("WAYLAND_SCREENSHOT")
# The client size the form's description gives the window.
START_SIZE = [529, 312]


class Weston(Session):
    """A headless Weston with the given shell, on its own socket and runtime folder."""

    def __init__(self, shell, width=1024, height=640):
        self.shell, self.width, self.height = shell, width, height
        super().__init__()

    def _start_display(self):
        socket = "wayland-e2e"
        self.log = tempfile.NamedTemporaryFile(prefix="weston-", suffix=".log")
        self._spawn(["weston", "--backend=headless-backend.so", "--use-pixman", f"--shell={self.shell}",
                     f"--socket={socket}", f"--width={self.width}", f"--height={self.height}", "--idle-time=0",
                     "--debug", "--no-config"], stdout=self.log, stderr=self.log)
        path = os.path.join(self.env["XDG_RUNTIME_DIR"], socket)
        wait_for(lambda: os.path.exists(path), what="the Weston socket")
        self.env["WAYLAND_DISPLAY"] = socket

    def start_program(self):
        return self.start(PROGRAM, extra_env={"QT_QPA_PLATFORM": "wayland"})

    def client_area(self):
        """Position and size of the program's one window as the accessibility bus reports it."""
        windows = self.windows()
        names = [window["name"] for window in windows]
        if names != [TITLE]:
            raise AssertionError(f"windows {names}; programs: {self.program_states()}")
        return windows[0]["extents"]

    def client_on_output(self):
        """Position and size of the program's client area on the output, from Weston's scene graph
        (allowed by --debug): the opaque part of its window's view, without the frame Qt draws."""
        graph = self.run("weston-debug", "scene-graph", timeout=30)
        view = re.search(rf"top-level window '{re.escape(TITLE)}'.*?(?=View |Layer |$)", graph, re.DOTALL)
        found = view and re.search(r"\[opaque: \((\d+), (\d+)\) -> \((\d+), (\d+)\)\]", view.group())
        if not found:
            raise AssertionError(f"no opaque view of the window in the scene graph:\n{graph}")
        left, top, right, bottom = map(int, found.groups())
        return left, top, right - left, bottom - top

    def screenshot(self, path):
        """Weston's screenshooter (allowed by --debug) writes the whole output into its folder."""
        with tempfile.TemporaryDirectory() as folder:
            self.run("weston-screenshooter", cwd=folder)
            shutil.move(glob.glob(os.path.join(folder, "*.png"))[0], path)


class WaylandTest(unittest.TestCase):
    def assert_layout_follows(self, weston, size):
        def settled():
            client = weston.client_area()
            observed = observed_layout(weston.controls(), client)
            return observed if client[2:] == size and observed == expected_layout(*size) else None
        try:
            wait_for(settled, timeout=30, interval=0.3, what=f"the anchored layout at {size}")
        except AssertionError:
            client = weston.client_area()
            self.assertEqual((client[2:], observed_layout(weston.controls(), client)),
                             (size, expected_layout(*size)))

    def test_desktop_shell_start_size_and_picture(self):
        with Weston("desktop-shell.so") as weston:
            program = weston.start_program()
            self.assert_layout_follows(weston, START_SIZE)
            # The picture shows the controls' borders where the anchor rules put them.
            client = weston.client_on_output()
            self.assertEqual(list(client[2:]), START_SIZE)
            expected = expected_edges(*START_SIZE)
            with tempfile.TemporaryDirectory() as folder:
                shot = SCREENSHOT or os.path.join(folder, "wayland.png")

                def observed():
                    weston.screenshot(shot)
                    return observed_edges(shot, client)
                try:
                    wait_for(lambda: observed() == expected, timeout=20, interval=0.5, what="the painted controls")
                except AssertionError:
                    self.assertEqual(observed(), expected)
            # Weston offers no outside client a way to send a window's close: the session's
            # end (SIGTERM) is the close request a Wayland program can be sent from here.
            program.send_signal(signal.SIGTERM)
            self.assertEqual(program.wait(timeout=60), 0)

    def test_kiosk_shell_imposes_the_output_size(self):
        # The kiosk shell gives every top-level window the whole output: a size set from outside.
        with Weston("kiosk-shell.so", width=800, height=600) as weston:
            program = weston.start_program()
            wait_for(lambda: weston.client_area()[2:] != START_SIZE, what="the size the shell imposes")
            size = weston.client_area()[2:]
            self.assertTrue(size[0] > START_SIZE[0] and size[1] > START_SIZE[1], size)
            self.assert_layout_follows(weston, size)
            program.send_signal(signal.SIGTERM)
            self.assertEqual(program.wait(timeout=60), 0)


if __name__ == "__main__":
    unittest.main()
