/*
 * Asks ntdll for the system version through a function looked up once and kept.
 */
#include "platform/win32/WindowsVersion.h"

#include "platform/win32/SystemFunction.h"

namespace {

using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

} // namespace

WindowsVersion TrueWindowsVersion() noexcept
{
    static const auto rtlGetVersion = LookUpSystemFunction<RtlGetVersionFunction>(L"ntdll.dll", "RtlGetVersion");
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    // A failed lookup or a nonzero status yields the default, 6.0.
    if (!rtlGetVersion || rtlGetVersion(&info) != 0)
        return {};
    return {info.dwMajorVersion, info.dwMinorVersion};
}
