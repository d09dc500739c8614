"""The word-count example, built against the installed SDK, from outside on a private desktop: its
worker's progress reaches the form and grows to the right count, the program sleeps once the count
is done, closing the window in the middle of a count ends it at once with exit code 0, and a size
it cannot count is refused."""

import os
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from desktop import Desktop, wait_for  # noqa: E402

PROGRAM = os.environ["WORDCOUNT"]
APPLICATION = os.path.basename(PROGRAM)
PROGRESS = re.compile(r"Counted ([\d,]+) words in ([\d,]+) of ([\d,]+) chunks")
DONE = re.compile(r"Done: ([\d,]+) words in ([\d,]+) MB")
# Sizes of text: a count that lasts a few seconds, to be watched several times, and the largest the
# program takes, whose count would take many minutes.
WATCHED_MEGABYTES = 2048
LONGEST_MEGABYTES = 1 << 20


def expected_words(megabytes):
    """The words in the first megabytes of the sentence repeated without end, cut anywhere."""
    sentence = b"the quick brown fox jumps over the lazy dog\n"
    whole, rest = divmod(megabytes << 20, len(sentence))
    return whole * len(sentence.split()) + len(sentence[:rest].split())


def number(text):
    return int(text.replace(",", ""))


def cpu_seconds(pid):
    """User and system time the process has used so far (/proc/<pid>/stat, fields 14 and 15)."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class WordCountTest(unittest.TestCase):
    def start(self, megabytes):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.program = self.desktop.start(PROGRAM, str(megabytes))
        self.window = self.desktop.find_window("Word count")

    def progress_text(self):
        for control in self.desktop.controls(APPLICATION, minimum=3):
            if control["role"] == "text" and not control["multi_line"]:
                return control["text"]
        return None

    def press_start(self):
        button = next(c for c in self.desktop.controls(APPLICATION, minimum=3) if c["name"] == "Start")
        x, y, w, h = button["extents"]
        self.desktop.click(x + w // 2, y + h // 2)

    def test_progress_grows_to_the_count_then_the_program_sleeps(self):
        self.start(WATCHED_MEGABYTES)
        self.assertEqual(self.progress_text(), f"Press Start to count the words of {WATCHED_MEGABYTES:,} MB of text")
        self.press_start()
        seen = []

        def done():
            text = self.progress_text()
            if text and (not seen or seen[-1] != text):
                seen.append(text)
            return DONE.fullmatch(text or "")
        final = wait_for(done, timeout=120, interval=0.1, what="the final count")
        steps = [PROGRESS.fullmatch(text) for text in seen[:-1]]
        self.assertTrue(all(steps), f"only progress before the result: {seen}")
        chunks = [number(step.group(2)) for step in steps]
        words = [number(step.group(1)) for step in steps]
        self.assertGreaterEqual(len(steps), 2, f"the progress was seen growing: {seen}")
        print(f"progress seen {len(steps)} times before the result", file=sys.stderr)
        self.assertEqual(chunks, sorted(chunks), seen)
        self.assertEqual(words, sorted(words), seen)
        self.assertEqual((number(final.group(1)), number(final.group(2))),
                         (expected_words(WATCHED_MEGABYTES), WATCHED_MEGABYTES))

        # Idle: the loop waits for the window system instead of polling.
        pid = self.program.pid
        wall, cpu = time.monotonic(), cpu_seconds(pid)
        time.sleep(4)
        share = (cpu_seconds(pid) - cpu) / (time.monotonic() - wall)
        print(f"idle after the count: {share:.2%} of one core", file=sys.stderr)
        self.assertLess(share, 0.05)

        self.desktop.close_window(self.window)
        self.assertEqual(self.program.wait(timeout=60), 0)

    def test_closing_in_the_middle_of_a_count(self):
        self.start(LONGEST_MEGABYTES)
        self.press_start()
        step = wait_for(lambda: PROGRESS.fullmatch(self.progress_text() or ""), what="the count under way")
        self.assertLess(number(step.group(2)), number(step.group(3)), "the count is under way")
        closed = time.monotonic()
        self.desktop.close_window(self.window)
        # Far sooner than the count would end: the form stopped its worker.
        self.assertEqual(self.program.wait(timeout=30), 0)
        print(f"ended {time.monotonic() - closed:.1f} s after the close", file=sys.stderr)

    def test_a_size_out_of_range_or_not_a_number_is_refused(self):
        for argument in ["abc", "12x", "", "0", "-5", "1048577"]:
            with self.subTest(argument=argument):
                result = subprocess.run([PROGRAM, argument], capture_output=True, text=True, timeout=60)
                self.assertEqual((result.returncode, result.stderr),
                                 (2, "usage: wordcount [megabytes of text to count, 1 to 1048576]\n"))


if __name__ == "__main__":
    unittest.main()
