#include "platform/win32/WindowsLook.h"

#include <windows.h>

namespace {

const WindowsLook kWin10{"win10style", 0xFF, 0xFF, 0xFF};
const WindowsLook kWin8{"win8style", 0xF0, 0xF0, 0xF0};
const WindowsLook kWin7{"win7style", 0xD9, 0xE4, 0xF1};

using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

} // namespace

const WindowsLook& WindowsLook::ForVersion(unsigned major, unsigned minor) noexcept
{
    if (major >= 10)
        return kWin10;
    if (major == 6 && minor >= 2)
        return kWin8;
    return kWin7;
}

const WindowsLook& WindowsLook::ForRunningSystem() noexcept
{
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    // GetVersionEx answers what the manifest's supportedOS list allows; the kernel's own call does not.
    if (HMODULE ntdll = GetModuleHandleW(L"ntdll.dll")) {
        auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
            reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
        if (rtlGetVersion && rtlGetVersion(&info) == 0)
            return ForVersion(info.dwMajorVersion, info.dwMinorVersion);
    }
    return ForVersion(6, 0);
}
