"""Keyboard and mouse from outside: the Tab order, typing (also Japanese) into the focused box,
a press of the button, a click in the overlap, a 10 MB paste into the memo, and the focus of two
forms as the user switches between them."""

import os
import subprocess
import unittest

from desktop import ProgramTestCase, control_named, expected_layout, observed_layout, wait_for

CLIPBOARD_OWNER = os.environ["CLIPBOARD_OWNER"]


class KeyboardTest(ProgramTestCase):
    PROGRAM = os.environ["ANCHORDEMO"]

    def setUp(self):
        super().setUp()
        self.desktop.activate(self.window)
        self.controls()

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
        x, y, width, height = control_named(self.controls(), "button")["extents"]
        return x + width // 2, y + height // 2

    def test_pressing_the_button_changes_nothing(self):
        self.desktop.key("Tab")
        self.wait_focused("memo")
        self.desktop.type_text("kept")
        wait_for(lambda: self.text_of("memo") == "kept", what="the memo's text")
        before_client = self.desktop.client_geometry(self.window)
        before = self.controls()
        self.desktop.click(*self.button_centre())
        self.wait_focused("button")
        self.desktop.key("space")
        self.desktop.key("Return")
        # The program takes its input in order: once the Tab after the keys has moved the focus on,
        # the click and both keys have been handled.
        self.desktop.key("Tab")
        self.wait_focused("edit")
        after = self.controls()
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
        wait_for(lambda: control_named(self.controls(), "memo")["characters"] == pasted,
                 timeout=180, interval=1, what="the pasted text")
        # Still answering: typing lands and a resize lays the controls out again.
        self.desktop.key("ctrl+End")
        self.desktop.type_text("Z")
        wait_for(lambda: control_named(self.controls(), "memo")["characters"] == pasted + 1,
                 timeout=60, interval=0.5, what="the typed character after the paste")
        self.desktop.run("xdotool", "windowsize", self.window, "800", "500")
        wait_for(lambda: observed_layout(self.controls(), self.desktop.client_geometry(self.window))
                 == expected_layout(800, 500), timeout=60, interval=0.5, what="the layout after the paste")
        owner.terminate()
        owner.wait(timeout=30)


class TwoFormsTest(ProgramTestCase):
    """The main form and a second one that its button shows: the user focuses a control in each and
    switches between them with the window manager; each form gets its own control's focus back, and
    typed text lands there."""

    PROGRAM = os.environ["ANCHORDEMO_THROWING"]
    SECOND = "Second form"
    ARGUMENTS = ("second", SECOND)

    def setUp(self):
        super().setUp()
        self.desktop.activate(self.window)
        x, y, width, height = control_named(self.controls(self.TITLE), "button")["extents"]
        self.desktop.click(x + width // 2, y + height // 2)
        self.second = self.desktop.find_window(self.SECOND)
        wait_for(lambda: len(self.controls()) == 6, what="the controls of both forms")

    def switch_to(self, window):
        self.desktop.activate(window)
        # The focus is in that window alone: the other form shows none.
        other = self.SECOND if window == self.window else self.TITLE
        wait_for(lambda: self.focused(other) is None, timeout=20, interval=0.2,
                 what=f"no focus left in {other!r}")

    def test_each_form_gets_its_focused_control_back(self):
        main, second = self.TITLE, self.SECOND
        self.switch_to(self.window)
        self.wait_focused("button", main)
        self.desktop.key("Tab")
        self.wait_focused("edit", main)
        self.desktop.type_text("a")
        wait_for(lambda: self.text_of("edit", main) == "a", what="the main form's edit text")

        self.switch_to(self.second)
        self.assertIsNone(self.focused(second))
        self.desktop.key("Tab")
        self.wait_focused("memo", second)
        self.desktop.type_text("b")
        wait_for(lambda: self.text_of("memo", second) == "b", what="the second form's memo text")

        for round_trip in range(1, 3):
            with self.subTest(round_trip=round_trip):
                self.switch_to(self.window)
                self.wait_focused("edit", main)
                self.desktop.type_text("c")
                wait_for(lambda: self.text_of("edit", main) == "a" + "c" * round_trip,
                         what="the text typed after the switch back")

                self.switch_to(self.second)
                self.wait_focused("memo", second)
                self.desktop.type_text("d")
                wait_for(lambda: self.text_of("memo", second) == "b" + "d" * round_trip,
                         what="the text typed in the second form")
        self.assertEqual(self.text_of("memo", main), "")
        self.assertEqual(self.text_of("edit", second), "")

if __name__ == "__main__":
    unittest.main()
