"""Mnemonics from outside on Linux: a program whose label, buttons, check boxes and panel mark a
letter with '&' (tests/mnemonics) logs each press in its memo; Alt and each letter, typed on the
keyboard, click, toggle and focus as the library says, read back through the accessibility bus."""

import os
import unittest

from desktop import ProgramTestCase, wait_for


class MnemonicsTest(ProgramTestCase):
    PROGRAM = os.environ["MNEMONICS"]
    TITLE = "Mnemonics"

    def setUp(self):
        super().setUp()
        self.desktop.activate(self.window)
        wait_for(lambda: len(self.controls()) >= 10, what="the form's controls")

    def focused(self, window=None):
        """The focused control: a button or check box by its name, an edit by its place in the form
        (the name edit at 96, the panel's edits at 16 and 188, the log memo at 8); None when none
        has the focus."""
        controls = self.controls()
        origin = next(c for c in controls if c["role"] == "text" and c["multi_line"])["extents"][0] - 8
        for control in controls:
            if not control["focused"] or control["role"] not in ("push button", "check box", "text"):
                continue
            if control["role"] != "text":
                return control["name"]
            x = control["extents"][0] - origin
            return "left edit" if x < 50 else "name edit" if x < 150 else "right edit"
        return None

    def log(self):
        memo = next(c for c in self.controls() if c["role"] == "text" and c["multi_line"])
        return [line for line in memo["text"].split("\n") if line]

    def test_alt_and_a_marked_letter_acts_as_the_control_does(self):
        # (letter, the focused control after it, the log after it)
        rows = [("s", "Save", ["save"]),
                ("h", "Include hidden files", ["save", "hidden on"]),
                ("h", "Include hidden files", ["save", "hidden on", "hidden off"]),
                ("o", "left edit", ["save", "hidden on", "hidden off"]),
                ("c", "Fish & Chips", ["save", "hidden on", "hidden off", "fish"]),
                # The disabled Delete button leaves the letter to the check box that marks it too.
                ("d", "Delete too", ["save", "hidden on", "hidden off", "fish", "delete too on"]),
                ("n", "name edit", ["save", "hidden on", "hidden off", "fish", "delete too on"])]
        for letter, focused, log in rows:
            with self.subTest(letter=letter):
                self.desktop.key(f"alt+{letter}")
                try:
                    wait_for(lambda: self.focused() == focused and self.log() == log, timeout=20, interval=0.2,
                             what=f"{focused} focused and the log {log}")
                except AssertionError:
                    self.assertEqual((self.focused(), self.log()), (focused, log))
        check = next(c for c in self.controls() if c["name"] == "Include hidden files")
        self.assertFalse(check["checked"])


if __name__ == "__main__":
    unittest.main()
