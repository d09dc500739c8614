#pragma once

#include <cstdint>
#include <string_view>

// The look of forms and controls, chosen by the true Windows version (not the one the
// compatibility layer reports). The three looks differ visibly in the form's background.
struct WindowsLook {
    std::string_view Name;
    std::uint8_t BackgroundRed = 0;
    std::uint8_t BackgroundGreen = 0;
    std::uint8_t BackgroundBlue = 0;

    // 10 and later: "win10style"; 6.2 and 6.3: "win8style"; earlier: "win7style".
    static const WindowsLook& ForVersion(unsigned major, unsigned minor) noexcept;
};
