"""The example program, built against the installed SDK, from outside on a private desktop: its
handlers bound by name, its second form's life (shown, hidden by its button, shown again, freed by
the window manager's close), the anchors of both forms, and its exit code."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop, wait_for  # noqa: E402

PROGRAM = os.environ["NOTES"]
APPLICATION = os.path.basename(PROGRAM)


def main_layout(width, height):
    """Where the main form's description puts its controls in a width × height client area."""
    return {"title": [56, 8, width - 152, 22], "details": [width - 88, 8, 80, 22],
            "notes": [8, 40, width - 136, height - 132]}


def details_layout(width, height):
    return {"text": [8, 8, width - 16, height - 48], "name": [8, height - 30, 150, 22],
            "close": [width - 88, height - 30, 80, 22]}


def identify(control):
    """Which of the example's controls an accessible entry is, by its role and its text."""
    if control["role"] == "push button":
        return {"Details": "details", "Close": "close"}.get(control["name"])
    if control["role"] != "text":
        return None
    if control["multi_line"]:
        return {"Notes": "notes", "Details": "text"}.get(control["text"])
    return "name" if control["text"] == "Name" else "title"


class ExampleTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.program = self.desktop.start(PROGRAM)
        self.main = self.desktop.find_window("Notes")

    def controls(self):
        found = {}
        for control in self.desktop.controls(APPLICATION, minimum=3):
            name = identify(control)
            if name:
                found[name] = control["extents"]
        return found

    def click(self, name):
        x, y, w, h = wait_for(lambda: self.controls().get(name), what=f"the control {name}")
        self.desktop.click(x + w // 2, y + h // 2)

    def assert_layout(self, window, layout, width, height):
        self.desktop.run("xdotool", "windowsize", window, str(width), str(height))
        expected = layout(width, height)

        def observed():
            x0, y0, w, h = self.desktop.client_geometry(window)
            if (w, h) != (width, height):
                return None
            controls = self.controls()
            return {name: [controls[name][0] - x0, controls[name][1] - y0, *controls[name][2:]]
                    for name in expected if name in controls}
        try:
            wait_for(lambda: observed() == expected, timeout=30, interval=0.2, what=f"the layout at {width}x{height}")
        except AssertionError:
            self.assertEqual(observed(), expected)

    def window_gone(self, window):
        return subprocess.run(["xwininfo", "-id", window], env=self.desktop.env,
                              capture_output=True).returncode != 0

    def test_second_form_life_and_anchors(self):
        self.click("title")
        self.desktop.type_text("Plan")
        self.assertEqual(self.desktop.find_window("Notes - Plan"), self.main,
                         "the edit's OnChange, bound by name, retitles the form")
        for size in [(520, 380), (260, 160), (400, 300)]:
            with self.subTest(form="main", size=size):
                self.assert_layout(self.main, main_layout, *size)

        self.click("details")
        details = self.desktop.find_window("Details")
        for size in [(420, 260), (250, 150), (300, 200)]:
            with self.subTest(form="details", size=size):
                self.assert_layout(details, details_layout, *size)

        self.click("close")
        wait_for(lambda: self.desktop.map_state(details) != "IsViewable", what="the details form hidden")
        self.assertFalse(self.window_gone(details), "caHide keeps the window")
        self.click("details")
        self.assertEqual(self.desktop.find_window("Details"), details, "the same window shows again")

        self.desktop.close_window(details)
        wait_for(lambda: self.window_gone(details), what="the details window destroyed (caFree)")
        self.assertEqual(self.desktop.map_state(self.main), "IsViewable")
        self.click("details")
        self.assertNotEqual(self.desktop.find_window("Details"), details, "a new details form after the free")

        self.desktop.close_window(self.main)
        self.assertEqual(self.program.wait(timeout=60), 0)


if __name__ == "__main__":
    unittest.main()
