"""Keyboard and mouse from outside: the Tab order, typing (also Japanese) into the focused box,
a press of the button, a click in the overlap, and a 10 MB paste into the memo."""

import os
import subprocess
import unittest

from desktop import TITLE, Desktop, control_named, expected_layout, observed_layout, wait_for

PROGRAM = os.environ["ANCHORDEMO"]
CLIPBOARD_OWNER = os.environ["CLIPBOARD_OWNER"]


class KeyboardTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.program = self.desktop.start(PROGRAM)
        self.window = self.desktop.find_window(TITLE)
        self.desktop.activate(self.window)
        self.desktop.controls()

    def focused(self):
        names = [name for name in ("memo", "button", "edit")
                 if control_named(self.desktop.controls(), name)["focused"]]
        return names[0] if len(names) == 1 else None if not names else names

    def wait_focused(self, name):
        wait_for(lambda: self.focused() == name, timeout=20, interval=0.2, what=f"the focus on {name}")

    def text_of(self, name):
        return control_named(self.desktop.controls(), name)["text"]

    def test_tab_order(self):
        self.assertIsNone(self.focused())
        for keys, expected in [("Tab", "memo"), ("Tab", "button"), ("Tab", "edit"), ("Tab", "memo"),
                               ("shift+Tab", "edit"), ("shift+Tab", "button"), ("shift+Tab", "memo")]:
            with self.subTest(keys=keys, expected=expected):
                self.desktop.key(keys)
                self.wait_focused(expected)
        self.assertEqual(self.text_of("memo"), "", "Tab must not type into the memo")

    def test_typing_lands_in_the_focused_box(self):
        memo_text = "Hello 日本語のテキスト"
        edit_text = "エディット abc"
        self.desktop.key("Tab")
        self.wait_focused("memo")
        self.desktop.type_text(memo_text)
        wait_for(lambda: self.text_of("memo") == memo_text, what="the memo's text")
        self.desktop.key("Tab", "Tab")
        self.wait_focused("edit")
        self.desktop.type_text(edit_text)
        wait_for(lambda: self.text_of("edit") == edit_text, what="the edit's text")
        self.assertEqual(self.text_of("memo"), memo_text)

    def button_centre(self):
        x, y, width, height = control_named(self.desktop.controls(), "button")["extents"]
        return x + width // 2, y + height // 2

    def test_pressing_the_button_changes_nothing(self):
        self.desktop.key("Tab")
        self.wait_focused("memo")
        self.desktop.type_text("kept")
        wait_for(lambda: self.text_of("memo") == "kept", what="the memo's text")
        before_client = self.desktop.client_geometry(self.window)
        before = self.desktop.controls()
        self.desktop.click(*self.button_centre())
        self.wait_focused("button")
        self.desktop.key("space")
        self.desktop.key("Return")
        # The program takes its input in order: once the Tab after the keys has moved the focus on,
        # the click and both keys have been handled.
        self.desktop.key("Tab")
        self.wait_focused("edit")
        after = self.desktop.controls()
        self.assertEqual(self.desktop.client_geometry(self.window), before_client)
        self.assertEqual(observed_layout(after, before_client), observed_layout(before, before_client))
        self.assertEqual([c["text"] for c in after], [c["text"] for c in before])
        self.assertIsNone(self.program.poll())

    def test_click_in_the_overlap_goes_to_the_edit(self):
        x0, y0, _, _ = self.desktop.client_geometry(self.window)
        # Edit1 spans x 256..441 and Button1 440..520: the column at 440 belongs to both.
        self.desktop.click(x0 + 440, y0 + 19)
        self.wait_focused("edit")

    def test_ten_megabyte_paste_stays_responsive(self):
        owner = self.desktop.start(CLIPBOARD_OWNER, "10")
        ready = owner.stdout.readline().split()
        self.assertEqual(ready[0], "ready")
        pasted = int(ready[1])
        self.desktop.activate(self.window)
        self.desktop.key("Tab")
        self.wait_focused("memo")
        self.desktop.key("ctrl+v")
        wait_for(lambda: control_named(self.desktop.controls(), "memo")["characters"] == pasted,
                 timeout=180, interval=1, what="the pasted text")
        # Still answering: typing lands and a resize lays the controls out again.
        self.desktop.key("ctrl+End")
        self.desktop.type_text("Z")
        wait_for(lambda: control_named(self.desktop.controls(), "memo")["characters"] == pasted + 1,
                 timeout=60, interval=0.5, what="the typed character after the paste")
        self.desktop.run("xdotool", "windowsize", self.window, "800", "500")
        wait_for(lambda: observed_layout(self.desktop.controls(), self.desktop.client_geometry(self.window))
                 == expected_layout(800, 500), timeout=60, interval=0.5, what="the layout after the paste")
        owner.terminate()
        owner.wait(timeout=30)


if __name__ == "__main__":
    unittest.main()
