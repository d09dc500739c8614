#pragma once

#include <cstdint>

// How a control is placed in its parent: None leaves it to its position, size and anchors.
enum class TAlignLayout : std::uint8_t { None, Top, Left, Right, Bottom, Client };
