"""Mnemonics in headless Chromium, on a program whose label, buttons, check boxes and panel mark a
letter with '&' (tests/mnemonics) and log each press in their memo: the marked letters underlined in
the page's first layout and once the program has taken it over, and Alt and each letter acting as on
the desktop. MNEMONICS_WEB_BUILD names the folder of the page."""

import json
import os
import unittest
import urllib.request

from browser import PageTestCase, wait_until

# Each control's shown text and the letter it underlines, in the page's order.
UNDERLINED = """[...document.querySelectorAll('.anchor-client u')].map((u) => {
    const control = u.closest('label, button, legend');
    return [control.textContent, u.textContent];
})"""
EXPECTED_UNDERLINES = [["Name", "N"], ["Save", "S"], ["Fish & Chips", "C"], ["Delete", "D"],
                       ["Include hidden files", "h"], ["Delete too", "D"], ["Options", "O"]]
LOG = "document.querySelector('textarea').value.trim().split('\\n').filter(Boolean)"
# The focused control: a button or check box by its text, an edit by its place among the edits.
FOCUSED = """(() => {
    const e = document.activeElement;
    if (e.type === 'checkbox') return e.parentElement.textContent;
    if (e.tagName === 'BUTTON') return e.textContent;
    if (e.tagName === 'INPUT') return 'edit ' + [...document.querySelectorAll('.anchor-client input[type=text]')].indexOf(e);
    return e.tagName.toLowerCase();
})()"""


class MnemonicsTest(PageTestCase):
    BUILD = os.environ["MNEMONICS_WEB_BUILD"]

    def setUp(self):
        self.browser.navigate(f"{self.server.address}/index.html")
        wait_until(self.browser, "document.querySelector('textarea') && !document.querySelector('[data-first-layout]')",
                   what="the program's form")
        self.browser.evaluate("addEventListener('keydown', (e) => { window.kept = e.defaultPrevented; })")

    def test_marked_letters_are_underlined_before_and_after_the_take_over(self):
        with urllib.request.urlopen(f"{self.server.address}/index.html") as page:
            first_layout = page.read().decode()
        for text, letter in EXPECTED_UNDERLINES:
            self.assertIn(f"<u>{letter}</u>", first_layout, text)
        self.assertIn("Fish &amp; <u>C</u>hips", first_layout)
        self.assertEqual(self.browser.evaluate(UNDERLINED), EXPECTED_UNDERLINES)

    def test_alt_and_a_marked_letter_acts_as_the_control_does(self):
        # (letter, the focused control after it, the log after it)
        rows = [("s", "Save", ["save"]),
                ("h", "Include hidden files", ["save", "hidden on"]),
                ("h", "Include hidden files", ["save", "hidden on", "hidden off"]),
                ("o", "edit 2", ["save", "hidden on", "hidden off"]),
                ("c", "Fish & Chips", ["save", "hidden on", "hidden off", "fish"]),
                # The disabled Delete button leaves the letter to the check box that marks it too.
                ("d", "Delete too", ["save", "hidden on", "hidden off", "fish", "delete too on"]),
                ("n", "edit 0", ["save", "hidden on", "hidden off", "fish", "delete too on"])]
        for letter, focused, log in rows:
            with self.subTest(letter=letter):
                self.browser.key(letter, "Key" + letter.upper(), ord(letter.upper()), alt=True)
                wait_until(self.browser, f"{FOCUSED} === {focused!r}", timeout=5, what=focused)
                expected = json.dumps(json.dumps(log, separators=(",", ":")))
                wait_until(self.browser, f"JSON.stringify({LOG}) === {expected}", timeout=5, what=str(log))
                self.assertTrue(self.browser.evaluate("window.kept"), "the browser's default was not prevented")
        # A letter no control marks changes nothing and is left to the browser.
        self.browser.key("q", "KeyQ", 81, alt=True)
        self.assertFalse(self.browser.evaluate("window.kept"))
        self.assertEqual(self.browser.evaluate(FOCUSED), "edit 0")


if __name__ == "__main__":
    unittest.main()
