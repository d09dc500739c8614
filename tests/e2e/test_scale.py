"""Scales 2, 1.25, 1.5 and 1.75 (QT_SCALE_FACTOR): the client area grows in pixels, the layout
stays logical, and each control edge lands on the pixel the rounding rule gives."""

import os
import tempfile
import unittest

from desktop import TITLE, Desktop, expected_edges, expected_layout, observed_edges, to_pixels, wait_for, white_run

PROGRAM = os.environ["ANCHORDEMO"]


class ScaleTest(unittest.TestCase):
    def test_client_and_memo_double_in_pixels(self):
        with Desktop() as desktop:
            program = desktop.start(PROGRAM, extra_env={"QT_SCALE_FACTOR": "2"})
            window = desktop.find_window(TITLE)
            self.assertEqual(desktop.client_geometry(window)[2:], (1058, 624))
            # Logical sizes: 529 x 312 first, then 600 x 400 after the window manager's resize.
            for logical in [(529, 312), (600, 400)]:
                with self.subTest(logical=logical):
                    pixels = (2 * logical[0], 2 * logical[1])
                    desktop.run("xdotool", "windowsize", window, str(pixels[0]), str(pixels[1]))
                    wait_for(lambda: desktop.client_geometry(window)[2:] == pixels, what="the resize")
                    self.assert_memo_area(desktop, window, logical)
            desktop.close_window(window)
            self.assertEqual(program.wait(timeout=60), 0)

    def assert_memo_area(self, desktop, window, logical):
        def memo_edges():
            x0, y0, _, _ = desktop.client_geometry(window)
            width, height = logical
            left, top, memo_width, memo_height = expected_layout(width, height)["memo"]
            right, bottom = left + memo_width, top + memo_height
            with tempfile.TemporaryDirectory() as folder:
                shot = os.path.join(folder, "window.png")
                desktop.screenshot(shot)
                row = white_run(shot, f"{2 * width}x1+{x0}+{y0 + 2 * ((top + bottom) // 2)}")
                # Column 100 crosses the memo and nothing else (Edit1 starts further right).
                column = white_run(shot, f"1x{2 * height}+{x0 + 2 * 100}+{y0}")
            # The memo's frame lies inside its logical edges, at twice the scale.
            inside = (2 * left < row[0] <= 2 * left + 8 and 2 * right - 8 <= row[1] < 2 * right
                      and 2 * top < column[0] <= 2 * top + 8 and 2 * bottom - 8 <= column[1] < 2 * bottom)
            return inside, (row, column)
        try:
            wait_for(lambda: memo_edges()[0], timeout=20, interval=0.5, what="the memo at twice its place")
        except AssertionError:
            self.fail(f"white area (row, column) in pixels: {memo_edges()[1]}")


class FractionalScaleTest(unittest.TestCase):
    def test_client_and_control_edges(self):
        width, height = 529, 312
        with Desktop() as desktop:
            for scale in (1.25, 1.5, 1.75):
                with self.subTest(scale=scale):
                    program = desktop.start(PROGRAM, extra_env={"QT_SCALE_FACTOR": str(scale)})
                    window = desktop.find_window(TITLE)
                    self.assertEqual(desktop.client_geometry(window)[2:],
                                     (to_pixels(width, scale), to_pixels(height, scale)))
                    expected = expected_edges(width, height, scale)

                    def observed():
                        with tempfile.TemporaryDirectory() as folder:
                            shot = os.path.join(folder, "window.png")
                            desktop.screenshot(shot)
                            return observed_edges(shot, desktop.client_geometry(window), scale)
                    try:
                        wait_for(lambda: observed() == expected, timeout=20, interval=0.5,
                                 what=f"the control edges at scale {scale}")
                    except AssertionError:
                        self.assertEqual(observed(), expected)
                    desktop.close_window(window)
                    self.assertEqual(program.wait(timeout=60), 0)


if __name__ == "__main__":
    unittest.main()
