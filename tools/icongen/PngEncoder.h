#pragma once

#include "RgbaImage.h"

#include <cstdint>
#include <vector>

// PNG, colour type 6 (RGB with alpha), 8 bits per channel, no interlace. The chunk framing is
// ours; the image data is compressed by zlib at its highest level.
class PngEncoder {
public:
    static std::vector<std::uint8_t> Encode(const RgbaImage& image);
};
