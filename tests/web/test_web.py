"""The web program in headless Chromium, driven from outside over the DevTools protocol: title,
focus, the controls' boxes at the page's sizes and scales, the keyboard, typed text, error boxes,
the accessibility tree, the end of the program when the page goes, and the title and focus of two forms."""

import base64
import os
import re
import sys
import unittest
from urllib.parse import quote

from browser import PageTestCase, wait_until

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import TITLE, expected_layout, wait_for  # noqa: E402

BUILD = os.environ["ANCHORDEMO_WEB_BUILD"]
PROGRAM = "/src/app/web/index.html"
THROWING = "/tests/web/index.html"

# The page's size, and the controls and their client element in page coordinates.
LAYOUT = """(() => {
    const box = (element) => {
        const r = element.getBoundingClientRect();
        return [r.x, r.y, r.width, r.height];
    };
    const memo = document.querySelector('textarea');
    return {page: [innerWidth, innerHeight], client: box(memo.parentElement), memo: box(memo),
            edit: box(document.querySelector('input')), button: box(document.querySelector('button'))};
})()"""


def relative_layout(observed):
    x0, y0 = observed["client"][:2]
    return {name: [observed[name][0] - x0, observed[name][1] - y0, *observed[name][2:]]
            for name in ("memo", "edit", "button")}


class WebTestCase(PageTestCase):
    BUILD = BUILD

    def open(self, path, query=""):
        self.browser.send("Emulation.clearDeviceMetricsOverride")
        self.browser.navigate(f"{self.server.address}{path}{query}")
        wait_until(self.browser, "document.title.length > 0", what="the program's caption")

    def wait_for_form(self):
        """Waits for the program's form: shown, and a first layout taken over, so that the keys the
        test presses next reach the program at once."""
        wait_until(self.browser, "document.querySelector('button') && document.querySelector('button').offsetWidth > 0"
                   f" && !{FIRST_LAYOUT}", what="the shown form")

    def layout(self):
        return self.browser.evaluate(LAYOUT)

    def assert_layout_follows_page(self):
        """The client area is the page under the title bar; the controls sit where the anchors put them."""
        def settled():
            observed = self.layout()
            x, y, width, height = observed["client"]
            return (x, width, y + height) == (0, *observed["page"]) and y > 0 and \
                relative_layout(observed) == expected_layout(width, height)
        try:
            wait_for(settled, timeout=20, what="the anchored layout")
        except AssertionError:
            observed = self.layout()
            x, y, width, height = observed["client"]
            self.assertEqual((x, width, y + height), (0, *observed["page"]))
            self.assertEqual(relative_layout(observed), expected_layout(width, height))

    def focused(self):
        return self.browser.evaluate("document.activeElement.tagName.toLowerCase()")


class PageTest(WebTestCase):
    def setUp(self):
        self.open(PROGRAM)
        self.wait_for_form()

    def test_first_showing(self):
        self.assertEqual(self.browser.evaluate("document.title"), TITLE)
        # The caption is also drawn in the title bar above the client area.
        self.assertIn(TITLE, self.browser.evaluate("document.body.innerText"))
        self.assertEqual(self.focused(), "body")
        self.assert_layout_follows_page()
        self.assertEqual(self.browser.evaluate("document.querySelector('button').textContent"), "Button1")

    def test_viewport_resizes_and_scales(self):
        for width, height, scale in [(700, 500, 1), (400, 200, 1), (1000, 300, 1), (300, 700, 1),
                                     (529, 342, 1), (240, 90, 1), (640, 480, 2), (661, 390, 1.25),
                                     (800, 457, 1.5)]:
            with self.subTest(size=(width, height), scale=scale):
                self.browser.resize_viewport(width, height, scale)
                wait_until(self.browser, f"innerWidth === {width} && innerHeight === {height}",
                           what=f"a {width}x{height} page")
                self.assertEqual(self.browser.evaluate("devicePixelRatio"), scale)
                self.assert_layout_follows_page()

    def test_a_resize_leaves_the_controls_to_the_page(self):
        """The page's own layout follows a resize as the anchors do: the program's pass after it
        finds nothing to change and sets no style."""
        styles = "[...document.querySelectorAll('textarea, input, button')].map((e) => e.style.cssText)"
        before = self.browser.evaluate(styles)
        self.browser.evaluate("window.styleChanges = 0; new MutationObserver((records) => { "
                              "window.styleChanges += records.length; }).observe(document.body, "
                              "{attributes: true, attributeFilter: ['style'], subtree: true})")
        for width, height in [(700, 500), (400, 200), (661, 390)]:
            self.browser.resize_viewport(width, height)
            wait_until(self.browser, f"innerWidth === {width} && innerHeight === {height}",
                       what=f"a {width}x{height} page")
        # A Tab queued behind the resizes moves the focus once the program has handled them all.
        self.browser.key("Tab", "Tab", 9)
        wait_until(self.browser, "document.activeElement.tagName === 'TEXTAREA'", what="the Tab after the resizes")
        self.assertEqual(self.browser.evaluate("window.styleChanges"), 0)
        self.assertEqual(self.browser.evaluate(styles), before)
        self.assert_layout_follows_page()

    def test_tab_order_stays_in_the_page(self):
        forward = ["textarea", "button", "input", "textarea", "button", "input", "textarea"]
        for expected in forward:
            self.browser.key("Tab", "Tab", 9)
            self.assertEqual(self.focused(), expected)
        backward = ["input", "button", "textarea", "input"]
        for expected in backward:
            self.browser.key("Tab", "Tab", 9, shift=True)
            self.assertEqual(self.focused(), expected)

    def test_shift_tab_from_nowhere_goes_to_the_last_control(self):
        self.browser.key("Tab", "Tab", 9, shift=True)
        self.assertEqual(self.focused(), "input")

    def test_typed_text_arrives_in_the_boxes(self):
        self.browser.key("Tab", "Tab", 9)
        self.browser.key("a", "KeyA", 65, text="a")
        self.browser.send("Input.insertText", text="bc 漢字かなカナ")
        self.browser.key("Enter", "Enter", 13, text="\r")
        self.browser.send("Input.insertText", text="二行目")
        # Tab leaves the memo without a tab character.
        self.browser.key("Tab", "Tab", 9)
        self.browser.key("Tab", "Tab", 9)
        self.assertEqual(self.focused(), "input")
        self.browser.send("Input.insertText", text="フォーム 123")
        self.assertEqual(self.browser.evaluate("document.querySelector('textarea').value"), "abc 漢字かなカナ\n二行目")
        self.assertEqual(self.browser.evaluate("document.querySelector('input').value"), "フォーム 123")

    def test_accessibility_tree(self):
        nodes = self.browser.send("Accessibility.getFullAXTree")["nodes"]
        controls = [(node["role"]["value"], node.get("name", {}).get("value", ""))
                    for node in nodes if not node.get("ignored") and
                    node.get("role", {}).get("value") in ("textbox", "button")]
        self.assertEqual(sorted(controls), [("button", "Button1"), ("textbox", ""), ("textbox", "")])
        multiline = [node for node in nodes if node.get("role", {}).get("value") == "textbox" and
                     any(p["name"] == "multiline" and p["value"]["value"] for p in node.get("properties", []))]
        self.assertEqual(len(multiline), 1)

    def test_closing_the_page_ends_the_program(self):
        self.browser.evaluate("window.dispatchEvent(new PageTransitionEvent('pagehide'))")
        # The program ended: its form, and with it every element it made, is gone.
        wait_until(self.browser, "!document.querySelector('textarea, input, button')", what="the end of the program")


class ErrorBoxTest(WebTestCase):
    BOX = "document.querySelector('[role=alertdialog]')"

    def box(self):
        return self.browser.evaluate(f"""(() => {{
            const box = {self.BOX};
            if (!box) return null;
            return {{title: document.getElementById(box.getAttribute('aria-labelledby')).textContent,
                    text: document.getElementById(box.getAttribute('aria-describedby')).textContent,
                    modal: box.getAttribute('aria-modal'), focused: document.activeElement.textContent}};
        }})()""")

    def icon(self):
        """The box's sign: its size on the page, and why the accessibility tree leaves it out."""
        found = self.browser.send("Runtime.evaluate", expression=f"{self.BOX}.querySelector('svg')")["result"]
        self.assertIn("objectId", found, "the box shows no sign")
        size = self.browser.evaluate(f"(() => {{ const r = {self.BOX}.querySelector('svg').getBoundingClientRect(); "
                                     "return [r.width, r.height]; })()")
        node = self.browser.send("Accessibility.getPartialAXTree", objectId=found["objectId"],
                                 fetchRelatives=False)["nodes"][0]
        return size, node.get("ignored", False), [reason["name"] for reason in node.get("ignoredReasons", [])]

    def dialog_node(self):
        found = self.browser.send("Runtime.evaluate", expression=self.BOX)["result"]
        node = self.browser.send("Accessibility.getPartialAXTree", objectId=found["objectId"],
                                 fetchRelatives=False)["nodes"][0]
        return node["role"]["value"], node["name"]["value"], node.get("description", {}).get("value")

    def click_button(self):
        x, y, w, h = self.layout()["button"]
        self.browser.click(x + w / 2, y + h / 2)
        wait_until(self.browser, self.BOX, what="the error box")

    def test_failing_handlers_show_the_box_and_the_program_goes_on(self):
        for failure, title, text in [
                ("click", "Error", "Button handler failed."),
                ("foreign", "Application Error",
                 "Exception std::runtime_error in module anchordemo_throwing.wasm at ")]:
            with self.subTest(failure=failure):
                self.open(THROWING, "?" + failure)
                self.wait_for_form()
                self.click_button()
                box = self.box()
                self.assertEqual(box["title"], title)
                self.assertTrue(box["text"].startswith(text), box["text"])
                if failure == "foreign":
                    self.assertIn("not an Exception", box["text"])
                self.assertEqual(box["modal"], "true")
                self.assertEqual(box["focused"], "OK")
                # The error sign is for the eye only: the box is still an alert dialog named by its title.
                (width, height), ignored, reasons = self.icon()
                self.assertGreater(min(width, height), 0)
                self.assertTrue(ignored)
                self.assertIn("ariaHiddenElement", reasons)
                self.assertEqual(self.dialog_node(), ("alertdialog", title, " ".join(box["text"].split())))
                # Tab stays in the box; the form below gets nothing.
                self.browser.key("Tab", "Tab", 9)
                self.assertEqual(self.box()["focused"], "OK")

                # The page's own layout keeps the anchored distances while the program waits under the
                # box, so the form below follows a resize at once; the program's pass after OK finds
                # the controls where it would put them. The page's own resize listener, added at
                # start-up, runs before this one and so has queued the event for the program when
                # the flag is up.
                before = relative_layout(self.layout())
                self.browser.evaluate("addEventListener('resize', () => { window.resized = true; }, {once: true})")
                self.browser.resize_viewport(600, 400)
                wait_until(self.browser, "window.resized === true", what="the resize event")
                self.assertNotEqual(expected_layout(*self.layout()["client"][2:]), before)
                self.assert_layout_follows_page()
                self.assertIsNotNone(self.box())
                self.browser.key("Enter", "Enter", 13, text="\r")
                wait_until(self.browser, f"!{self.BOX}", what="the box to close")
                self.assert_layout_follows_page()

                # The program still works: the next failure is reported again, Tab moves the focus on
                # from the clicked button.
                self.click_button()
                ok = self.browser.evaluate(f"{self.BOX}.querySelector('button').getBoundingClientRect().toJSON()")
                self.browser.click(ok["x"] + ok["width"] / 2, ok["y"] + ok["height"] / 2)
                wait_until(self.browser, f"!{self.BOX}", what="the box to close")
                self.browser.key("Tab", "Tab", 9)
                self.assertEqual(self.focused(), "input")

    def test_the_users_edits_run_the_change_handlers(self):
        start = {"textarea": "Anfang\nzweite Zeile", "input": "Start 漢字"}
        self.open(THROWING, "?change&" + "&".join(quote(start[tag]) for tag in ("textarea", "input")))
        self.wait_for_form()
        # The form sets these texts itself after binding its change handlers: neither may run. A Tab
        # queued behind anything the start-up posted moves the focus only once that was handled, and
        # no box may be up then.
        self.browser.key("Tab", "Tab", 9)
        wait_until(self.browser, f"document.activeElement.tagName === 'TEXTAREA' || {self.BOX}",
                   what="the Tab after start-up")
        self.assertIsNone(self.box())
        self.assertEqual(self.focused(), "textarea")
        for tag, text in start.items():
            self.assertEqual(self.browser.evaluate(f"document.querySelector('{tag}').value"), text)
        for name, tag, text in [("memo", "textarea", "Memo handler failed."),
                                ("edit", "input", "Edit handler failed.")]:
            with self.subTest(control=name):
                x, y, w, h = self.layout()[name]
                self.browser.click(x + w / 2, y + h / 2)
                self.assertEqual(self.focused(), tag)
                self.browser.send("Input.insertText", text="ü")
                wait_until(self.browser, self.BOX, what="the error box")
                self.assertEqual((self.box()["title"], self.box()["text"]), ("Error", text))
                self.browser.key("Enter", "Enter", 13, text="\r")
                wait_until(self.browser, f"!{self.BOX}", what="the box to close")
                # The edit that failed its handler is kept.
                value = self.browser.evaluate(f"document.querySelector('{tag}').value")
                self.assertIn("ü", value)
                self.assertEqual(value.replace("ü", "", 1), start[tag])

    def test_failing_start_reports_and_ends(self):
        self.open(THROWING, "?create")
        wait_until(self.browser, self.BOX, what="the error box")
        self.assertEqual(self.box()["text"], "Form creation failed.")
        self.browser.key("Enter", "Enter", 13, text="\r")
        wait_until(self.browser, f"!{self.BOX}", what="the box to close")
        self.assertFalse(self.browser.evaluate("Boolean(document.querySelector('textarea, input, button'))"))


# What the page shows of each control and what the accessibility tree makes of it.
ELEMENTS = """[...document.querySelectorAll('.anchor-client > *')].map((e) => ({
    tag: e.tagName, type: e.type, wrap: e.wrap || '', spellcheck: e.spellcheck, tabIndex: e.tabIndex,
    text: e.tagName === 'BUTTON' ? e.textContent : e.value,
    style: Object.fromEntries(['left', 'right', 'width', 'top', 'bottom', 'height'].map((p) => [p, e.style[p]]))}))"""
FIRST_LAYOUT = "document.querySelector('[data-first-layout]')"


class HeldPageTestCase(WebTestCase):
    """A page opened with its program's module held back, so that its first layout is all there is."""

    def open_held(self, path, query="", size=None):
        """Opens the page with its module held back until release()."""
        if size:
            self.browser.resize_viewport(*size)
        else:
            self.browser.send("Emulation.clearDeviceMetricsOverride")
        self.browser.send("Fetch.enable", patterns=[{"urlPattern": "*.wasm", "requestStage": "Request"}])
        self.addCleanup(self.browser.send, "Fetch.disable")
        self.browser.events.clear()
        self.browser.send("Page.navigate", url=f"{self.server.address}{path}{query}")
        self.browser.wait_for_event("Fetch.requestPaused")
        # The page's script has run (it is deferred to the end of parsing); the program has not started.
        wait_until(self.browser, "performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd > 0",
                   what="the parsed page")
        self.assertTrue(self.browser.evaluate(f"Boolean({FIRST_LAYOUT})"))

    def release(self):
        for event in self.browser.events:
            if event.get("method") == "Fetch.requestPaused":
                self.browser.send("Fetch.continueRequest", requestId=event["params"]["requestId"])
        self.browser.send("Fetch.disable")
        wait_until(self.browser, f"!{FIRST_LAYOUT}", what="the program's take-over")


class FirstLayoutTest(HeldPageTestCase):
    """The page shows the form from its HTML while the module is held back, and the program takes
    those elements over: the same boxes, elements and accessibility tree, and nothing the user did
    meanwhile is lost."""

    def accessibility(self):
        nodes = self.browser.send("Accessibility.getFullAXTree")["nodes"]
        return sorted((node["role"]["value"], node.get("name", {}).get("value", ""),
                       any(p["name"] == "multiline" and p["value"]["value"] for p in node.get("properties", [])))
                      for node in nodes if not node.get("ignored") and
                      node.get("role", {}).get("value") in ("textbox", "button", "StaticText"))

    def snapshot(self):
        return {"title": self.browser.evaluate("document.title"), "layout": self.layout(),
                "elements": self.browser.evaluate(ELEMENTS), "accessibility": self.accessibility(),
                "focused": self.focused()}

    def test_the_program_takes_the_first_layout_over_unchanged(self):
        for size in [None, (700, 500, 1.5), (529, 342, 1)]:
            with self.subTest(size=size):
                self.open_held(PROGRAM, size=size)
                before = self.snapshot()
                self.assertEqual(before["title"], TITLE)
                self.assertEqual(before["focused"], "body")
                self.assertEqual([e["tag"] for e in before["elements"]], ["TEXTAREA", "BUTTON", "INPUT"])
                self.assertEqual(before["accessibility"],
                                 [("StaticText", "Button1", False), ("button", "Button1", False),
                                  ("textbox", "", False), ("textbox", "", True)])
                self.assert_layout_follows_page()
                self.browser.evaluate("window.firstElements = [...document.querySelectorAll('.anchor-client > *')]")

                self.release()
                self.assertEqual(self.snapshot(), before)
                # The same elements, not a second form over them.
                self.assertTrue(self.browser.evaluate(
                    "document.querySelectorAll('.anchor-form').length === 1 && [...document.querySelectorAll("
                    "'.anchor-client > *')].every((e, i) => e === window.firstElements[i])"))
                self.browser.key("Tab", "Tab", 9)
                self.assertEqual(self.focused(), "textarea")

    def click_control(self, name):
        x, y, w, h = self.layout()[name]
        self.browser.click(x + w / 2, y + h / 2)

    def test_what_the_user_does_before_the_take_over_reaches_the_program(self):
        box = "document.querySelector('[role=alertdialog] p')"
        # (page, control clicked, text typed, Tab pressed, the error box the program answers with)
        cases = [
            (PROGRAM, "", "memo", "vorher 漢字", True, None),
            (THROWING, "?change", "memo", "früh", False, "Memo handler failed."),
            (THROWING, "?change", "edit", "früh 漢字", False, "Edit handler failed."),
            (THROWING, "?click", "button", "", False, "Button handler failed."),
        ]
        tags = {"memo": "textarea", "edit": "input", "button": "button"}
        for path, query, control, text, tab, answer in cases:
            with self.subTest(query=query, control=control):
                self.open_held(path, query)
                self.click_control(control)
                self.assertEqual(self.focused(), tags[control])
                if text:
                    self.browser.send("Input.insertText", text=text)
                if tab:
                    self.browser.key("Tab", "Tab", 9)
                self.release()
                # The box's OK has the focus, or the Tab moved it from the memo on to the button.
                focused = "document.activeElement.textContent"
                wait_until(self.browser, f"{focused} === '{'OK' if answer else 'Button1'}'",
                           what="the program's answer")
                if answer:
                    self.assertEqual(self.browser.evaluate(f"{box}.textContent"), answer)
                if text:
                    self.assertEqual(self.browser.evaluate(f"document.querySelector('{tags[control]}').value"), text)


# Every element of every control as the page made it, in document order: what it is, what it shows
# and holds, its place, and which element a label names (by its place in this list).
CONTROL_ELEMENTS = """(() => {
    const all = [...document.querySelectorAll('.anchor-client *')];
    return all.map((e) => ({
        tag: e.tagName, className: e.className, type: e.type || '', tabIndex: e.tabIndex,
        spellcheck: e.spellcheck, wrap: e.wrap || '',
        text: e.tagName === 'TEXTAREA' ? null
            : [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join('|'),
        value: 'value' in e && e.tagName !== 'BUTTON' && e.tagName !== 'OPTION' ? e.value : null,
        checked: e.type === 'checkbox' ? e.checked : null,
        selected: e.tagName === 'SELECT' ? [e.size, e.selectedIndex] : null,
        named: e.tagName === 'LABEL' && e.htmlFor ? all.indexOf(document.getElementById(e.htmlFor)) : null,
        style: e.style.cssText}));
})()"""
NOTES = "/tests/web/notes/index.html"


class NotesFirstLayoutTest(HeldPageTestCase):
    """The example's page holds every kind of control in its first layout: the program takes each
    over as the elements it would make itself, and a toggle or a selection made before is its user's."""

    def open_without_first_layout(self):
        """Opens the example's page with its body emptied on the way, so the program makes its own."""
        self.browser.send("Emulation.clearDeviceMetricsOverride")
        self.browser.send("Fetch.enable", patterns=[{"urlPattern": f"*{NOTES}", "requestStage": "Request"}])
        self.addCleanup(self.browser.send, "Fetch.disable")
        self.browser.events.clear()
        self.browser.send_only("Page.navigate", url=f"{self.server.address}{NOTES}")
        self.browser.wait_for_event("Fetch.requestPaused")
        request = next(event["params"]["requestId"] for event in self.browser.events
                       if event.get("method") == "Fetch.requestPaused")
        with open(os.path.join(BUILD, NOTES.lstrip("/")), encoding="utf-8") as file:
            html = file.read()
        self.assertIn("data-first-layout", html)
        html = re.sub(r"<body>.*</body>", "<body></body>", html, flags=re.S)
        self.browser.send("Fetch.fulfillRequest", requestId=request, responseCode=200,
                          responseHeaders=[{"name": "Content-Type", "value": "text/html; charset=utf-8"}],
                          body=base64.b64encode(html.encode()).decode())
        self.browser.send("Fetch.disable")
        self.browser.wait_for_event("Page.loadEventFired")
        wait_until(self.browser, "document.querySelector('.anchor-form select')", what="the program's own form")

    def notes_snapshot(self):
        return {"title": self.browser.evaluate("document.title"), "elements": self.browser.evaluate(CONTROL_ELEMENTS),
                "accessibility": self.accessibility(),
                "focused": self.focused()}

    def accessibility(self):
        nodes = self.browser.send("Accessibility.getFullAXTree")["nodes"]
        return [(node["role"]["value"], node.get("name", {}).get("value", ""),
                 sorted((p["name"], str(p["value"].get("value"))) for p in node.get("properties", [])
                        if p["name"] in ("checked", "selected", "multiline", "focusable")))
                for node in nodes if not node.get("ignored") and node.get("role", {}).get("value") in
                ("textbox", "button", "checkbox", "listbox", "option", "group", "LabelText", "StaticText")]

    def test_the_first_layout_is_the_page_the_program_makes(self):
        self.open_without_first_layout()
        made = self.notes_snapshot()
        self.assertEqual([e["tag"] for e in made["elements"] if e["tag"] in ("FIELDSET", "SELECT", "LEGEND", "U")],
                         ["U", "U", "SELECT", "FIELDSET", "LEGEND", "SELECT"])
        self.open_held(NOTES)
        self.assertEqual(self.notes_snapshot(), made)
        self.browser.evaluate("window.firstElements = [...document.querySelectorAll('.anchor-client *')]")
        self.release()
        self.assertEqual(self.notes_snapshot(), made)
        # The same elements, not a second form over them (a list's items and a label's underline are
        # made anew).
        self.assertEqual(self.browser.evaluate(
            "[...document.querySelectorAll('.anchor-client *')].filter((e) => !['OPTION', 'U'].includes(e.tagName))"
            ".every((e) => window.firstElements.includes(e))"), True)

    def test_a_toggle_and_a_selection_before_the_take_over_are_the_users(self):
        self.open_held(NOTES)
        self.browser.evaluate("document.querySelector('input[type=text]').focus()")
        self.browser.send("Input.insertText", text="Früh")
        check = self.browser.evaluate("document.querySelector('.anchor-check').getBoundingClientRect().toJSON()")
        self.browser.click(check["x"] + check["width"] / 2, check["y"] + check["height"] / 2)
        self.assertTrue(self.browser.evaluate("document.querySelector('input[type=checkbox]').checked"))
        self.browser.evaluate("document.querySelector('select').focus()")
        self.browser.key("ArrowDown", "ArrowDown", 40)
        self.release()
        # The program's own settings left each as the user made it, and its handlers ran for them.
        wait_until(self.browser, "document.title === 'Notes - Früh (pinned) (High)'", timeout=10,
                   what="the caption after the user's changes")
        self.assertEqual(self.browser.evaluate("[document.querySelector('input[type=text]').value, document.querySelector("
                                               "'input[type=checkbox]').checked, document.querySelector('select')"
                                               ".selectedIndex]"), ["Früh", True, 2])


class TwoFormsTest(WebTestCase):
    """The main form's button shows a second form over it and the second form's button closes it
    (hides or frees it): the page's title is the active form's caption, the form the user comes back
    to gives the focus back to its own control, and typed text lands there."""

    def control(self, form, tag):
        return f"document.querySelectorAll('.anchor-form')[{form}].querySelector('{tag}')"

    def wait_focus(self, form, tag):
        wait_until(self.browser, f"document.activeElement === {self.control(form, tag)}",
                   what=f"the focus on the {tag} of form {form}")

    def tab(self, shift=False):
        self.browser.key("Tab", "Tab", 9, shift=shift)

    def press_enter(self):
        self.browser.key("Enter", "Enter", 13, text="\r")

    def value(self, form, tag):
        return self.browser.evaluate(f"{self.control(form, tag)}.value")

    def wait_title(self, title):
        wait_until(self.browser, f"document.title === {title!r}", timeout=5, what=f"the title {title!r}")

    def test_each_form_gets_its_focused_control_back(self):
        main, second = 0, 1
        self.open(THROWING, "?second&" + quote("Second form"))
        self.wait_for_form()
        self.assertEqual(self.browser.evaluate("document.title"), TITLE)
        self.tab()
        self.tab()
        self.wait_focus(main, "button")
        self.press_enter()
        wait_until(self.browser, f"{self.control(second, 'button')}.offsetWidth > 0", what="the second form")
        self.wait_title("Second form")
        self.assertEqual(self.focused(), "body", "the main form's button keeps no focus under the second form")
        self.tab()
        self.wait_focus(second, "textarea")
        self.browser.send("Input.insertText", text="b")
        self.tab()
        self.wait_focus(second, "button")

        self.press_enter()
        wait_until(self.browser, f"{self.control(second, 'button')}.offsetWidth === 0", what="the second form to close")
        self.wait_focus(main, "button")
        self.wait_title(TITLE)
        self.tab()
        self.wait_focus(main, "input")
        self.browser.send("Input.insertText", text="a")
        self.assertEqual(self.value(main, "input"), "a")

        self.tab(shift=True)
        self.wait_focus(main, "button")
        self.press_enter()
        self.wait_focus(second, "button")
        self.wait_title("Second form")
        self.tab()
        self.wait_focus(second, "input")
        self.browser.send("Input.insertText", text="c")
        self.assertEqual([self.value(second, "textarea"), self.value(second, "input"), self.value(main, "textarea")],
                         ["b", "c", ""])

    def test_a_freed_form_hands_the_page_back(self):
        main, second = 0, 1
        self.open(THROWING, "?second&" + quote("Second form") + "&free")
        self.wait_for_form()
        self.tab()
        self.tab()
        self.wait_focus(main, "button")
        self.press_enter()
        self.wait_title("Second form")
        self.tab()
        self.tab()
        self.wait_focus(second, "button")
        self.press_enter()
        wait_until(self.browser, "document.querySelectorAll('.anchor-form').length === 1", what="the freed form to go")
        # The main form is the active one again: its caption, its control focused, its Tab order.
        self.wait_title(TITLE)
        self.wait_focus(main, "button")
        self.tab()
        self.wait_focus(main, "input")


if __name__ == "__main__":
    unittest.main()
