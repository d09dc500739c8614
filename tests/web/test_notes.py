"""The example program built for the browser, in headless Chromium: its main form's controls of every
kind where their docking and anchors put them at two page sizes (a panel's children relative to the
panel), the accessibility tree's names, roles and states, Tab through the panel, the keys of the
check box and the list with the caption following the user's changes, the labels' mnemonics, the
panel's buttons, the handler showing the second form, the modal options form (the main form inert
under it, Enter and Escape) and the question before closing with changed notes. NOTES_WEB_BUILD
names the folder of its page: the one built against the installed web SDK, or the tree's own build
with the first layout in the page."""

import os
import sys
import unittest

from browser import PageTestCase, wait_until

# The desktop test of the same example says where its anchors put the controls; it names its
# program in NOTES when it runs, which importing it does not need.
os.environ.setdefault("NOTES", "")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sdk"))
from test_example import details_layout  # noqa: E402
from desktop import wait_for  # noqa: E402

BUILD = os.environ["NOTES_WEB_BUILD"]

# Each form's title, client size and its controls by name, each box relative to its parent's client
# area (the form's or the panel's). The page's elements are named here by what they show.
FORMS = """[...document.querySelectorAll('.anchor-form')].map((form) => {
    const client = form.querySelector('.anchor-client');
    const name = (e) => {
        const legend = e.querySelector(':scope > legend');
        if (e.classList.contains('anchor-panel')) return 'panel:' + (legend ? legend.textContent : '');
        if (e.classList.contains('anchor-check')) return 'check:' + e.textContent;
        if (e.tagName === 'LABEL') return 'label:' + e.textContent;
        if (e.tagName === 'BUTTON') return 'button:' + e.textContent;
        if (e.tagName === 'SELECT') return 'select:' + e.options[0].text;
        return e.tagName.toLowerCase() + ':';
    };
    const controls = {};
    const visit = (parent) => {
        const origin = parent.getBoundingClientRect();
        for (const e of parent.children) {
            if (e.tagName === 'LEGEND') continue;
            const r = e.getBoundingClientRect();
            controls[name(e)] = [r.x - origin.x, r.y - origin.y, r.width, r.height];
            if (e.classList.contains('anchor-panel')) visit(e);
        }
    };
    visit(client);
    const origin = client.getBoundingClientRect();
    return {title: form.querySelector('.anchor-title').textContent, shown: form.offsetWidth > 0,
            client: [origin.width, origin.height], controls};
})"""

# The main form's controls under the names FORMS gives them.
NAMES = {"TitleLabel": "label:Title", "TitleEdit": "input:", "DetailsButton": "button:Details",
         "NotesMemo": "textarea:", "PriorityLabel": "label:Priority", "PriorityList": "select:Low",
         "PinnedCheck": "check:Pinned", "ActionsPanel": "panel:Actions", "ClearButton": "button:Clear",
         "CloseButton": "button:Close", "FoldersList": "select:Inbox", "StatusPanel": "panel:",
         "StatusLabel": "label:Folder: Inbox", "OptionsButton": "button:Options"}


def main_layout(width, height):
    """Where the main form's docking and anchors put its controls in a width × height client area
    (designed at 520 × 324); a panel's children relative to the panel."""
    dx, dy = width - 520, height - 324
    return {"TitleLabel": [128, 12, 40, 17], "TitleEdit": [176, 8, 248 + dx, 22],
            "DetailsButton": [432 + dx, 8, 80, 22], "NotesMemo": [128, 40, 264 + dx, 168 + dy],
            "PriorityLabel": [400 + dx, 40, 112, 17], "PriorityList": [400 + dx, 60, 112, 120 + dy],
            "PinnedCheck": [400 + dx, 188 + dy, 112, 20], "ActionsPanel": [128, 216 + dy, 384 + dx, 76],
            "ClearButton": [208 + dx, 36, 80, 22], "CloseButton": [296 + dx, 36, 80, 22],
            "FoldersList": [8, 8, 112, 284 + dy], "StatusPanel": [0, 300 + dy, width, 24],
            "StatusLabel": [8, 0, width - 16, 24], "OptionsButton": [120 + dx, 36, 80, 22]}


# The focused control, named as NAMES names it.
FOCUSED = """(() => {
    const e = document.activeElement;
    if (e.type === 'checkbox') return 'check:' + e.parentElement.textContent;
    if (e.tagName === 'BUTTON') return 'button:' + e.textContent;
    if (e.tagName === 'SELECT') return 'select:' + e.options[0].text;
    return e.tagName.toLowerCase() + ':';
})()"""
FOCUS_NAMES = {value: key for key, value in NAMES.items()}


class NotesInTheBrowserTest(PageTestCase):
    BUILD = BUILD

    def setUp(self):
        self.browser.send("Emulation.clearDeviceMetricsOverride")
        self.browser.navigate(f"{self.server.address}/index.html")
        wait_until(self.browser, "[...document.querySelectorAll('.anchor-form select')].some((e) => e.offsetWidth > 0)"
                   " && !document.querySelector('[data-first-layout]')", what="the main form")

    def forms(self):
        return self.browser.evaluate(FORMS)

    def main_controls(self):
        main = self.forms()[0]
        return main, {name: main["controls"].get(key) for name, key in NAMES.items()}

    def focused(self):
        shown = self.browser.evaluate(FOCUSED)
        return FOCUS_NAMES.get(shown, shown)

    def caption(self):
        return self.browser.evaluate("document.title")

    def settle(self):
        """Returns once the program has handled what the page queued before: a Tab it answers."""
        self.browser.key("Tab", "Tab", 9)
        self.browser.key("Tab", "Tab", 9, shift=True)

    def test_main_form_follows_the_page_and_shows_the_details(self):
        for width, height in [(640, 480), (420, 330)]:
            with self.subTest(size=(width, height)):
                self.browser.resize_viewport(width, height)
                wait_until(self.browser, f"innerWidth === {width} && innerHeight === {height}", what="the size")

                def settled():
                    main, controls = self.main_controls()
                    return main["client"][0] == width and controls == main_layout(*main["client"])
                try:
                    wait_for(settled, timeout=20, what="the anchored layout")
                except AssertionError:
                    main, controls = self.main_controls()
                    self.assertEqual(controls, main_layout(*main["client"]))
        main = self.forms()[0]
        self.assertEqual(main["title"], "Notes")
        self.assertTrue(main["shown"])

        x, y, w, h = main["controls"]["button:Details"]
        origin = self.browser.evaluate("document.querySelector('.anchor-client').getBoundingClientRect().toJSON()")
        self.browser.click(origin["x"] + x + w / 2, origin["y"] + y + h / 2)
        wait_until(self.browser, f"({FORMS}).filter((f) => f.shown && f.title === 'Details').length === 1",
                   what="the details form")
        details = next(f for f in self.forms() if f["title"] == "Details")
        layout = details_layout(*details["client"])
        self.assertEqual(sorted(details["controls"].values()), sorted(layout.values()))

    def test_accessibility_tree_names_roles_and_states(self):
        nodes = {node["nodeId"]: node for node in self.browser.send("Accessibility.getFullAXTree")["nodes"]}

        def described(node):
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            return node["role"]["value"], node.get("name", {}).get("value", ""), properties

        def find(role, name):
            found = [node for node in nodes.values() if not node.get("ignored") and described(node)[:2] == (role, name)]
            self.assertEqual(len(found), 1, f"{role} {name!r}")
            return found[0]

        def below(node, role):
            """The entries of a role under node, in order."""
            result = []
            for child in node.get("childIds", []):
                if child in nodes:
                    if not nodes[child].get("ignored") and nodes[child]["role"]["value"] == role:
                        result.append(described(nodes[child]))
                    result.extend(below(nodes[child], role))
            return result

        # The labels name their controls; the label's '&' is not in the name.
        self.assertFalse(described(find("textbox", "Title"))[2].get("multiline"))
        listbox = find("listbox", "Priority")
        self.assertEqual([(name, bool(properties.get("selected"))) for _, name, properties in below(listbox, "option")],
                         [("Low", False), ("Normal", True), ("High", False)])
        self.assertEqual(described(find("checkbox", "Pinned"))[2].get("checked"), "false")
        group = find("group", "Actions")
        self.assertEqual([name for _, name, _ in below(group, "button")], ["Options", "Clear", "Close"])
        # The underlined letter is its own element, the label's text is whole.
        self.assertEqual(self.browser.evaluate("[...document.querySelectorAll('.anchor-client label u')]"
                                               ".map((u) => [u.textContent, u.parentElement.textContent])"),
                         [["T", "Title"], ["P", "Priority"]])

    def test_tab_goes_through_the_panel_and_round(self):
        forward = ["TitleEdit", "DetailsButton", "NotesMemo", "PriorityList", "PinnedCheck", "OptionsButton",
                   "ClearButton", "CloseButton", "FoldersList", "TitleEdit"]
        for expected in forward:
            self.browser.key("Tab", "Tab", 9)
            wait_until(self.browser, f"{FOCUSED} === {NAMES[expected]!r}", timeout=5, what=expected)
        for expected in reversed(forward[:-1]):
            self.browser.key("Tab", "Tab", 9, shift=True)
            wait_until(self.browser, f"{FOCUSED} === {NAMES[expected]!r}", timeout=5, what=expected)

    def test_mnemonics_and_labels_take_the_user_to_their_controls(self):
        self.browser.evaluate("addEventListener('keydown', (e) => { window.kept = e.defaultPrevented; })")
        for key, code, key_code, expected in [("t", "KeyT", 84, "TitleEdit"), ("p", "KeyP", 80, "PriorityList"),
                                              ("T", "KeyT", 84, "TitleEdit")]:
            with self.subTest(key=key):
                self.browser.key(key, code, key_code, alt=True)
                wait_until(self.browser, f"{FOCUSED} === {NAMES[expected]!r}", timeout=5, what=expected)
                self.assertTrue(self.browser.evaluate("window.kept"), "the browser's default was not prevented")
        # A letter no label marks leaves the focus, and the browser's default, alone.
        self.browser.key("q", "KeyQ", 81, alt=True)
        self.assertFalse(self.browser.evaluate("window.kept"))
        self.settle()
        self.assertEqual(self.focused(), "TitleEdit")
        # A click on a label takes the user to its control.
        origin = self.browser.evaluate("document.querySelector('.anchor-client').getBoundingClientRect().toJSON()")
        x, y, w, h = self.main_controls()[1]["PriorityLabel"]
        self.browser.click(origin["x"] + x + w / 2, origin["y"] + y + h / 2)
        self.assertEqual(self.focused(), "PriorityList")

    def test_the_users_changes_set_the_caption(self):
        # The form's own settings at start-up are no user's change.
        self.settle()
        self.assertEqual(self.caption(), "Notes")
        self.browser.key("t", "KeyT", 84, alt=True)
        self.browser.send("Input.insertText", text="Shopping")
        wait_until(self.browser, "document.title === 'Notes - Shopping'", timeout=5, what="the title's caption")
        self.browser.key("p", "KeyP", 80, alt=True)
        # (key, code, key code, text typed, the list's selection and the caption after it)
        steps = [("ArrowDown", "ArrowDown", 40, None, "High", "Notes - Shopping (High)"),
                 ("ArrowUp", "ArrowUp", 38, None, "Normal", "Notes - Shopping"),
                 ("ArrowUp", "ArrowUp", 38, None, "Low", "Notes - Shopping (Low)"),
                 ("End", "End", 35, None, "High", "Notes - Shopping (High)"),
                 ("Home", "Home", 36, None, "Low", "Notes - Shopping (Low)"),
                 ("n", "KeyN", 78, "n", "Normal", "Notes - Shopping"),
                 ("ArrowDown", "ArrowDown", 40, None, "High", "Notes - Shopping (High)")]
        for key, code, key_code, text, item, caption in steps:
            with self.subTest(key=key):
                self.browser.key(key, code, key_code, text=text)
                wait_until(self.browser, f"document.title === {caption!r}", timeout=5, what=caption)
                self.assertEqual(self.browser.evaluate("(() => { const s = document.querySelector('select'); "
                                                       "return s.options[s.selectedIndex].text; })()"), item)
        self.browser.key("Tab", "Tab", 9)
        self.assertEqual(self.focused(), "PinnedCheck")
        for checked, caption in [(True, "Notes - Shopping (pinned) (High)"), (False, "Notes - Shopping (High)")]:
            self.browser.key(" ", "Space", 32, text=" ")
            wait_until(self.browser, f"document.title === {caption!r}", timeout=5, what=caption)
            self.assertEqual(self.browser.evaluate("document.querySelector('input[type=checkbox]').checked"), checked)
        # A click on the check box's text toggles it too.
        origin = self.browser.evaluate("document.querySelector('.anchor-client').getBoundingClientRect().toJSON()")
        x, y, w, h = self.main_controls()[1]["PinnedCheck"]
        self.browser.click(origin["x"] + x + w / 2, origin["y"] + y + h / 2)
        wait_until(self.browser, "document.title === 'Notes - Shopping (pinned) (High)'", timeout=5,
                   what="the caption after the click")

    def click_in_panel(self, button):
        origin = self.browser.evaluate("document.querySelector('.anchor-client').getBoundingClientRect().toJSON()")
        panel = self.main_controls()[1]["ActionsPanel"]
        x, y, w, h = self.main_controls()[1][button]
        self.browser.click(origin["x"] + panel[0] + x + w / 2, origin["y"] + panel[1] + y + h / 2)

    def type_into_notes(self, text):
        for _ in range(3):
            self.browser.key("Tab", "Tab", 9)
        self.assertEqual(self.focused(), "NotesMemo")
        self.browser.send("Input.insertText", text=text)

    def test_the_panels_buttons_clear_and_close(self):
        self.type_into_notes("milk")
        for button, done in [("ClearButton", "document.querySelector('textarea').value === ''"),
                             ("CloseButton", "!!document.querySelector('.anchor-box [role=alertdialog]')")]:
            self.click_in_panel(button)
            wait_until(self.browser, done, timeout=5, what=button)
        # Typed notes: the question comes first; No closes without saving.
        self.browser.evaluate("[...document.querySelectorAll('.anchor-box button')]"
                              ".find((b) => b.textContent === 'No').click()")
        wait_until(self.browser, "!document.querySelector('.anchor-form')", timeout=5, what="the program's end")

    def test_question_before_closing_with_changed_notes(self):
        self.type_into_notes("milk")
        box = "document.querySelector('.anchor-box [role=alertdialog]')"
        self.click_in_panel("CloseButton")
        wait_until(self.browser, f"!!{box}", timeout=5, what="the question")
        self.assertEqual(self.browser.evaluate(f"[{box}.querySelector('h2').textContent, "
                                               f"{box}.querySelector('p').textContent, "
                                               f"[...{box}.querySelectorAll('button')].map((b) => b.textContent), "
                                               "document.activeElement.textContent]"),
                         ["Confirm", "Save the changes to the notes?", ["Yes", "No", "Cancel"], "Yes"])
        self.assertTrue(self.browser.evaluate("document.querySelector('.anchor-form').inert"))
        # Escape presses Cancel: the form stays, and takes input again.
        self.browser.key("Escape", "Escape", 27)
        wait_until(self.browser, f"!{box}", timeout=5, what="the question dismissed")
        self.settle()
        self.assertTrue(self.browser.evaluate("!!document.querySelector('.anchor-form.shown')"))
        self.assertFalse(self.browser.evaluate("document.querySelector('.anchor-form').inert"))
        # Enter presses the focused default, Yes: the notes are saved (written out) and the program ends.
        self.click_in_panel("CloseButton")
        wait_until(self.browser, f"!!{box}", timeout=5, what="the question again")
        self.browser.key("Enter", "Enter", 13, text="\r")
        wait_until(self.browser, "!document.querySelector('.anchor-form')", timeout=5, what="the program's end")

    def test_options_form_is_modal_and_takes_effect_on_ok(self):
        self.browser.key("t", "KeyT", 84, alt=True)
        self.browser.send("Input.insertText", text="Plan")
        self.browser.key("p", "KeyP", 80, alt=True)
        self.browser.key("ArrowDown", "ArrowDown", 40)
        wait_until(self.browser, "document.title === 'Notes - Plan (High)'", timeout=5, what="the priority in the caption")
        options = f"({FORMS}).find((f) => f.shown && f.title === 'Options')"
        main_inert = "document.querySelector('.anchor-form').inert"
        check = "document.querySelectorAll('.anchor-form')[document.querySelectorAll('.anchor-form').length - 1]" \
                ".querySelector('input[type=checkbox]')"
        for key, code, key_code, caption in [("Escape", "Escape", 27, "Notes - Plan (High)"),
                                             ("Enter", "Enter", 13, "Notes - Plan")]:
            with self.subTest(key=key):
                self.click_in_panel("OptionsButton")
                wait_until(self.browser, f"!!{options}", timeout=5, what="the options form")
                self.assertTrue(self.browser.evaluate(main_inert), "the main form takes no input")
                self.assertTrue(self.browser.evaluate(f"{check}.checked"), "the option as it is in force")
                self.browser.evaluate(f"{check}.focus()")
                self.browser.key(" ", "Space", 32, text=" ")
                wait_until(self.browser, f"!{check}.checked", timeout=5, what="the option cleared")
                self.browser.key(key, code, key_code)
                wait_until(self.browser, f"!{options}", timeout=5, what="the options form hidden")
                self.settle()
                self.assertEqual(self.caption(), caption)
                self.assertFalse(self.browser.evaluate(main_inert))
                self.assertEqual(self.focused(), "OptionsButton", "the focus back where it was")


if __name__ == "__main__":
    unittest.main()
