#pragma once

#include <cstdint>

// A key with its modifiers, in the library's own numbering: the low byte is the key (letters and
// digits their upper-case ASCII code, the others as KeyCode lists), the high bits the modifiers.
// 0 is no shortcut.
using TShortCut = std::uint16_t;

namespace KeyCode {
inline constexpr std::uint16_t Back = 0x08, Tab = 0x09, Enter = 0x0D, Escape = 0x1B, Space = 0x20,
                               PageUp = 0x21, PageDown = 0x22, End = 0x23, Home = 0x24, Left = 0x25,
                               Up = 0x26, Right = 0x27, Down = 0x28, Insert = 0x2D, Delete = 0x2E,
                               Apps = 0x5D, F1 = 0x70, F12 = 0x7B;
inline constexpr std::uint16_t Shift = 0x2000, Ctrl = 0x4000, Alt = 0x8000;
inline constexpr std::uint16_t KeyMask = 0x00FF;
}
