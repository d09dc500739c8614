/*
 * Holds the expected look for each Windows version and finds the row for a given one. The table
 * runs from newest to oldest, so the first row not above the version wins: 6.4 gets the 6.3 row.
 */
#include "ExpectedLook.h"

namespace {

// Highest version first.
const ExpectedLook kLooks[] = {
    {11, 0, "win10style", RGB(0xFF, 0xFF, 0xFF)}, {10, 0, "win10style", RGB(0xFF, 0xFF, 0xFF)},
    {6, 3, "win8style", RGB(0xF0, 0xF0, 0xF0)},   {6, 2, "win8style", RGB(0xF0, 0xF0, 0xF0)},
    {6, 1, "win7style", RGB(0xD9, 0xE4, 0xF1)},   {6, 0, "win7style", RGB(0xD9, 0xE4, 0xF1)},
};

} // namespace

std::span<const ExpectedLook> ExpectedLooks()
{
    return kLooks;
}

const ExpectedLook& ExpectedLookFor(unsigned major, unsigned minor)
{
    for (const ExpectedLook& look : kLooks)
        if (major > look.Major || (major == look.Major && minor >= look.Minor))
            return look;
    // Reached only below 6.0: 5.1, say, gets the 6.0 row.
    return kLooks[std::size(kLooks) - 1];
}

OSVERSIONINFOW RunningWindowsVersion()
{
    using RtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    OSVERSIONINFOW info{};
    // RtlGetVersion requires the size to be set beforehand.
    info.dwOSVersionInfoSize = sizeof(info);
    const auto get = reinterpret_cast<RtlGetVersion>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    if (get)
        get(&info);
    return info;
}
