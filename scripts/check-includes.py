#!/usr/bin/env python3
"""The include rules of the layers: every #include line of src/, tools/ and examples/ against the
table below, and the table in docs/maintainers.md (section 1) against the same table.

    scripts/check-includes.py [--root <tree>]    check; exit 1 on any breach
    scripts/check-includes.py --markdown         print the table as the page writes it

A breach is reported as `file:line: <folder> may not include <header> (why)`. Tests, fuzz targets
and benchmarks are outside the rules: each reaches into the layer it checks.
"""
import argparse
import fnmatch
import os
import re
import sys

# Every folder may include its own files and the C++ standard library. Besides those, a folder's
# files may include what its rule names: a folder of ours (its headers, not its subfolders'), a
# header of ours, or a system header (a pattern in angle brackets). A folder with code and no rule
# fails the check, so a new folder is placed in the layers before it grows.
PLATFORM = "a platform sees the library only through the boundary"
PROGRAM = "a program uses the library's controls and forms, not its boundary"
FOLDERS = {
    "src/runtime": ([], "runtime is the bottom layer"),
    "src/streaming": (["src/runtime"], "streaming sits on runtime alone"),
    "src/ui": (["src/ui/platform", "src/streaming", "src/runtime"],
               "the library reaches a window system only through its boundary"),
    "src/ui/platform": ([], "the boundary's headers show a platform nothing else of ours"),
    "src/platform/headless": (["src/ui/platform", "src/runtime"], PLATFORM),
    "src/platform/qt": (["src/ui/platform", "src/runtime", "<dlfcn.h>", "<fcntl.h>", "<link.h>", "<unistd.h>"],
                        PLATFORM),
    "src/platform/win32": (["src/ui/platform", "src/runtime"], PLATFORM),
    "src/platform/web": (["src/ui/platform", "src/runtime"], PLATFORM),
    "src/app": (["src/ui"], PROGRAM),
    "src/app/win32": ([], "the Windows executable's resources"),
    "tools/formc": (["src/runtime", "src/streaming", "src/ui/Form.h", "src/ui/ShortCutText.h", "src/ui/StandardControls.h", "<unistd.h>"],
                    "formc knows forms by their class information, never a window"),
    "tools/preview": (["tools/formc", "src/runtime", "src/streaming", "src/ui"], PROGRAM),
    "tools/icongen": (["<zlib.h>"], "icongen draws the icon without the library"),
    "tools/designer": (["tools/formc", "src/runtime", "src/streaming", "src/ui", "src/ui/platform/Anchors.h",
                        "src/ui/platform/Geometry.h"],
                       "the designer's model uses the library's forms and values, never a window"),
    "tools/designer/web": (["tools/designer", "tools/formc", "src/streaming", "src/ui", "src/platform/web/WebProgram.h"],
                           "the designer reaches the page only through the web platform's WebProgram.h"),
    "examples/notes": (["src/ui", "src/runtime"], PROGRAM),
    "examples/wordcount": (["src/ui", "src/runtime"], PROGRAM),
    "examples/editor": (["src/ui", "src/runtime"], PROGRAM),
}

# Files that may include more than their folder.
FILES = {
    # Linux: the module that holds a code address.
    "src/runtime/ThrowSiteHook.cpp": ["<dlfcn.h>"],
    # The type name the C++ ABI demangles.
    "src/ui/ErrorText.cpp": ["<cxxabi.h>"],
    # Resources are found by name the way the library compares names.
    "src/ui/platform/DataResource.cpp": ["src/runtime/ClassInfo.h"],
    # A program's entry point is where the platform is made.
    "src/app/main.cpp": ["src/ui/platform/PlatformFactory.h"],
    "tools/preview/main.cpp": ["src/ui/platform/PlatformFactory.h"],
    "tools/designer/web/main.cpp": ["src/ui/platform/PlatformFactory.h"],
    "examples/notes/main.cpp": ["src/ui/platform/PlatformFactory.h"],
    "examples/wordcount/main.cpp": ["src/ui/platform/PlatformFactory.h"],
    "examples/editor/main.cpp": ["src/ui/platform/PlatformFactory.h"],
    # The resource compiler's names for the version block; the script is not C++.
    "src/app/win32/AnchorDemo.rc.in": ["<winver.h>"],
}

# A toolkit's headers belong to its platform's folder, and elsewhere only where FILES names them.
TOOLKITS = {
    "<Q*>": "src/platform/qt",
    "<windows.h>": "src/platform/win32",
    "<ole2.h>": "src/platform/win32",
    "<winver.h>": "src/platform/win32",
    "<commdlg.h>": "src/platform/win32",
    "<emscripten.h>": "src/platform/web",
    "<emscripten/*>": "src/platform/web",
}

SCRIPT = "scripts/check-includes.py"
SCANNED = ("src", "tools", "examples")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc", ".rc", ".rc.in")
# Where a quoted include is looked for after the including file's own folder: the include paths
# the targets set.
INCLUDE_PATH = ("src", "tools/formc", "tools/designer")
# The first folder of an angle-bracket include of ours, as a program built against the SDK writes it.
OUR_TOP_FOLDERS = ("runtime", "streaming", "ui", "platform", "app")
PAGE = "docs/maintainers.md"

STANDARD = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes
climits clocale cmath codecvt compare complex concepts condition_variable coroutine csetjmp csignal cstdarg
cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque exception execution expected
filesystem format forward_list fstream functional future initializer_list iomanip ios iosfwd iostream
istream iterator latch limits list locale map memory memory_resource mutex new numbers numeric optional
ostream print queue random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location
span sstream stack stacktrace stdexcept stop_token streambuf string string_view syncstream system_error
thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
version
""".split())

INCLUDE_LINE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def resolve(root, including, name):
    """The tree path of a quoted include, or None when it is found nowhere on the include path."""
    for folder in (os.path.dirname(including),) + INCLUDE_PATH:
        path = os.path.normpath(os.path.join(folder, name))
        if os.path.isfile(os.path.join(root, path)):
            return path
    return None


def allows(entry, header):
    """Whether a rule's entry covers header: a tree path of ours, or a system header in brackets."""
    if entry.startswith("<"):
        return header.startswith("<") and fnmatch.fnmatchcase(header, entry)
    return header == entry or os.path.dirname(header) == entry


def toolkit_folder(header):
    for pattern, folder in TOOLKITS.items():
        if fnmatch.fnmatchcase(header, pattern):
            return folder
    return None


def judge(root, path, written):
    """None when the include is allowed, else the reason in parentheses of the report."""
    folder = os.path.dirname(path)
    allowed, why = FOLDERS[folder]
    entries = [folder] + allowed + FILES.get(path, [])
    if written.startswith('"'):
        header = resolve(root, path, written[1:-1])
        if header is None:
            return written, "found in no folder on the include path"
    elif written[1:-1].split("/")[0] in OUR_TOP_FOLDERS:
        header = "src/" + written[1:-1]
        if not os.path.isfile(os.path.join(root, header)):
            return written, "found in no folder on the include path"
    else:
        header = written
        if header[1:-1] in STANDARD:
            return None
        owner = toolkit_folder(header)
        if owner == folder:
            return None
        if owner and not any(allows(entry, header) for entry in FILES.get(path, [])):
            return written, f"toolkit headers only in {owner}"
    if any(allows(entry, header) for entry in entries):
        return None
    return written, why


def scanned_files(root):
    for top in SCANNED:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def check_includes(root):
    breaches = []
    for path in sorted(scanned_files(root)):
        folder = os.path.dirname(path)
        with open(os.path.join(root, path), encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE_LINE.match(line)
                if not match:
                    continue
                if folder not in FOLDERS:
                    breaches.append(f"{path}:{number}: {folder} has no include rule (add it to {SCRIPT})")
                    break
                written = f'"{match[1]}"' if match[1] else f"<{match[2]}>"
                verdict = judge(root, path, written)
                if verdict:
                    header, why = verdict
                    breaches.append(f"{path}:{number}: {folder} may not include {header} ({why})")
    return breaches


def shown(entry):
    return f"`{entry}`"


def markdown():
    rows = ["| folder | may also include | why |", "|---|---|---|"]
    for folder, (allowed, why) in FOLDERS.items():
        toolkit = [pattern for pattern, owner in TOOLKITS.items() if owner == folder]
        parts = [", ".join(map(shown, allowed + toolkit))] if allowed + toolkit else []
        for path, extra in FILES.items():
            if os.path.dirname(path) == folder:
                parts.append(f"`{os.path.basename(path)}`: " + ", ".join(map(shown, extra)))
        rows.append(f"| `{folder}` | {'; '.join(parts) or 'nothing'} | {why} |")
    return "\n".join(rows) + "\n"


def check_page(root):
    path = os.path.join(root, PAGE)
    with open(path, encoding="utf-8") as page:
        text = page.read()
    if markdown() in text:
        return []
    return [f"{PAGE}: its table of include rules is not the one {SCRIPT} checks; print that with --markdown"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--markdown", action="store_true", help="print the rules as the page's table")
    arguments = parser.parse_args()
    if arguments.markdown:
        sys.stdout.write(markdown())
        return 0
    root = os.path.abspath(arguments.root)
    breaches = check_includes(root) + check_page(root)
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
