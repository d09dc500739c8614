"""Live resizing with the pointer: the window's bottom-right corner dragged under openbox. After
each pointer step, once the frame of that size is painted, the controls' borders are where the
anchor rules put them for the client size of that moment."""

import os
import re
import tempfile
import unittest

from desktop import TITLE, Desktop, expected_edges, observed_edges, wait_for

PROGRAM = os.environ["ANCHORDEMO"]
# Pointer offsets from the corner where the drag starts: growing, shrinking, both at once.
STEPS = [(40, 25), (120, 60), (65, 140), (-30, 10), (-90, -50), (15, -35)]


class LiveResizeTest(unittest.TestCase):
    def test_drag_of_the_corner(self):
        with Desktop() as desktop:
            program = desktop.start(PROGRAM)
            window = desktop.find_window(TITLE)
            desktop.activate(window)
            x0, y0, width, height = desktop.client_geometry(window)
            extents = desktop.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
            _, right, _, bottom = (int(value) for value in re.findall(r"\d+", extents.split("=")[1]))
            corner = (x0 + width + right - 1, y0 + height + bottom - 1)

            desktop.run("xdotool", "mousemove", "--sync", *map(str, corner))
            desktop.run("xdotool", "mousedown", "1")
            try:
                at = (0, 0)
                for dx, dy in STEPS:
                    with self.subTest(step=(dx, dy)):
                        # openbox drops a drag's first motion when it is a long jump: the pointer
                        # travels there the way a hand moves it, a few pixels at a time.
                        moves = max(abs(dx - at[0]), abs(dy - at[1])) // 8 + 1
                        path = []
                        for i in range(1, moves + 1):
                            path += ["mousemove", str(corner[0] + at[0] + (dx - at[0]) * i // moves),
                                     str(corner[1] + at[1] + (dy - at[1]) * i // moves)]
                        desktop.run("xdotool", *path)
                        at = (dx, dy)
                        size = (width + dx, height + dy)
                        target = (corner[0] + dx, corner[1] + dy)
                        self.follow(desktop, window, size, target)
                        self.assert_edges(desktop, window, size)
            finally:
                desktop.run("xdotool", "mouseup", "1")
            desktop.close_window(window)
            self.assertEqual(program.wait(timeout=60), 0)

    def follow(self, desktop, window, size, target):
        """Waits for the window to take the size the pointer at target gives it. A busy machine can
        make openbox miss the last motion of a step: the pointer then comes back to the same place
        once more, as a hand does; a window that still does not follow fails."""
        follows = lambda: desktop.client_geometry(window)[2:] == size
        try:
            wait_for(follows, timeout=10, what=f"the window following the pointer to {size}")
            return
        except AssertionError:
            pass
        desktop.run("xdotool", "mousemove", str(target[0] - 1), str(target[1] - 1),
                    "mousemove", str(target[0]), str(target[1]))
        try:
            wait_for(follows, what=f"the window following the pointer to {size}")
        except AssertionError:
            self.assertEqual(desktop.client_geometry(window)[2:], size, "the window did not follow the pointer")

    def assert_edges(self, desktop, window, size):
        def observed():
            with tempfile.TemporaryDirectory() as folder:
                shot = os.path.join(folder, "screen.png")
                desktop.screenshot(shot)
                return observed_edges(shot, desktop.client_geometry(window))
        expected = expected_edges(*size)
        try:
            wait_for(lambda: observed() == expected, timeout=20, interval=0.2, what=f"the frame painted at {size}")
        except AssertionError:
            self.assertEqual(observed(), expected)


if __name__ == "__main__":
    unittest.main()
