/*
 * Maps a version number to one of three constant looks, returned by reference.
 */
#include "platform/win32/WindowsLook.h"

namespace {

const WindowsLook kWin10{"win10style", 0xFF, 0xFF, 0xFF};
const WindowsLook kWin8{"win8style", 0xF0, 0xF0, 0xF0};
const WindowsLook kWin7{"win7style", 0xD9, 0xE4, 0xF1};

} // namespace

const WindowsLook& WindowsLook::ForVersion(unsigned major, unsigned minor) noexcept
{
    if (major >= 10)
        return kWin10;
    if (major == 6 && minor >= 2)
        return kWin8;
    // 6.1 fails both tests and ends here.
    return kWin7;
}
