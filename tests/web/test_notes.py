"""The example program built for the browser against the installed web SDK, in headless Chromium:
its main form's title bar and anchored controls at two page sizes, and its handler showing the
second form."""

import os
import sys
import unittest

from browser import PageTestCase, wait_until

# The desktop test of the same example says where its anchors put the controls; it names its
# program in NOTES when it runs, which importing it does not need.
os.environ.setdefault("NOTES", "")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sdk"))
from test_example import details_layout, main_layout  # noqa: E402
from desktop import wait_for  # noqa: E402

BUILD = os.environ["NOTES_WEB_BUILD"]

# Each form's title and its controls (in the order the form made them) relative to its client area.
FORMS = """[...document.querySelectorAll('.anchor-form')].map((form) => {
    const client = form.querySelector('.anchor-client');
    const origin = client.getBoundingClientRect();
    return {title: form.querySelector('.anchor-title').textContent, shown: form.offsetWidth > 0,
            client: [origin.width, origin.height],
            controls: [...client.children].map((c) => {
                const r = c.getBoundingClientRect();
                return [c.tagName.toLowerCase(), r.x - origin.x, r.y - origin.y, r.width, r.height];
            })};
})"""


def boxes(form):
    return sorted(control[1:] for control in form["controls"])


class NotesInTheBrowserTest(PageTestCase):
    BUILD = BUILD

    def forms(self):
        return self.browser.evaluate(FORMS)

    def test_main_form_follows_the_page_and_shows_the_details(self):
        self.browser.navigate(f"{self.server.address}/index.html")
        wait_until(self.browser, "document.querySelectorAll('.anchor-form button').length > 0 && "
                   "document.querySelector('.anchor-form button').offsetWidth > 0", what="the main form")
        for width, height in [(640, 480), (420, 300)]:
            with self.subTest(size=(width, height)):
                self.browser.resize_viewport(width, height)
                wait_until(self.browser, f"innerWidth === {width} && innerHeight === {height}", what="the size")

                def settled():
                    main = self.forms()[0]
                    return main["client"][0] == width and \
                        boxes(main) == sorted(main_layout(*main["client"]).values())
                try:
                    wait_for(settled, timeout=20, what="the anchored layout")
                except AssertionError:
                    main = self.forms()[0]
                    self.assertEqual(boxes(main), sorted(main_layout(*main["client"]).values()))
        main = self.forms()[0]
        self.assertEqual(main["title"], "Notes")
        self.assertTrue(main["shown"])

        details_button = next(c for c in main["controls"] if c[0] == "button")
        origin = self.browser.evaluate("document.querySelector('.anchor-client').getBoundingClientRect().toJSON()")
        self.browser.click(origin["x"] + details_button[1] + details_button[3] / 2,
                           origin["y"] + details_button[2] + details_button[4] / 2)
        wait_until(self.browser, f"({FORMS}).filter((f) => f.shown && f.title === 'Details').length === 1",
                   what="the details form")
        details = next(f for f in self.forms() if f["title"] == "Details")
        self.assertEqual(boxes(details), sorted(details_layout(*details["client"]).values()))


if __name__ == "__main__":
    unittest.main()
