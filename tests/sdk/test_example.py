"""The example program, built against the installed SDK, from outside on a private desktop: its
handlers bound by name, its second form's life (shown, hidden by its button, shown again, freed by
the window manager's close), the docked folders and status bar, the anchors of both forms and of
the panel's buttons, the names and roles a screen reader finds, the keyboard (Tab through the panel,
Space, arrows, Alt and a label's letter), its modal options form (blocking the main form, Enter and
Escape), the question before closing with changed notes (Yes, No and Cancel), and its exit code."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop, wait_for  # noqa: E402

PROGRAM = os.environ["NOTES"]
APPLICATION = os.path.basename(PROGRAM)


def main_layout(width, height):
    """Where the main form's description puts its controls in a width × height client area: the
    folders docked to the left and the status bar to the bottom, its text filling it but for its
    padding; the others by their anchors, the panel's buttons following the panel's right edge."""
    dx, dy = width - 520, height - 324
    return {"title label": [128, 12, 40, 17], "title": [176, 8, 248 + dx, 22], "details": [432 + dx, 8, 80, 22],
            "notes": [128, 40, 264 + dx, 168 + dy], "priority label": [400 + dx, 40, 112, 17],
            "priority": [400 + dx, 60, 112, 120 + dy], "pinned": [400 + dx, 188 + dy, 112, 20],
            "actions": [128, 216 + dy, 384 + dx, 76],
            "options": [128 + 120 + dx, 216 + dy + 36, 80, 22],
            "clear": [128 + 208 + dx, 216 + dy + 36, 80, 22], "quit": [128 + 296 + dx, 216 + dy + 36, 80, 22],
            "folders": [8, 8, 112, 284 + dy], "status": [0, 300 + dy, width, 24],
            "status text": [8, 300 + dy, width - 16, 24]}


def details_layout(width, height):
    return {"text": [8, 8, width - 16, height - 48], "name": [8, height - 30, 150, 22],
            "close": [width - 88, height - 30, 80, 22]}


def as_placed(box, placed):
    """A check box's accessible box is the area that takes the click: its box and its text's width,
    centred in its height. Taken as the box it lies in when it starts at its left edge."""
    x, y, w, h = box
    px, py, pw, ph = placed
    return placed if x == px and w <= pw and h <= ph and 2 * y + h == 2 * py + ph else box


# The main form's controls other than its text boxes, by accessible role and name: a control whose
# label names it is found by the label's text.
MAIN_CONTROLS = {
    ("push button", "Details"): "details", ("push button", "Clear"): "clear", ("push button", "Close"): "quit",
    ("push button", "Options"): "options",
    ("label", "Title"): "title label", ("label", "Priority"): "priority label",
    ("list", "Priority"): "priority", ("check box", "Pinned"): "pinned", ("panel", "Actions"): "actions",
    ("list", ""): "folders", ("panel", ""): "status", ("label", "Folder: Inbox"): "status text",
}


def identify(control):
    """Which of the example's controls an accessible entry is: by its window (the details form's
    caption is Details; the main form's changes), its role and its name."""
    role = control["role"]
    if control["window"] in ("Options", "Confirm"):
        return (control["window"] + " " + control["name"]).lower() if role in ("push button", "check box") else None
    if control["window"] == "Details":
        if role == "text":
            return "text" if control["multi_line"] else "name"
        return "close" if (role, control["name"]) == ("push button", "Close") else None
    if role == "text":
        return "notes" if control["multi_line"] else "title"
    return MAIN_CONTROLS.get((role, control["name"]))


class ExampleTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.program = self.desktop.start(PROGRAM)
        self.main = self.desktop.find_window("Notes")

    def controls(self):
        """The example's accessible controls by name."""
        found = {}
        for control in self.desktop.controls(APPLICATION, minimum=3):
            name = identify(control)
            if name:
                found[name] = control
        return found

    def click(self, name):
        x, y, w, h = wait_for(lambda: self.controls().get(name), what=f"the control {name}")["extents"]
        self.desktop.click(x + w // 2, y + h // 2)

    def assert_layout(self, window, layout, width, height, names=None):
        self.desktop.run("xdotool", "windowsize", window, str(width), str(height))
        expected = {name: box for name, box in layout(width, height).items() if names is None or name in names}

        def observed():
            x0, y0, w, h = self.desktop.client_geometry(window)
            if (w, h) != (width, height):
                return None
            controls = self.controls()
            found = {}
            for name in expected:
                if name in controls:
                    x, y, w, h = controls[name]["extents"]
                    box = [x - x0, y - y0, w, h]
                    found[name] = as_placed(box, expected[name]) if controls[name]["role"] == "check box" else box
            return found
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
        for size in [(640, 404), (380, 184), (520, 324)]:
            with self.subTest(form="main", size=size):
                self.assert_layout(self.main, main_layout, *size, names=("title", "details", "notes"))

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

    def focused(self):
        """The one focused control of the main form, None when none is, a list when several say so."""
        names = [name for name, control in self.controls().items() if control["focused"]]
        return names[0] if len(names) == 1 else names or None

    def press(self, key, focused=None, caption=None):
        """Presses a key and waits for the focus and the caption it leads to."""
        self.desktop.key(key)
        if focused:
            wait_for(lambda: self.focused() == focused, timeout=20, interval=0.2,
                     what=f"the focus on {focused} after {key} (now {self.focused()})")
        if caption:
            self.assertEqual(self.desktop.find_window(caption), self.main, f"the caption after {key}")

    def test_names_roles_and_anchors_of_every_control(self):
        controls = wait_for(lambda: (found := self.controls()).keys() >= main_layout(520, 324).keys() and found,
                            what="every control of the main form")
        self.assertEqual(controls["title"]["name"], "Title", "the label names the edit, without its '&'")
        self.assertEqual(controls["priority"]["items"], ["Low", "Normal", "High"])
        self.assertEqual(controls["priority"]["selected"], [1])
        self.assertFalse(controls["pinned"]["checked"])
        self.assertEqual(controls["folders"]["items"], ["Inbox", "Work", "Personal"])
        for size in [(520, 324), (720, 474), (820, 364)]:
            with self.subTest(size=size):
                self.assert_layout(self.main, main_layout, *size)

    def test_keyboard(self):
        self.desktop.activate(self.main)
        self.press("alt+t", focused="title")
        self.desktop.type_text("Plan")
        self.assertEqual(self.desktop.find_window("Notes - Plan"), self.main)

        # Tab goes through the form's stops, into the panel and through its buttons, then back.
        for stop in ["details", "notes", "priority", "pinned", "options", "clear", "quit", "folders", "title"]:
            self.press("Tab", focused=stop)
        self.press("shift+Tab", focused="folders")
        self.press("Down")
        wait_for(lambda: "Folder: Work" in [c["name"] for c in self.desktop.controls(APPLICATION, minimum=3)],
                 what="the status bar naming the folder picked")
        self.press("Tab", focused="title")

        self.press("alt+p", focused="priority")
        for key, item, caption in [("Down", 2, "Notes - Plan (High)"), ("Home", 0, "Notes - Plan (Low)"),
                                   ("End", 2, "Notes - Plan (High)"), ("Up", 1, "Notes - Plan")]:
            with self.subTest(key=key):
                self.press(key, caption=caption)
                self.assertEqual(self.controls()["priority"]["selected"], [item])

        self.press("Tab", focused="pinned")
        self.press("space", caption="Notes - Plan (pinned)")
        self.assertTrue(self.controls()["pinned"]["checked"])

        self.press("Tab", focused="options")
        self.press("Tab", focused="clear")
        self.press("space")
        wait_for(lambda: self.controls()["notes"]["characters"] == 0, what="the notes cleared by the Clear button")
        self.press("Tab", focused="quit")
        self.press("space")
        self.assertEqual(self.program.wait(timeout=60), 0)

    def test_options_form_is_modal_and_takes_effect_on_ok(self):
        self.click("title")
        self.desktop.type_text("Plan")
        self.press("alt+p", focused="priority")
        self.press("Down", caption="Notes - Plan (High)")

        check = "options show the priority in the caption"
        self.click("options")
        options = self.desktop.find_window("Options")
        # The main form is blocked: its Details button does nothing while the options are up.
        self.click("details")
        self.desktop.activate(options)
        self.click(check)
        wait_for(lambda: not self.controls()[check]["checked"], what="the option cleared")
        self.desktop.key("Escape")
        wait_for(lambda: self.desktop.map_state(options) != "IsViewable", what="the options form hidden by Escape")
        self.assertFalse(self.desktop.window_exists("Details"), "the click on the blocked main form was dropped")
        self.assertEqual(self.desktop.find_window("Notes - Plan (High)"), self.main, "Cancel changes nothing")
        wait_for(lambda: self.focused() == "options", what="the focus back on the button that opened the form")

        self.click("options")
        self.assertEqual(self.desktop.find_window("Options"), options, "the same form again")
        wait_for(lambda: self.controls()[check]["checked"], what="the option shown as in force")
        self.click(check)
        wait_for(lambda: not self.controls()[check]["checked"], what="the option cleared")
        self.desktop.key("Return")
        wait_for(lambda: self.desktop.map_state(options) != "IsViewable", what="the options form hidden by Enter")
        self.assertEqual(self.desktop.find_window("Notes - Plan"), self.main, "OK puts the option in force")

        self.click("quit")
        self.assertEqual(self.program.wait(timeout=60), 0, "closing with the notes untouched asks nothing")

    def close_with_changed_notes(self):
        self.click("notes")
        self.desktop.key("End")
        self.desktop.type_text("!")
        self.desktop.close_window(self.main)
        return self.desktop.find_window("Confirm")

    def test_question_before_closing_cancel_then_yes(self):
        question = self.close_with_changed_notes()
        self.desktop.key("Escape")
        wait_for(lambda: self.window_gone(question) or self.desktop.map_state(question) != "IsViewable",
                 what="the question dismissed by Escape")
        self.assertEqual(self.desktop.map_state(self.main), "IsViewable", "Cancel keeps the form open")
        self.assertIsNone(self.program.poll())

        self.desktop.close_window(self.main)
        self.desktop.find_window("Confirm")
        self.desktop.key("Return")
        self.assertEqual(self.program.wait(timeout=60), 0)
        self.assertIn("Saved notes:\nNotes!\n", self.program.stdout.read(), "Yes, the default, saves the notes")

    def test_question_before_closing_no(self):
        self.close_with_changed_notes()
        self.click("confirm no")
        self.assertEqual(self.program.wait(timeout=60), 0)
        self.assertNotIn("Saved notes", self.program.stdout.read(), "No closes without saving")


if __name__ == "__main__":
    unittest.main()
