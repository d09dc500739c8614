"""A program built against the installed web SDK whose handler throws, in headless Chromium: the
error box shows the exception's message with OK focused, and once it is dismissed the program goes
on. SDK_ERROR_WEB_BUILD names the folder of its page."""

import os
import unittest

from browser import PageTestCase, wait_until

BOX = "document.querySelector('[role=alertdialog]')"
CLEAR = "[...document.querySelectorAll('.anchor-form button')].find((e) => e.textContent === 'Clear')"


class ThrowingHandlerTest(PageTestCase):
    BUILD = os.environ["SDK_ERROR_WEB_BUILD"]

    def test_the_box_reports_the_throw_and_the_program_goes_on(self):
        self.browser.navigate(f"{self.server.address}/index.html")
        wait_until(self.browser, f"{CLEAR} && {CLEAR}.offsetWidth > 0", what="the main form")
        # Twice: a program that went on reports its next failure as well.
        for _ in range(2):
            button = self.browser.evaluate(f"{CLEAR}.getBoundingClientRect().toJSON()")
            self.browser.click(button["x"] + button["width"] / 2, button["y"] + button["height"] / 2)
            wait_until(self.browser, BOX, what="the error box")
            self.assertEqual(self.browser.evaluate(
                f"[{BOX}.querySelector('h2').textContent, {BOX}.querySelector('p').textContent, "
                "document.activeElement.textContent]"), ["Error", "A note needs a title.", "OK"])
            self.browser.key("Enter", "Enter", 13, text="\r")
            wait_until(self.browser, f"!{BOX}", what="the box to close")
        # The form's own handlers still run: the title typed sets the caption.
        self.browser.evaluate("document.querySelector('input[type=text]').focus()")
        self.browser.send("Input.insertText", text="Milk")
        wait_until(self.browser, "document.title === 'Notes - Milk'", timeout=10, what="the caption")


if __name__ == "__main__":
    unittest.main()
