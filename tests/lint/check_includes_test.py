#!/usr/bin/env python3
"""The include check against small trees: one that keeps every rule passes, and each kind of breach
planted in it is reported at its line with its rule, the page's table too.

    check_includes_test.py <check-includes.py>
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else None

# Files that keep the rules: path -> its lines.
CLEAN = {
    "src/runtime/Exception.h": [],
    "src/runtime/ThrowSiteHook.cpp": ['#include "runtime/Exception.h"', "#include <dlfcn.h>"],
    "src/ui/Form.h": ['#include "ui/platform/Geometry.h"', '#include "runtime/Exception.h"', "#include <vector>"],
    "src/ui/platform/Geometry.h": ["#include <cstdint>"],
    "src/ui/platform/PlatformFactory.h": ['#include "ui/platform/Geometry.h"'],
    "src/platform/qt/Widget.h": ['#include "ui/platform/Geometry.h"', "#include <QWidget>"],
    "src/platform/web/Page.h": [],
    "src/platform/web/WebProgram.h": [],
    "src/platform/web/Call.cpp": ['#include "platform/web/Page.h"', "#include <emscripten.h>"],
    "tools/designer/web/Exports.cpp": ['#include "platform/web/WebProgram.h"', '#include "ui/Form.h"'],
    "examples/notes/main.cpp": ["#include <ui/Form.h>", "#include <ui/platform/PlatformFactory.h>"],
}

# Breaches planted into the clean tree, and what the check must say of each.
PLANTED = {
    "src/ui/platform/Boundary.h": ["#include <string>", '#include "ui/Form.h"'],
    "src/ui/Toolkit.cpp": ["#include <QWidget>"],
    "src/platform/web/Borrowed.cpp": ['#include "platform/qt/Widget.h"'],
    "src/runtime/Other.cpp": ["#include <dlfcn.h>"],
    "tools/designer/web/Inside.cpp": ['#include "platform/web/Page.h"', "#include <emscripten/emscripten.h>"],
    "examples/notes/Form.cpp": ["#include <ui/platform/PlatformFactory.h>"],
    "src/ui/Missing.cpp": ['#include "ui/Nowhere.h"'],
    "src/newlayer/Thing.h": ["#include <vector>"],
}
BOUNDARY = "the boundary's headers show a platform nothing else of ours"
PLATFORM = "a platform sees the library only through the boundary"
PROGRAM = "a program uses the library's controls and forms, not its boundary"
DESIGNER = "the designer reaches the page only through the web platform's WebProgram.h"
EXPECTED = [
    'examples/notes/Form.cpp:1: examples/notes may not include <ui/platform/PlatformFactory.h> (' + PROGRAM + ")",
    "src/newlayer/Thing.h:1: src/newlayer has no include rule (add it to scripts/check-includes.py)",
    'src/platform/web/Borrowed.cpp:1: src/platform/web may not include "platform/qt/Widget.h" (' + PLATFORM + ")",
    "src/runtime/Other.cpp:1: src/runtime may not include <dlfcn.h> (runtime is the bottom layer)",
    'src/ui/Missing.cpp:1: src/ui may not include "ui/Nowhere.h" (found in no folder on the include path)',
    "src/ui/Toolkit.cpp:1: src/ui may not include <QWidget> (toolkit headers only in src/platform/qt)",
    'src/ui/platform/Boundary.h:2: src/ui/platform may not include "ui/Form.h" (' + BOUNDARY + ")",
    'tools/designer/web/Inside.cpp:1: tools/designer/web may not include "platform/web/Page.h" (' + DESIGNER + ")",
    "tools/designer/web/Inside.cpp:2: tools/designer/web may not include <emscripten/emscripten.h> "
    "(toolkit headers only in src/platform/web)",
]


def run(*arguments):
    return subprocess.run([sys.executable, CHECK, *arguments], capture_output=True, text=True)


class IncludeCheck(unittest.TestCase):
    def tree(self, files, page):
        scratch = tempfile.TemporaryDirectory(prefix="include-rules-")
        self.addCleanup(scratch.cleanup)
        root = scratch.name
        for path, lines in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write("".join(line + "\n" for line in lines))
        os.makedirs(os.path.join(root, "docs"))
        with open(os.path.join(root, "docs/maintainers.md"), "w", encoding="utf-8") as out:
            out.write("# Carrying the code on\n\n" + page + "\nMore text.\n")
        return root

    def table(self):
        printed = run("--markdown")
        self.assertEqual(printed.returncode, 0, printed.stderr)
        return printed.stdout

    def test_a_tree_that_keeps_the_rules_passes(self):
        result = run("--root", self.tree(CLEAN, self.table()))
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))

    def test_each_planted_breach_is_reported_at_its_line(self):
        result = run("--root", self.tree({**CLEAN, **PLANTED}, self.table()))
        # In the order of the files' paths; the standard header before the breach passes.
        self.assertEqual(result.stdout.splitlines(), EXPECTED)
        self.assertEqual(result.returncode, 1)

    def test_a_page_whose_table_differs_fails(self):
        page = self.table().replace("runtime is the bottom layer", "runtime is the lowest layer")
        result = run("--root", self.tree(CLEAN, page))
        self.assertEqual(result.stdout.splitlines(),
                         ["docs/maintainers.md: its table of include rules is not the one "
                          "scripts/check-includes.py checks; print that with --markdown"])
        self.assertEqual(result.returncode, 1)


if __name__ == "__main__":
    unittest.main()
