"""The file dialogs in headless Chromium, on a program that opens a text into its memo and saves the
memo. Opening: the page's file picker, answered through the protocol (the chooser intercepted, the
file set on its input), gives the program the file's bytes at a path of its own file system; a
picker closed without a file is a cancel. Saving: the program writes the file where the dialog
said and the page downloads it with those bytes. PICKER_WEB_BUILD names the folder of its page."""

import os
import tempfile
import unittest

from browser import PageTestCase, wait_until

# Bytes that are not ASCII and lines that end in two ways, so that only the bytes themselves match.
TEXT = "first line\r\nGrüße, 世界 ✓\nlast"


class FileDialogsTest(PageTestCase):
    BUILD = os.environ["PICKER_WEB_BUILD"]

    def setUp(self):
        self.browser.navigate(self.server.address + "/")
        wait_until(self.browser, "document.querySelectorAll('.anchor-client button').length === 2",
                   what="the program's form")

    def value(self, selector):
        return self.browser.evaluate(f"document.querySelector('.anchor-client {selector}').value")

    def click_button(self, text):
        x, y = self.browser.evaluate(f"""(() => {{
            const button = [...document.querySelectorAll('.anchor-client button')]
                .find((b) => b.textContent === '{text}');
            const r = button.getBoundingClientRect();
            return [r.x + r.width / 2, r.y + r.height / 2];
        }})()""")
        self.browser.click(x, y)

    def open_with(self, path):
        """Clicks Open and answers the page's file picker with the file."""
        self.browser.send("Page.setInterceptFileChooserDialog", enabled=True)
        self.addCleanup(self.browser.send, "Page.setInterceptFileChooserDialog", enabled=False)
        self.click_button("Open")
        opened = self.browser.wait_for_event("Page.fileChooserOpened")
        self.assertEqual(opened["params"]["mode"], "selectSingle")
        self.browser.send("DOM.setFileInputFiles", files=[path], backendNodeId=opened["params"]["backendNodeId"])

    def test_a_picked_files_bytes_are_read_at_its_path(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "picked.txt")
            with open(path, "wb") as file:
                file.write(TEXT.encode())
            self.open_with(path)
            wait_until(self.browser, "document.querySelector('.anchor-client input').value !== ''",
                       what="the path")
        self.assertEqual(self.value("input"), "/home/web_user/picked.txt")
        self.assertEqual(self.value("textarea"), TEXT.replace("\r\n", "\n"))
        self.assertEqual(self.browser.evaluate("document.querySelectorAll('input[type=file]').length"), 0)

    def test_a_picker_closed_without_a_file_is_a_cancel(self):
        # Headless Chromium closes a file chooser that nothing intercepts at once, as a user would.
        self.click_button("Open")
        wait_until(self.browser, "document.querySelector('.anchor-client input').value === 'cancelled'",
                   what="the cancel")
        self.assertEqual(self.value("textarea"), "")

    def test_a_saved_file_is_downloaded_with_the_bytes_written(self):
        with tempfile.TemporaryDirectory() as folder:
            self.browser.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder,
                              eventsEnabled=True)
            self.addCleanup(self.browser.send, "Browser.setDownloadBehavior", behavior="default")
            self.browser.evaluate(f"document.querySelector('.anchor-client textarea').value = {TEXT!r}")
            self.click_button("Save")
            began = self.browser.wait_for_event("Browser.downloadWillBegin")
            self.assertEqual(began["params"]["suggestedFilename"], "saved.txt")
            self.browser.wait_for_event("Browser.downloadProgress", lambda params: params["state"] != "inProgress")
            with open(os.path.join(folder, "saved.txt"), "rb") as file:
                saved = file.read()
        self.assertEqual(saved, TEXT.replace("\r\n", "\n").encode())
        self.assertEqual(self.value("input"), "/home/web_user/saved.txt")


if __name__ == "__main__":
    unittest.main()
