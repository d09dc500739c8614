"""The form designer's program under its page, in headless Chromium, called as the page calls it:
each call answers at once while the program waits for events, with the form shown again from the
design and its boxes in place before the call returns, at the size the page's host element has;
texts cross both ways unchanged; keys outside the form stay the page's. DESIGNER_WEB_BUILD names
the folder of the designer's page; ANCHORDEMO_SOURCE the source tree (for Unit1.form)."""

import json
import os
import unittest

from browser import PageTestCase, wait_until

UNIT1 = os.path.join(os.environ["ANCHORDEMO_SOURCE"], "src", "app", "Unit1.form")

SHOWN = "Boolean(document.querySelector('.anchor-host .anchor-form.shown'))"
# The controls' boxes relative to the form's client area, in the order of the design.
BOXES = """[...document.querySelectorAll('.anchor-host .anchor-client > *')].map((e) => {
    const r = e.getBoundingClientRect(), c = e.parentElement.getBoundingClientRect();
    return [e.tagName, r.x - c.x, r.y - c.y, r.width, r.height];
})"""
CLIENT = """(() => { const r = document.querySelector('.anchor-host .anchor-client').getBoundingClientRect();
    return [r.width, r.height]; })()"""

# Unit1's controls at its design size, 529 x 312.
UNIT1_BOXES = [["TEXTAREA", 8, 40, 513, 265], ["BUTTON", 440, 8, 80, 22], ["INPUT", 256, 8, 185, 22]]


def call(name, types, args):
    """A JavaScript expression: the page's call of the program, as designer.js makes it."""
    return f"Module.ccall({json.dumps(name)}, 'string', {json.dumps(types)}, {json.dumps(args)})"


class DesignerProgramTest(PageTestCase):
    BUILD = os.environ["DESIGNER_WEB_BUILD"]

    def setUp(self):
        self.browser.navigate(f"{self.server.address}/index.html")
        wait_until(self.browser, SHOWN, what="the form in the host")
        with open(UNIT1, encoding="utf-8") as file:
            self.unit1 = file.read()

    def size_host(self, width, height):
        """Gives the host the size that leaves the form a client area of width x height, and waits
        until the program has placed the form at it."""
        self.browser.evaluate(f"""(() => {{
            const host = document.querySelector('.anchor-host');
            const title = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--anchor-title-height'));
            host.style.width = '{width}px';
            host.style.height = ({height} + title) + 'px';
        }})()""")
        wait_until(self.browser, f"JSON.stringify({CLIENT}) === '[{width},{height}]'", what=f"{width} x {height}")

    def test_calls_answer_at_once_with_the_design_shown_and_placed_before_they_return(self):
        self.size_host(529, 312)
        # One task of the page: nothing of the browser's own runs between the call and the reading.
        opened, boxes, title = self.browser.evaluate(f"""(() => {{
            const answer = {call('designer_open', ['string'], [self.unit1])};
            return [answer, {BOXES}, document.querySelector('.anchor-host .anchor-title').textContent];
        }})()""")
        self.assertEqual(json.loads(opened), {"problems": []})
        self.assertEqual(boxes, UNIT1_BOXES)
        self.assertEqual(title, "FMX フォームのサイズ変更にコンポーネント位置を追従")
        self.assertNotEqual(self.browser.evaluate("document.title"), title, "the page keeps its own title")

    def test_a_change_made_while_the_host_has_another_size_places_the_form_at_that_size(self):
        self.size_host(529, 312)
        self.browser.evaluate(call("designer_open", ["string"], [self.unit1]))
        self.size_host(629, 362)
        # Button1 anchored to the top and right edges; the memo keeps left and top.
        edited, boxes = self.browser.evaluate(f"""(() => {{
            const answer = {call('designer_set_anchors', ['string', 'number'], ['Button1', 2 | 4])};
            return [answer, {BOXES}];
        }})()""")
        self.assertEqual(json.loads(edited), {"error": ""})
        self.assertEqual(boxes, [UNIT1_BOXES[0], ["BUTTON", 540, 8, 80, 22], UNIT1_BOXES[2]])
        # The design keeps its own size: back at it, every control is where the description puts it.
        self.size_host(529, 312)
        self.assertEqual(self.browser.evaluate(BOXES), UNIT1_BOXES)

    def test_texts_cross_unchanged_both_ways(self):
        texts = ['quote " backslash \\ slash /', "line\nnext\ttab", "é € 😀 フォーム", "\u0001\u001f\u007f"]
        for text in texts:
            with self.subTest(text=text):
                answer, properties, title = self.browser.evaluate(f"""(() => {{
                    const answer = {call('designer_set_property', ['string', 'string', 'string'],
                                         ['Form1', 'Caption', text])};
                    return [answer, {call('designer_properties', ['string'], ['Form1'])},
                            document.querySelector('.anchor-host .anchor-title').textContent];
                }})()""")
                self.assertEqual(json.loads(answer), {"error": ""})
                caption = next(p for p in json.loads(properties) if p["name"] == "Caption")
                self.assertEqual(caption["value"], text)
                self.assertEqual(title, text)

    def test_tab_is_the_forms_only_from_within_the_form(self):
        # The page may keep the form from the keyboard while it is designed; this is about a form that
        # has it.
        self.browser.evaluate("""(() => {
            document.querySelector('.anchor-host').inert = false;
            const outside = document.createElement('input');
            outside.id = 'outside';
            document.body.append(outside);
            window.addEventListener('keydown', (event) => { window.tabTaken = event.defaultPrevented; });
        })()""")
        self.browser.evaluate(call("designer_open", ["string"], [self.unit1]))
        cases = [("#outside", False), (".anchor-host input", True)]
        for selector, taken in cases:
            with self.subTest(focus=selector):
                self.browser.evaluate(f"document.querySelector({json.dumps(selector)}).focus()")
                self.browser.key("Tab", "Tab", 9)
                self.assertIs(self.browser.evaluate("window.tabTaken"), taken)


if __name__ == "__main__":
    unittest.main()
