"""The page's menus in headless Chromium, on a form window that writes each call the page makes on it
into its memo (tests/web/menus): the accessibility tree of the bar and of an open menu, the keys
that open, move through, close and choose from the menus, the mouse, the shortcuts reported before
the focused control with the browser's default kept from those the bar shows, the context menu's
requests by a right click, Shift+F10 and the menu key, and the client element's size under the bar
(the page holds the form's first layout, which the program takes over and adds its bar to).
MENUS_WEB_BUILD names the folder of the page."""

import os
import unittest

from browser import PageTestCase, wait_until

LOG = "document.querySelector('textarea').value.trim().split('\\n')"
FOCUSED = "document.activeElement.firstElementChild ? document.activeElement.firstElementChild.textContent : ''"
# The captions of the menus open, outermost first.
OPEN = "[...document.querySelectorAll('[role=menu]')].filter((m) => !m.hidden).map((m) => m.getAttribute('aria-label') || '')"
CTRL, ALT, SHIFT = 0x4000, 0x8000, 0x2000
# Key name, code and Windows key code of the keys the tests press.
KEYS = {"ArrowDown": ("ArrowDown", 40), "ArrowUp": ("ArrowUp", 38), "ArrowLeft": ("ArrowLeft", 37),
        "ArrowRight": ("ArrowRight", 39), "Enter": ("Enter", 13), "Escape": ("Escape", 27), "Home": ("Home", 36),
        "End": ("End", 35), "F1": ("F1", 112), "F5": ("F5", 116), "F10": ("F10", 121), "ContextMenu": ("ContextMenu", 93)}


class MenusTest(PageTestCase):
    BUILD = os.environ["MENUS_WEB_BUILD"]

    def setUp(self):
        self.browser.send("Emulation.clearDeviceMetricsOverride")
        self.browser.navigate(f"{self.server.address}/index.html")
        wait_until(self.browser, f"document.querySelector('.anchor-menubar') && {LOG}.length > 0"
                   " && !document.querySelector('[data-first-layout]')", what="the menu bar")
        # Whether the browser's default was kept from the last key, seen where a page's script would.
        self.browser.evaluate("addEventListener('keydown', (e) => { window.kept = e.defaultPrevented; }, true)")
        self.browser.evaluate("document.querySelector('input').focus()")

    def press(self, name, alt=False, shift=False):
        code, key_code = KEYS[name]
        self.browser.key(name, code, key_code, alt=alt, shift=shift)

    def letter(self, letter, ctrl=False, alt=False, shift=False):
        modifiers = (2 if ctrl else 0) | (1 if alt else 0) | (8 if shift else 0)
        down = {"type": "rawKeyDown", "key": letter, "code": "Key" + letter.upper(),
                "windowsVirtualKeyCode": ord(letter.upper()), "modifiers": modifiers}
        self.browser.send("Input.dispatchKeyEvent", **down)
        self.browser.send("Input.dispatchKeyEvent", **{**down, "type": "keyUp"})

    def log_until(self, line):
        wait_until(self.browser, f"{LOG}.includes({line!r})", timeout=10, what=line)

    def count_until(self, line, count):
        wait_until(self.browser, f"{LOG}.filter((l) => l === {line!r}).length === {count}", timeout=10,
                   what=f"{line} {count} times")

    def ax_menus(self):
        """The menu bar's and the menus' nodes of the accessibility tree: role, name and properties."""
        described = []
        for node in self.browser.send("Accessibility.getFullAXTree")["nodes"]:
            role = node["role"]["value"]
            if node.get("ignored") or role not in ("menubar", "menu", "menuitem", "menuitemcheckbox", "separator"):
                continue
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            kept = {k: properties[k] for k in ("hasPopup", "expanded", "disabled", "checked", "keyshortcuts")
                    if k in properties}
            described.append((role, node.get("name", {}).get("value", ""), kept))
        return described

    def test_accessibility_tree_of_the_bar_and_an_open_menu(self):
        self.assertEqual(self.ax_menus(), [
            ("menubar", "", {}),
            ("menuitem", "File", {"hasPopup": "menu", "expanded": False}),
            ("menuitem", "Edit", {"hasPopup": "menu", "expanded": False}),
        ])
        self.letter("e", alt=True)
        self.assertEqual(self.ax_menus(), [
            ("menubar", "", {}),
            ("menuitem", "File", {"hasPopup": "menu", "expanded": False}),
            ("menuitem", "Edit", {"hasPopup": "menu", "expanded": True}),
            ("menu", "Edit", {}),
            ("menuitem", "Undo", {"disabled": True, "keyshortcuts": "Control+Z"}),
            ("menuitem", "Cut", {"keyshortcuts": "Control+X"}),
            ("separator", "", {}),
            ("menuitemcheckbox", "Word wrap", {"checked": "true"}),
            ("menuitem", "Find & replace", {"keyshortcuts": "Control+Shift+F"}),
            ("menuitem", "Help", {"keyshortcuts": "F1"}),
        ])
        # The mnemonic is underlined, "&&" a plain '&', and the shortcut's text is shown.
        self.assertEqual(self.browser.evaluate(
            "[...document.querySelectorAll('[role=menu]:not([hidden]) [role^=menuitem]')]"
            ".map((e) => [e.querySelector('u').textContent, e.textContent])"),
            [["U", "UndoCtrl+Z"], ["t", "CutCtrl+X"], ["W", "Word wrap"], ["F", "Find & replaceShift+Ctrl+F"],
             ["H", "HelpF1"]])

    def test_keys_open_move_across_close_and_choose(self):
        # Each step: the key, and then the entry focused and the menus open.
        steps = [
            (("f", "alt"), "New", ["File"]),
            ("ArrowDown", "Open…", ["File"]),
            ("ArrowDown", "Save", ["File"]),
            ("ArrowDown", "Recent", ["File"]),
            ("ArrowRight", "1 notes.txt", ["File", "Recent"]),
            ("ArrowLeft", "Recent", ["File"]),
            ("End", "Exit", ["File"]),
            ("ArrowDown", "New", ["File"]),
            ("ArrowUp", "Exit", ["File"]),
            ("ArrowRight", "Undo", ["Edit"]),
            ("ArrowRight", "New", ["File"]),
            ("ArrowLeft", "Undo", ["Edit"]),
            ("Escape", "", []),
        ]
        for key, focused, menus in steps:
            with self.subTest(key=key, focused=focused):
                if isinstance(key, tuple):
                    self.letter(key[0], alt=True)
                else:
                    self.press(key)
                self.assertEqual(self.browser.evaluate(OPEN), menus)
                if focused:
                    self.assertEqual(self.browser.evaluate(FOCUSED), focused)
        # Escape gave the focus back to the edit it was in.
        self.assertEqual(self.browser.evaluate("document.activeElement.tagName"), "INPUT")
        # Enter chooses, a letter chooses the entry it marks, a disabled entry chooses nothing; each
        # choice closes the menus and gives the focus back.
        self.letter("f", alt=True)
        self.press("ArrowDown")
        self.press("Enter")
        self.log_until("menu 2")
        self.assertEqual(self.browser.evaluate(OPEN), [])
        self.assertEqual(self.browser.evaluate("document.activeElement.tagName"), "INPUT")
        self.letter("f", alt=True)
        self.letter("r")
        self.letter("2")
        self.log_until("menu 5")
        self.letter("f", alt=True)
        self.letter("s")
        self.assertEqual(self.browser.evaluate(OPEN), ["File"])
        self.press("Escape")
        self.assertNotIn("menu 3", self.browser.evaluate(LOG))
        # The form answers the choice of a check item with the bar anew, its mark gone.
        self.letter("e", alt=True)
        self.letter("w")
        self.log_until("menu 14")
        self.letter("e", alt=True)
        self.assertEqual(self.browser.evaluate(
            "[...document.querySelectorAll('[role=menu]:not([hidden]) [role^=menuitem]')][2].getAttribute('role')"),
            "menuitem")

    def test_a_bar_set_anew_keeps_the_menus_open_where_the_user_is(self):
        self.letter("f", alt=True)
        for key in ("ArrowDown", "ArrowDown", "ArrowDown", "ArrowRight", "ArrowDown"):
            self.press(key)
        self.assertEqual(self.browser.evaluate(FOCUSED), "2 todo.txt")
        self.browser.evaluate("window.oldBar = document.querySelector('.anchor-menubar'), true")
        # The program sets its bar anew on a resize.
        self.browser.resize_viewport(640, 480)
        self.log_until("resized 640x426")
        self.assertFalse(self.browser.evaluate("window.oldBar.isConnected"), "the bar was set anew")
        self.assertEqual(self.browser.evaluate(OPEN), ["File", "Recent"])
        self.assertEqual(self.browser.evaluate(FOCUSED), "2 todo.txt")
        self.press("Escape")
        self.assertEqual(self.browser.evaluate(FOCUSED), "Recent")
        self.press("Escape")
        self.assertEqual(self.browser.evaluate("document.activeElement.tagName"), "INPUT")

    def test_clicks_open_and_choose(self):
        def centre(caption):
            box = self.browser.evaluate(f"""[...document.querySelectorAll('[role^=menuitem]')]
                .find((e) => e.firstElementChild.textContent === {caption!r}).getBoundingClientRect().toJSON()""")
            return box["x"] + box["width"] / 2, box["y"] + box["height"] / 2

        def click(caption):
            self.browser.click(*centre(caption))

        click("File")
        self.assertEqual(self.browser.evaluate(OPEN), ["File"])
        click("Save")
        self.assertEqual(self.browser.evaluate(OPEN), ["File"], "a disabled entry keeps the menu open")
        click("Open…")
        self.log_until("menu 2")
        self.assertEqual(self.browser.evaluate(OPEN), [])
        self.assertEqual(self.browser.evaluate("document.activeElement.tagName"), "INPUT")
        # The pointer over an entry with a sub-menu opens it, the focus staying on the entry.
        click("File")
        x, y = centre("Recent")
        self.browser.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.assertEqual(self.browser.evaluate(OPEN), ["File", "Recent"])
        self.assertEqual(self.browser.evaluate(FOCUSED), "Recent")
        click("2 todo.txt")
        self.log_until("menu 5")
        click("Edit")
        click("Edit")
        self.assertEqual(self.browser.evaluate(OPEN), [], "a second click closes")
        click("Edit")
        self.browser.click(300, 300)
        self.assertEqual(self.browser.evaluate(OPEN), [], "a click elsewhere closes")

    def test_shortcuts_reach_the_form_before_the_control(self):
        # The key, the shortcut reported, and whether the browser's default is kept from it (the
        # keys the bar shows).
        cases = [(("o", True, False, False), CTRL | ord("O"), True),
                 (("f", True, False, True), SHIFT | CTRL | ord("F"), True),
                 (("q", True, False, False), CTRL | ord("Q"), False),
                 (("q", False, True, False), ALT | ord("Q"), False),
                 ("F1", 0x70, True),
                 ("F5", 0x74, False)]
        for key, code, kept in cases:
            with self.subTest(key=key):
                if isinstance(key, tuple):
                    letter, ctrl, alt, shift = key
                    self.letter(letter, ctrl=ctrl, alt=alt, shift=shift)
                else:
                    self.press(key)
                self.log_until(f"shortcut {code}" + (" taken" if kept else ""))
                self.assertIs(self.browser.evaluate("window.kept"), kept)
                self.press("Escape")
        # The edit took none of them as text; a plain letter is the edit's.
        self.browser.key("a", "KeyA", 65, text="a")
        self.assertEqual(self.browser.evaluate("document.querySelector('input').value"), "a")

    def test_context_menu_by_right_click_shift_f10_and_the_menu_key(self):
        client = self.browser.evaluate("document.querySelector('.anchor-client').getBoundingClientRect().toJSON()")
        for button in ("mousePressed", "mouseReleased"):
            self.browser.send("Input.dispatchMouseEvent", type=button, x=client["x"] + 50, y=client["y"] + 15,
                              button="right", clickCount=1)
        self.log_until("context edit 50,15")
        popup = self.browser.evaluate("document.querySelector('.anchor-popup').getBoundingClientRect().toJSON()")
        self.assertEqual((popup["x"], popup["y"]), (client["x"] + 50, client["y"] + 15))
        self.assertEqual(self.browser.evaluate(FOCUSED), "Cut")
        self.press("Escape")
        self.assertIsNone(self.browser.evaluate("document.querySelector('.anchor-popup')"))
        self.assertEqual(self.browser.evaluate("document.activeElement.tagName"), "INPUT")
        for count, (key, shift) in enumerate([("F10", True), ("ContextMenu", False)], start=1):
            with self.subTest(key=key):
                self.press(key, shift=shift)
                self.assertTrue(self.browser.evaluate("window.kept"))
                self.count_until("context edit key", count)
                self.assertEqual(self.browser.evaluate(FOCUSED), "Cut")
                self.press("ArrowDown")
                self.press("Enter")
                self.count_until("menu 22", count)
                self.assertEqual(self.browser.evaluate("document.activeElement.tagName"), "INPUT")

    def test_client_element_keeps_the_size_the_form_is_told(self):
        # The program took over the first layout, which has no bar, and added its bar to that form.
        self.assertEqual(self.browser.evaluate(
            "['.anchor-form', '.anchor-menubar', 'textarea', 'input'].map((s) => document.querySelectorAll(s).length)"),
            [1, 1, 1, 1])
        for width, height in [(640, 480), (500, 330)]:
            with self.subTest(size=(width, height)):
                self.browser.resize_viewport(width, height)
                client = height - 30 - 24
                self.log_until(f"resized {width}x{client}")
                boxes = self.browser.evaluate("""['.anchor-title', '.anchor-menubar', '.anchor-client', 'textarea']
                    .map((s) => { const r = document.querySelector(s).getBoundingClientRect(); return [r.y, r.height]; })""")
                self.assertEqual(boxes, [[0, 30], [30, 24], [54, client], [54 + 40, client - 40]])

    def test_extreme_bar_is_shown_whole_and_works(self):
        self.browser.navigate(f"{self.server.address}/index.html?extreme")
        wait_until(self.browser, "document.querySelectorAll('.anchor-menubar > * > [role=menuitem]').length === 3",
                   what="the extreme bar")
        self.browser.evaluate("document.querySelector('input').focus()")
        # The menu nested 500 deep: Deep's menu and one for each level but the last.
        self.assertEqual(self.browser.evaluate(
            "document.querySelectorAll('[role=menu][aria-label=Deep], [role=menu][aria-label^=Level]').length"), 500)
        self.letter("d", alt=True)
        for _ in range(20):
            self.press("ArrowRight")
        self.assertEqual(len(self.browser.evaluate(OPEN)), 21)
        self.assertEqual(self.browser.evaluate(FOCUSED), "Level 21")
        self.press("Escape")
        self.assertEqual(self.browser.evaluate(FOCUSED), "Level 20")
        self.press("Escape")
        self.letter("m", alt=True)
        self.press("End")
        self.assertEqual(self.browser.evaluate(FOCUSED), "Entry 1999")
        self.press("Enter")
        self.log_until("menu 11999")
        # Captions that are only marks, and shortcut texts that name no key: shown, none a shortcut.
        self.letter("o", alt=True)
        self.assertEqual(self.browser.evaluate(
            "[...document.querySelectorAll('[role=menu]:not([hidden]) [role^=menuitem]')]"
            ".map((e) => [e.firstElementChild.textContent, e.lastElementChild.textContent,"
            " e.getAttribute('aria-keyshortcuts')])"),
            [["", "Ctrl+", None], ["&", "+", None], ["", "Hyper+X", None], ["a", "Ctrl++", None],
             ["Last", "Ctrl+Shift+Alt+F12", "Control+Alt+Shift+F12"]])


if __name__ == "__main__":
    unittest.main()
