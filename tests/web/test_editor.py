"""The text editor example built against the installed web SDK, in headless Chromium, driven with
keys and clicks: the accessibility tree of its bar, memo, status text and list, and their docking
at two page sizes; the File menu by Alt+F and by a click, walked with the arrows and closed by
Escape; Ctrl+F's modal Find form with Enter and Escape and what the status text reports; Save
downloading the memo's bytes and Open reading a picked file; the memo's context menu; the
Yes/No/Cancel question before unsaved text goes. EDITOR_WEB_BUILD names the folder of its page."""

import os
import tempfile
import unittest

from browser import PageTestCase, wait_until

# The menus' test names its page when it runs, which importing its keys does not need.
os.environ.setdefault("MENUS_WEB_BUILD", "")
from test_menus import KEYS as MENU_KEYS, OPEN  # noqa: E402

BUILD = os.environ["EDITOR_WEB_BUILD"]

MAIN = "document.querySelector('.anchor-form')"
MEMO = f"{MAIN}.querySelector('textarea')"
STATUS = f"{MAIN}.querySelector('.anchor-panel label').textContent"
FIND = "[...document.querySelectorAll('.anchor-form.shown')].find((f) => f.querySelector('.anchor-title')" \
       ".textContent === 'Find')"
BOX = "document.querySelector('.anchor-box [role=alertdialog]')"
# The element with the focus, by what it is: a menu entry by its caption.
FOCUSED = """(() => {
    const e = document.activeElement;
    if (e.getAttribute('role') === 'menuitem') return 'item:' + e.firstElementChild.textContent;
    return {TEXTAREA: 'memo', INPUT: 'edit', SELECT: 'list', BUTTON: 'button:' + e.textContent}[e.tagName] || e.tagName;
})()"""
KEYS = {**MENU_KEYS, "Tab": ("Tab", 9)}
# Bytes that are not ASCII, so that only the bytes themselves match.
TEXT = "first line\nGrüße, 世界 ✓\nlast"


class EditorInTheBrowserTest(PageTestCase):
    BUILD = BUILD

    def setUp(self):
        self.browser.send("Emulation.clearDeviceMetricsOverride")
        self.browser.navigate(f"{self.server.address}/index.html")
        wait_until(self.browser, f"{MAIN} && {MAIN}.querySelector('.anchor-menubar') && document.activeElement === {MEMO}",
                   what="the editor with its bar and the memo focused")

    def press(self, name, **modifiers):
        code, key_code = KEYS[name]
        self.browser.key(name, code, key_code, text="\r" if name == "Enter" else None, **modifiers)

    def letter(self, letter, **modifiers):
        self.browser.key(letter, "Key" + letter.upper(), ord(letter.upper()), **modifiers)

    def focused(self):
        return self.browser.evaluate(FOCUSED)

    def status_until(self, text):
        wait_until(self.browser, f"{STATUS} === {text!r}", timeout=10, what=f"the status {text!r}")

    def type_text(self, text):
        self.browser.send("Input.insertText", text=text)

    def test_roles_names_and_docking(self):
        nodes = [node for node in self.browser.send("Accessibility.getFullAXTree")["nodes"] if not node.get("ignored")]
        described = [(node["role"]["value"], node.get("name", {}).get("value", "")) for node in nodes]
        for expected in [("menubar", ""), ("menuitem", "File"), ("menuitem", "Edit"), ("menuitem", "Help"),
                         ("textbox", ""), ("listbox", ""), ("StaticText", "1 line")]:
            with self.subTest(node=expected):
                self.assertIn(expected, described)
        bar = next(node for node in nodes if node["role"]["value"] == "menubar")
        self.assertEqual([n.get("name", {}).get("value") for n in nodes
                          if n["role"]["value"] == "menuitem" and n["nodeId"] in self.below(nodes, bar)],
                         ["File", "Edit", "Help"])
        memo = next(node for node in nodes if node["role"]["value"] == "textbox")
        self.assertTrue({p["name"]: p["value"].get("value") for p in memo.get("properties", [])}.get("multiline"))
        # The status bar along the bottom, the list down the left above it, the memo in the rest;
        # the title and the menu bar above the client area.
        boxes = """['.anchor-menubar', '.anchor-client', 'select', '.anchor-client > .anchor-panel', 'textarea',
                    '.anchor-panel label'].map((s) => {
            const r = document.querySelector(s).getBoundingClientRect();
            return [r.x, r.y, r.width, r.height];
        })"""
        for width, height in [(640, 480), (420, 300)]:
            with self.subTest(size=(width, height)):
                self.browser.resize_viewport(width, height)
                client = height - 30 - 24
                expected = [[0, 30, width, 24], [0, 54, width, client], [0, 54, 120, client - 24],
                            [0, 54 + client - 24, width, 24], [120, 54, width - 120, client - 24],
                            [8, 54 + client - 24, width - 16, 24]]
                wait_until(self.browser, f"JSON.stringify({boxes}) === {str(expected).replace(' ', '')!r}",
                           timeout=10, what="the docked layout")

    def below(self, nodes, parent):
        """The ids of the nodes under parent."""
        children = {node["nodeId"]: node.get("childIds", []) for node in nodes}
        found, pending = set(), list(children.get(parent["nodeId"], []))
        while pending:
            child = pending.pop()
            found.add(child)
            pending.extend(children.get(child, []))
        return found

    def test_file_menu_by_keys_and_by_a_click(self):
        # Each step: the key, then the entry focused and the menus open.
        steps = [(("f", {"alt": True}), "item:New", ["File"]),
                 ("ArrowDown", "item:Open...", ["File"]),
                 ("ArrowDown", "item:Save", ["File"]),
                 ("ArrowDown", "item:Save As...", ["File"]),
                 ("ArrowDown", "item:Exit", ["File"]),
                 ("ArrowDown", "item:New", ["File"]),
                 ("ArrowUp", "item:Exit", ["File"]),
                 ("ArrowRight", "item:Find...", ["Edit"]),
                 ("ArrowRight", "item:About", ["Help"]),
                 ("ArrowLeft", "item:Find...", ["Edit"]),
                 ("ArrowLeft", "item:New", ["File"]),
                 ("Escape", "memo", [])]
        for key, focused, menus in steps:
            with self.subTest(key=key, focused=focused):
                if isinstance(key, tuple):
                    self.letter(key[0], **key[1])
                else:
                    self.press(key)
                self.assertEqual((self.focused(), self.browser.evaluate(OPEN)), (focused, menus))
        # A click opens the menu and gives the first entry the focus; Escape closes it.
        self.type_text("kept")
        box = self.browser.evaluate("document.querySelector('.anchor-menubar [role=menuitem]')"
                                    ".getBoundingClientRect().toJSON()")
        self.browser.click(box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)
        self.assertEqual((self.focused(), self.browser.evaluate(OPEN)), ("item:New", ["File"]))
        self.press("Escape")
        self.assertEqual((self.focused(), self.browser.evaluate(OPEN)), ("memo", []))
        self.assertEqual(self.browser.evaluate(f"{MEMO}.value"), "kept", "no key reached the memo")

    def test_context_menu_on_the_memo(self):
        memo = self.browser.evaluate(f"{MEMO}.getBoundingClientRect().toJSON()")
        for button in ("mousePressed", "mouseReleased"):
            self.browser.send("Input.dispatchMouseEvent", type=button, x=memo["x"] + 40, y=memo["y"] + 30,
                              button="right", clickCount=1)
        wait_until(self.browser, "!!document.querySelector('.anchor-popup')", timeout=10, what="the memo's menu")
        self.assertEqual(self.focused(), "item:Select All")
        self.press("Escape")
        self.assertEqual((self.focused(), self.browser.evaluate(OPEN)), ("memo", []))
        # Shift+F10 asks for it too; its Find..., chosen by its letter, opens the Find form.
        self.browser.key("F10", "F10", 121, shift=True)
        wait_until(self.browser, "!!document.querySelector('.anchor-popup')", timeout=10, what="the memo's menu")
        self.letter("f")
        wait_until(self.browser, f"!!{FIND}", timeout=10, what="the Find form")
        self.press("Escape")
        wait_until(self.browser, f"!{FIND}", timeout=10, what="the Find form closed")
        self.assertEqual(self.focused(), "memo")

    def focused_is_on_top(self):
        """Whether the focused element is what the page shows at its left end, inert elements counted."""
        box = self.browser.evaluate("document.activeElement.getBoundingClientRect().toJSON()")
        self.browser.send("DOM.getDocument")
        shown = self.browser.send("DOM.getNodeForLocation", x=int(box["x"]) + 4, y=int(box["y"] + box["height"] / 2),
                                  ignorePointerEventsNone=True)
        focused = self.browser.send("Runtime.evaluate", expression="document.activeElement")["result"]["objectId"]
        return shown["backendNodeId"] == self.browser.send("DOM.describeNode", objectId=focused)["node"]["backendNodeId"]

    def test_find_form_is_modal_and_reports_on_the_status_text(self):
        self.type_text("alpha\nbeta\ngamma")
        self.status_until("3 lines  Modified")
        # Each case: what the user types over the text offered, the key that closes the form, and
        # the status text after it. The form offers the last text looked for.
        cases = [("beta", "Enter", "'beta' found on line 2"),
                 ("gamma", "Escape", "'beta' found on line 2"),
                 ("delta", "Enter", "'delta' not found"),
                 (None, "Enter", "'delta' not found")]
        offered = ""
        for typed, key, status in cases:
            with self.subTest(typed=typed, key=key):
                self.letter("f", ctrl=True)
                wait_until(self.browser, f"!!{FIND}", timeout=10, what="the Find form")
                self.assertEqual(self.focused(), "edit")
                self.assertEqual(self.browser.evaluate("document.activeElement.value"), offered)
                self.assertTrue(self.browser.evaluate(f"{MAIN}.inert"), "the owner takes no input")
                self.assertTrue(self.focused_is_on_top(), "the form lies over the whole owner, its bar too")
                # A click where the owner's memo lies leaves the focus in the form.
                memo = self.browser.evaluate(f"{MEMO}.getBoundingClientRect().toJSON()")
                self.browser.click(memo["x"] + 20, memo["y"] + memo["height"] - 20)
                self.assertEqual(self.focused(), "edit")
                if typed is not None:
                    self.letter("a", ctrl=True)
                    self.type_text(typed)
                self.press(key)
                wait_until(self.browser, f"!{FIND}", timeout=10, what="the Find form closed")
                self.status_until(status)
                self.assertFalse(self.browser.evaluate(f"{MAIN}.inert"))
                self.assertEqual(self.focused(), "memo", "the focus back where it was")
                if key == "Enter" and typed is not None:
                    offered = typed
        self.assertEqual(self.browser.evaluate(f"{MEMO}.value"), "alpha\nbeta\ngamma")

    def save_and_download(self, keys):
        """Presses keys (each a callable) and returns the name and bytes of the download they make."""
        with tempfile.TemporaryDirectory() as folder:
            self.browser.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder, eventsEnabled=True)
            try:
                # The downloads before are no answer; the page's errors stay for tearDown.
                self.browser.events[:] = [event for event in self.browser.events
                                          if not event.get("method", "").startswith("Browser.download")]
                for key in keys:
                    key()
                began = self.browser.wait_for_event("Browser.downloadWillBegin")
                self.browser.wait_for_event("Browser.downloadProgress", lambda params: params["state"] != "inProgress")
                name = began["params"]["suggestedFilename"]
                with open(os.path.join(folder, name), "rb") as file:
                    return name, file.read()
            finally:
                self.browser.send("Browser.setDownloadBehavior", behavior="default")

    def recent(self):
        return self.browser.evaluate(f"[...{MAIN}.querySelectorAll('select option')].map((o) => [o.text, o.selected])")

    def test_save_downloads_the_memo_and_open_reads_a_picked_file(self):
        self.type_text(TEXT)
        self.status_until("3 lines  Modified")
        saved = self.save_and_download([lambda: self.letter("s", ctrl=True)])
        self.assertEqual(saved, ("untitled.txt", TEXT.encode()))
        self.status_until("3 lines")
        self.assertEqual(self.recent(), [["/home/web_user/untitled.txt", True]])
        # Save As... by the menu's keys offers the file under its name again.
        self.type_text("!")
        saved = self.save_and_download([lambda: self.letter("f", alt=True), lambda: self.letter("a")])
        self.assertEqual(saved, ("untitled.txt", (TEXT + "!").encode()))
        self.assertEqual(self.focused(), "memo")

        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "picked.txt")
            with open(path, "wb") as file:
                file.write("one\r\ntwo ✓".encode())
            self.browser.send("Page.setInterceptFileChooserDialog", enabled=True)
            self.addCleanup(self.browser.send, "Page.setInterceptFileChooserDialog", enabled=False)
            self.letter("o", ctrl=True)
            opened = self.browser.wait_for_event("Page.fileChooserOpened")
            self.browser.send("DOM.setFileInputFiles", files=[path], backendNodeId=opened["params"]["backendNodeId"])
            self.status_until("2 lines")
        self.assertEqual(self.browser.evaluate(f"{MEMO}.value"), "one\ntwo ✓")
        self.assertEqual(self.recent(), [["/home/web_user/picked.txt", True], ["/home/web_user/untitled.txt", False]])

    def test_question_before_unsaved_text_goes(self):
        self.type_text("draft")
        self.status_until("1 line  Modified")
        # Each case: the keys that answer the question New asks, the memo's text after it. New by
        # the menu's keys: a browser keeps Ctrl+N for itself.
        cases = [(["Escape"], "draft"),
                 (["Tab", "Tab", "Enter"], "draft"),
                 (["Tab", "Enter"], "")]
        for keys, text in cases:
            with self.subTest(keys=keys):
                self.letter("f", alt=True)
                self.letter("n")
                wait_until(self.browser, f"!!{BOX}", timeout=10, what="the question")
                self.assertEqual(self.browser.evaluate(f"[{BOX}.querySelector('p').textContent, "
                                                       f"[...{BOX}.querySelectorAll('button')].map((b) => b.textContent)]"),
                                 ["Save the changes to the text?", ["Yes", "No", "Cancel"]])
                self.assertEqual(self.focused(), "button:Yes")
                self.assertTrue(self.browser.evaluate(f"{MAIN}.inert"))
                for key in keys:
                    self.press(key)
                wait_until(self.browser, f"!{BOX}", timeout=10, what="the question answered")
                self.status_until("1 line" + ("  Modified" if text else ""))
                self.assertEqual(self.browser.evaluate(f"{MEMO}.value"), text)
                self.assertFalse(self.browser.evaluate(f"{MAIN}.inert"))
        # Exit with unsaved text: Yes saves (the download) and the program ends.
        self.type_text("final")
        saved = self.save_and_download([lambda: self.letter("f", alt=True), lambda: self.letter("x"),
                                        lambda: wait_until(self.browser, f"!!{BOX}", timeout=10, what="the question"),
                                        lambda: self.press("Enter")])
        self.assertEqual(saved, ("untitled.txt", b"final"))
        wait_until(self.browser, "!document.querySelector('.anchor-form')", timeout=10, what="the program's end")


if __name__ == "__main__":
    unittest.main()
