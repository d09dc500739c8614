#!/usr/bin/env python3
"""Where an executable's bytes go, from its linker map: the code (.text), unwind tables
(.eh_frame), constants (.rdata) and data (.data) each part of the program brings in, largest first.

    size-report.py <map> [<map>...]
"""
import collections
import re
import sys

SECTIONS = (".text", ".eh_frame", ".rdata", ".data")
# The runtime libraries by what they are to a reader; the program's own libraries keep their names.
RUNTIME_PARTS = {
    "libstdc++.a": "C++ runtime (libstdc++)",
    "libpthread.a": "threads (winpthread)",
    "libgcc_eh.a": "unwinder (libgcc_eh)",
    "libgcc.a": "compiler helpers (libgcc)",
}
INPUT = re.compile(r"^ (\.[a-z_]+)\S*(?:\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+))?\s*$")
CONTINUED = re.compile(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+)\s*$")


def part_of(path):
    name = path.split("/")[-1].split("(")[0]
    if name in RUNTIME_PARTS:
        return RUNTIME_PARTS[name]
    if name.startswith("libmingw") or name.startswith("libmsvcrt") or name.startswith("crt"):
        return "C runtime (mingw-w64)"
    if name.endswith(".a") and "/usr/" in path:
        return "system import libraries"
    return name


def contributions(map_path):
    """{part: {section: bytes}} of the input sections the link kept."""
    sizes = collections.defaultdict(collections.Counter)
    section = None
    with open(map_path) as lines:
        # What comes before the memory map lists, among others, the sections the link dropped.
        for line in lines:
            if line.startswith("Linker script and memory map"):
                break
        for line in lines:
            match = INPUT.match(line)
            if match:
                section = match.group(1)
                if match.group(4):
                    sizes[part_of(match.group(4))][section] += int(match.group(3), 16)
                    section = None
                continue
            match = CONTINUED.match(line)
            if match and section:
                sizes[part_of(match.group(3))][section] += int(match.group(2), 16)
            section = None
    return sizes


def report(map_path):
    sizes = contributions(map_path)
    print(f"== {map_path}")
    print(f"{'part':32}" + "".join(f"{s:>11}" for s in SECTIONS) + f"{'total':>11}")
    rows = sorted(sizes.items(), key=lambda item: -sum(item[1][s] for s in SECTIONS))
    for part, by_section in rows:
        total = sum(by_section[s] for s in SECTIONS)
        if total:
            print(f"{part:32}" + "".join(f"{by_section[s]:11}" for s in SECTIONS) + f"{total:11}")


for path in sys.argv[1:]:
    report(path)
