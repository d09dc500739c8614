"""The text editor, built against the installed SDK, from outside on a private desktop: the names,
roles and places a screen reader finds (the menu bar and its menus, the memo, the side list, the
status bar) as the window is resized; the File menu opened by Alt+F and by a click, closed by
Escape; the Find form opened by Ctrl+F, modal (its owner takes no click and no key), searching on
Enter and changing nothing on Escape; and the question on closing with unsaved text: Cancel keeps
the text, No drops it, Yes saves it through the file dialog."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop, wait_for  # noqa: E402

PROGRAM = os.environ["EDITOR"]
APPLICATION = os.path.basename(PROGRAM)
TITLE = "Editor"
# The File menu's entries as shown: caption and shortcut text.
FILE_ENTRIES = [("New", "Ctrl+N"), ("Open...", "Ctrl+O"), ("Save", "Ctrl+S"), ("Save As...", ""), ("Exit", "")]


def layout(width, height, bar):
    """Where docking puts the parts in a width × height window whose menu bar is bar high: the bar
    across the top, the side list down the left, the status bar along the bottom with its label
    inside its padding, the memo in the rest."""
    below = height - bar - 24
    return {"menu bar": [0, 0, width, bar], "list": [0, bar, 120, below], "memo": [120, bar, width - 120, below],
            "status": [0, height - 24, width, 24], "status label": [8, height - 24, width - 16, 24]}


def identify(control):
    """Which part of the main form an accessible entry is, by its role."""
    if control["window"] != TITLE:
        return None
    role = control["role"]
    if role == "text":
        return "memo" if control["multi_line"] else None
    return {"menu bar": "menu bar", "list": "list", "panel": "status", "label": "status label"}.get(role)


class EditorTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.program = self.desktop.start(PROGRAM)
        self.main = self.desktop.find_window(TITLE)

    def accessible(self):
        return self.desktop.controls(APPLICATION, minimum=3)

    def parts(self):
        """The main form's parts by name."""
        found = {}
        for control in self.accessible():
            name = identify(control)
            if name:
                found[name] = control
        return found

    def control_in(self, window, role, name=None):
        """The accessible control of a form or dialog with that role (and name), None when none is."""
        return next((c for c in self.accessible() if c["window"] == window and c["role"] == role
                     and name in (None, c["name"])), None)

    def menu_entries(self):
        """The entries of the bar and of its menus, by caption (their names end with a tab and their
        shortcut's text, if any)."""
        return {control["name"].split("\t")[0]: control for control in self.accessible()
                if control["role"] == "menu item"}

    def status(self):
        return self.parts()["status label"]["name"]

    def memo_text(self):
        return self.parts()["memo"]["text"]

    def click_at(self, control):
        x, y, w, h = control["extents"]
        self.desktop.click(x + w // 2, y + h // 2)

    def type_into_memo(self, text):
        self.click_at(self.parts()["memo"])
        for line_number, line in enumerate(text.split("\n")):
            if line_number:
                self.desktop.key("Return")
            self.desktop.type_text(line)
        wait_for(lambda: self.memo_text() == text, what=f"the memo holding {text!r}")

    def showing_entries(self):
        return [name for name, entry in self.menu_entries().items() if entry["showing"]]

    def test_names_roles_and_layout(self):
        parts = wait_for(lambda: (found := self.parts()).keys() >= set(layout(0, 0, 0)) and found,
                         what="the parts of the main form")
        self.assertEqual((parts["status label"]["name"], parts["memo"]["characters"]), ("1 line", 0))
        self.assertEqual(self.showing_entries(), ["File", "Edit", "Help"], "the bar's menus, and no menu open")
        bar = parts["menu bar"]["extents"][3]
        self.assertGreater(bar, 0)
        self.assertEqual(self.desktop.client_geometry(self.main)[2:], (480, 320 + bar),
                         "the bar comes on top of the client area the form asks for")
        for size in [(480, 320 + bar), (700, 500), (360, 220)]:
            with self.subTest(size=size):
                self.desktop.run("xdotool", "windowsize", self.main, *map(str, size))
                expected = layout(*size, bar)

                def observed():
                    x0, y0, _, _ = self.desktop.client_geometry(self.main)
                    found = {}
                    for name, part in self.parts().items():
                        x, y, w, h = part["extents"]
                        found[name] = [x - x0, y - y0, w, h]
                    return found
                try:
                    wait_for(lambda: observed() == expected, interval=0.2, what=f"the layout at {size}")
                except AssertionError:
                    self.assertEqual(observed(), expected)

    def assert_file_menu_open(self, how):
        def opened():
            entries = self.menu_entries()
            return all(entries[caption]["showing"] for caption, _ in FILE_ENTRIES) and entries
        entries = wait_for(opened, what=f"the File menu opened by {how}")
        self.assertEqual([entries[caption]["name"] for caption, _ in FILE_ENTRIES],
                         ["\t".join(filter(None, entry)) for entry in FILE_ENTRIES], "captions and shortcut texts")
        x, y, _, h = entries["File"]["extents"]
        self.assertEqual(entries["New"]["extents"][:2], [x, y + h], "the menu drops from its entry in the bar")
        self.assertEqual(self.showing_entries(), ["File"] + [caption for caption, _ in FILE_ENTRIES] + ["Edit", "Help"],
                         "the File menu alone is open")
        self.assertEqual([c["name"] for c in self.accessible() if c["role"] == "popup menu" and c["showing"]], ["File"],
                         "the open menu named after its entry")

    def assert_menus_closed(self, how):
        wait_for(lambda: self.showing_entries() == ["File", "Edit", "Help"], what=f"the menu closed by {how}")

    def test_file_menu_by_keyboard_and_by_mouse(self):
        self.desktop.key("alt+f")
        self.assert_file_menu_open("Alt+F")
        self.desktop.key("Escape")
        self.assert_menus_closed("Escape")

        self.click_at(self.menu_entries()["File"])
        self.assert_file_menu_open("a click")
        self.desktop.key("Escape")
        self.assert_menus_closed("Escape")

        # A letter in the open menu chooses its entry: Exit, with nothing to save.
        self.desktop.key("alt+f")
        self.assert_file_menu_open("Alt+F")
        self.desktop.key("x")
        self.assertEqual(self.program.wait(timeout=60), 0)

    def find_edit(self):
        return self.control_in("Find", "text")

    def open_find(self, last):
        """Ctrl+F on the main form: the Find form, showing the last text searched for."""
        self.desktop.key("ctrl+f")
        find = self.desktop.find_window("Find")
        edit = wait_for(lambda: (found := self.find_edit()) and found["focused"] and found,
                        what="the focus in the Find form's edit")
        self.assertEqual(edit["text"], last)
        return find

    def answer_find(self, find, text, key):
        self.desktop.key("ctrl+a")
        self.desktop.type_text(text)
        wait_for(lambda: self.find_edit()["text"] == text, what=f"{text!r} in the Find form")
        self.desktop.key(key)
        wait_for(lambda: self.desktop.map_state(find) != "IsViewable", what=f"the Find form closed by {key}")

    def test_find_form_is_modal_and_answers_enter_and_escape(self):
        text = "alpha\nbeta gamma"
        self.type_into_memo(text)
        self.assertEqual(self.status(), "2 lines  Modified")

        find = self.open_find("")
        # The main form is blocked: a click on its menu bar and a key in its memo do nothing. The
        # memo is clicked near its corner, away from the Find form shown over the owner's middle.
        self.click_at(self.menu_entries()["File"])
        x, y, _, _ = self.parts()["memo"]["extents"]
        fx, fy, fw, fh = self.desktop.client_geometry(find)
        self.assertFalse(fx <= x + 10 < fx + fw and fy <= y + 10 < fy + fh, "the click would land on the Find form")
        self.desktop.click(x + 10, y + 10)
        self.desktop.type_text("z")
        self.desktop.activate(find)
        self.assertEqual(self.showing_entries(), ["File", "Edit", "Help"], "no menu opened on the blocked form")
        self.assertEqual(self.memo_text(), text, "no key reached the blocked form")

        self.answer_find(find, "gamma", "Return")
        wait_for(lambda: self.status() == "'gamma' found on line 2", what="the search's result")
        # The memo takes keys again.
        self.desktop.type_text("!")
        wait_for(lambda: self.memo_text() == text + "!", what="the memo typed into after the Find form")

        for key, status in [("Escape", "2 lines  Modified"), ("Return", "'delta' not found")]:
            with self.subTest(key=key):
                self.answer_find(self.open_find("gamma"), "delta", key)
                wait_for(lambda: self.status() == status, what=f"the status {status!r} after {key}")

    def close_with_unsaved(self, text):
        self.type_into_memo(text)
        self.desktop.close_window(self.main)
        return self.desktop.find_window("Confirm")

    def test_closing_with_unsaved_text_cancel_then_no(self):
        self.close_with_unsaved("draft")
        self.click_at(self.control_in("Confirm", "push button", "Cancel"))
        wait_for(lambda: not self.desktop.window_exists("Confirm"), what="the question answered")
        self.assertEqual(self.desktop.map_state(self.main), "IsViewable", "Cancel keeps the form open")
        self.assertIsNone(self.program.poll())
        self.assertEqual(self.memo_text(), "draft", "and its text")

        self.desktop.close_window(self.main)
        self.desktop.find_window("Confirm")
        self.click_at(self.control_in("Confirm", "push button", "No"))
        self.assertEqual(self.program.wait(timeout=60), 0)

    def test_closing_with_unsaved_text_yes_saves_it(self):
        folder = tempfile.mkdtemp(prefix="editor-test-")
        self.addCleanup(shutil.rmtree, folder)
        path = os.path.join(folder, "saved.txt")
        self.close_with_unsaved("first line\nsecond line")
        self.desktop.key("Return")
        dialog = self.desktop.find_window("Save As")

        def file_name():
            edit = self.control_in("Save As", "text", "File name:")
            return edit if edit and edit["focused"] else None
        self.assertEqual(wait_for(file_name, what="the focus in the save dialog's file name")["text"], "untitled.txt",
                         "Yes, the default, saves; the dialog proposes the name the form gives")
        types = [c["items"] for c in self.accessible() if c["window"] == "Save As" and c["role"] == "list"
                 and any(item.startswith("All files") for item in c["items"])]
        self.assertEqual(types, [["Text files (*.txt)", "All files (*.*)"]], "the file types as the form names them")
        self.desktop.activate(dialog)
        self.desktop.key("ctrl+a")
        self.desktop.type_text(path)
        self.desktop.key("Return")
        self.assertEqual(self.program.wait(timeout=60), 0)
        with open(path, "rb") as saved:
            self.assertEqual(saved.read(), b"first line\nsecond line")


if __name__ == "__main__":
    unittest.main()
