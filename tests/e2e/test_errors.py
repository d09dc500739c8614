"""The error reports on the real toolkit, with a form that fails on purpose: in FormCreate (box,
no main window, exit code 0 after OK) and in a click handler (box, window still usable), also with
objects that are no Exception, raised in the program and inside the shared C++ runtime (the generic
report, naming the module and the address where each was raised)."""

import os
import re
import subprocess
import unittest

from desktop import TITLE, Desktop, control_named, wait_for

PROGRAM = os.environ["ANCHORDEMO_THROWING"]
APPLICATION = os.path.basename(PROGRAM)


def function_range(pid, program, name):
    """Where the running program's function `name` lies: its symbol's offset and size (nm) from the
    address at which the program's file is mapped."""
    path = os.path.realpath(program)
    with open(f"/proc/{pid}/maps") as maps:
        base = next(int(fields[0].split("-")[0], 16) for fields in map(str.split, maps)
                    if len(fields) >= 6 and fields[5] == path and int(fields[2], 16) == 0)
    symbols = subprocess.run(["nm", "-C", "-S", "--defined-only", path], check=True,
                             capture_output=True, text=True).stdout
    for value, size, symbol in re.findall(r"^([0-9a-f]+) ([0-9a-f]+) \w (.*)$", symbols, re.MULTILINE):
        if symbol.endswith(name):
            start = base + int(value, 16)
            return start, start + int(size, 16)
    raise AssertionError(f"{name} is not among the symbols of {path}")


def mapped_code(pid, file_name):
    """The lowest and highest address of the executable mappings of the file named `file_name` (the
    name the loader opened, which may be a link to the mapped file) in the running program."""
    def is_named(path):
        return os.path.realpath(os.path.join(os.path.dirname(path), file_name)) == os.path.realpath(path)

    ranges = []
    with open(f"/proc/{pid}/maps") as maps:
        for fields in map(str.split, maps):
            if len(fields) >= 6 and "x" in fields[1] and fields[5].startswith("/") and is_named(fields[5]):
                low, high = fields[0].split("-")
                ranges.append((int(low, 16), int(high, 16)))
    if not ranges:
        raise AssertionError(f"{file_name} has no code mapped in process {pid}")
    return min(low for low, _ in ranges), max(high for _, high in ranges)


class ErrorReportTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    def box_text(self, box_title):
        """The box's message as the accessibility bus reads it, with the box's OK button."""
        def box_controls():
            controls = self.desktop.controls(APPLICATION, minimum=1)
            labels = [c["name"] for c in controls if c["role"] == "label" and c["name"]]
            buttons = [c["name"] for c in controls if c["role"] == "push button"]
            return (labels, buttons) if labels and "OK" in buttons else None
        self.desktop.find_window(box_title)
        return wait_for(box_controls, what="the box's text and OK button")

    def dismiss(self, box_title):
        box = self.desktop.find_window(box_title)
        self.desktop.activate(box)
        self.desktop.key("Return")
        wait_for(lambda: not self.desktop.window_exists(box_title), what="the box to close")

    def test_failure_in_form_create_is_reported_before_any_window(self):
        program = self.desktop.start(PROGRAM, "create")
        labels, buttons = self.box_text("Error")
        self.assertIn("Form creation failed.", labels)
        self.assertEqual(buttons, ["OK"])
        self.assertFalse(self.desktop.window_exists(TITLE))
        self.dismiss("Error")
        self.assertEqual(program.wait(timeout=60), 0)

    def press_button(self):
        x, y, width, height = control_named(self.desktop.controls(APPLICATION), "button")["extents"]
        self.desktop.click(x + width // 2, y + height // 2)

    def test_failure_in_a_click_handler_leaves_the_window_usable(self):
        program = self.desktop.start(PROGRAM, "click")
        window = self.desktop.find_window(TITLE)
        self.desktop.activate(window)
        for attempt in range(2):
            with self.subTest(press=attempt + 1):
                self.press_button()
                labels, _ = self.box_text("Error")
                self.assertIn("Button handler failed.", labels)
                self.dismiss("Error")
        # The pressed button keeps the focus; Tab moves on to Edit1, which takes typing.
        self.desktop.activate(window)
        self.desktop.key("Tab")
        wait_for(lambda: control_named(self.desktop.controls(APPLICATION), "edit")["focused"],
                 what="the edit to take the focus")
        self.desktop.type_text("still here")
        wait_for(lambda: control_named(self.desktop.controls(APPLICATION), "edit")["text"] == "still here",
                 what="typing after the report")
        self.desktop.close_window(window)
        self.assertEqual(program.wait(timeout=60), 0)

    def generic_report_of_a_press(self, failure, check_report):
        """Starts the program with `failure` planted in the button's handler, presses the button and
        gives the generic report's lines to `check_report`; after the report the program goes on and
        ends with 0 when closed."""
        program = self.desktop.start(PROGRAM, failure)
        window = self.desktop.find_window(TITLE)
        self.desktop.activate(window)
        self.press_button()
        labels, _ = self.box_text("Application Error")
        check_report(program, labels)
        self.dismiss("Application Error")
        self.assertIsNone(program.poll())
        self.desktop.close_window(window)
        self.assertEqual(program.wait(timeout=60), 0)

    def test_foreign_object_gets_the_generic_report(self):
        self.generic_report_of_a_press("foreign", self.check_report_of_the_programs_throw)

    def check_report_of_the_programs_throw(self, program, labels):
        sentence = f"Exception std::runtime_error in module {APPLICATION} at "
        self.assertTrue(any(label.startswith(sentence) for label in labels), labels)
        # The address is where the object was raised, inside the function that threw it.
        address = int(re.search(r" at ([0-9A-F]+)\.", "\n".join(labels)).group(1), 16)
        start, end = function_range(program.pid, PROGRAM, "ThrowForeignObject()")
        self.assertTrue(start <= address < end, f"{address:#x} outside ThrowForeignObject at {start:#x}-{end:#x}")
        # A standard exception's own text follows the sentence.
        self.assertIn("not an Exception", "\n".join(labels))

    def test_a_throw_inside_the_cpp_runtime_names_its_library(self):
        self.generic_report_of_a_press("at", self.check_report_of_the_runtimes_throw)

    def check_report_of_the_runtimes_throw(self, program, labels):
        text = "\n".join(labels)
        found = re.search(r"Exception std::out_of_range in module (\S+) at ([0-9A-F]+)\.", text)
        self.assertIsNotNone(found, labels)
        module, address = found.group(1), int(found.group(2), 16)
        self.assertTrue(module.startswith("libstdc++.so"), module)
        # The address lies in that library's code as the running program has it mapped.
        start, end = mapped_code(program.pid, module)
        self.assertTrue(start <= address < end, f"{address:#x} outside {module} at {start:#x}-{end:#x}")


if __name__ == "__main__":
    unittest.main()
