#pragma once

#include <windows.h>

#include <span>

// The test's own table of which look each Windows version calls for, kept apart from the code
// under test.
struct ExpectedLook {
    unsigned Major;
    unsigned Minor;
    const char* Name;
    COLORREF Background;
};

std::span<const ExpectedLook> ExpectedLooks();
// The row for a version: the one with the highest version not above it.
const ExpectedLook& ExpectedLookFor(unsigned major, unsigned minor);
// The version the kernel reports, read here without the library's help.
OSVERSIONINFOW RunningWindowsVersion();
