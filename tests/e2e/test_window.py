"""The window from outside: title, client size, the controls' places after window-manager
resizes, maximise, minimise, restore, extreme sizes, and how the program ends."""

import os
import signal
import tempfile
import unittest

from desktop import TITLE, ProgramTestCase, control_named, expected_layout, wait_for, white_run

PROGRAM = os.environ["ANCHORDEMO"]


class WindowTest(ProgramTestCase):
    PROGRAM = PROGRAM

    def test_first_showing(self):
        self.assertEqual(self.desktop.run("xdotool", "getwindowname", self.window).rstrip("\n"), TITLE)
        self.assertEqual(self.client_size(), (529, 312))
        self.assert_layout_follows_client()
        controls = self.controls()
        self.assertEqual(control_named(controls, "button")["name"], "Button1")
        self.assertTrue(control_named(controls, "memo")["multi_line"])
        self.assertEqual([c["role"] for c in controls], ["text", "push button", "text"])
        self.assertFalse(any(c["focused"] for c in controls))
        icon = self.desktop.run("xprop", "-len", "10000000", "-id", self.window, "_NET_WM_ICON")
        for size in (16, 24, 32, 48):
            self.assertIn(f"Icon ({size} x {size})", icon)

    def test_resizes_by_the_window_manager(self):
        for width, height in [(700, 500), (400, 200), (1000, 300), (300, 700), (529, 312), (240, 60)]:
            with self.subTest(size=(width, height)):
                self.resize_client(width, height)
                self.assert_layout_follows_client()

    def test_maximise_minimise_restore(self):
        self.resize_client(600, 350)
        self.desktop.wm_state(self.window, "add", "maximized_vert", "maximized_horz")
        wait_for(lambda: self.client_size()[0] > 1800, what="the maximised window")
        maximised = self.client_size()
        self.assert_layout_follows_client()

        self.desktop.run("xdotool", "windowminimize", "--sync", self.window)
        wait_for(lambda: self.desktop.map_state(self.window) != "IsViewable", what="the minimised window")
        self.assertIsNone(self.program.poll())

        self.desktop.run("wmctrl", "-i", "-a", self.window)
        wait_for(lambda: self.desktop.map_state(self.window) == "IsViewable", what="the restored window")
        self.assertEqual(self.client_size(), maximised)
        self.assert_layout_follows_client()

        self.desktop.wm_state(self.window, "remove", "maximized_vert", "maximized_horz")
        wait_for(lambda: self.client_size() == (600, 350), what="the window back at its size")
        self.assert_layout_follows_client()

    def test_screenshot_shows_the_memo_where_the_rules_put_it(self):
        self.resize_client(700, 400)
        self.assert_layout_follows_client()
        x0, y0, width, height = self.desktop.client_geometry(self.window)
        with tempfile.TemporaryDirectory() as folder:
            shot = os.path.join(folder, "window.png")
            self.desktop.screenshot(shot)
            left, top, memo_width, memo_height = expected_layout(width, height)["memo"]
            right, bottom = left + memo_width, top + memo_height
            # The memo's white text area along its middle row and its middle column.
            row = white_run(shot, f"{width}x1+{x0}+{y0 + (top + bottom) // 2}")
            # Column 100 crosses the memo and nothing else (Edit1 starts further right).
            column = white_run(shot, f"1x{height}+{x0 + 100}+{y0}")
        # Inside the frame: a few pixels in from the memo's outer edges.
        self.assertTrue(left < row[0] <= left + 4 and right - 4 <= row[1] < right, row)
        self.assertTrue(top < column[0] <= top + 4 and bottom - 4 <= column[1] < bottom, column)

    def test_extreme_sizes(self):
        for width, height in [(1, 1), (8000, 6000), (1, 4000), (4000, 1)]:
            with self.subTest(size=(width, height)):
                self.desktop.run("xdotool", "windowsize", self.window, str(width), str(height))
                wait_for(lambda: self.client_size() != (529, 312), what="the resize")
                self.assertIsNone(self.program.poll(), "the program ended")
                self.resize_client(529, 312)
                self.assert_layout_follows_client()

    def test_window_manager_close_ends_with_exit_code_0(self):
        self.desktop.close_window(self.window)
        self.assertEqual(self.program.wait(timeout=60), 0)
        self.assertFalse(self.desktop.window_exists(TITLE))

    def test_signals_end_with_exit_code_0(self):
        self.program.send_signal(signal.SIGTERM)
        self.assertEqual(self.program.wait(timeout=60), 0)
        program = self.desktop.start(PROGRAM)
        self.desktop.find_window(TITLE)
        program.send_signal(signal.SIGINT)
        self.assertEqual(program.wait(timeout=60), 0)


if __name__ == "__main__":
    unittest.main()
