#pragma once

#include "RgbaImage.h"

#include <cstdint>
#include <vector>

// PNG, colour type 6 (RGB with alpha), 8 bits per channel, no interlace. The image data is a
// zlib stream of stored (uncompressed) deflate blocks: valid for every decoder, no library needed.
class PngEncoder {
public:
    static std::vector<std::uint8_t> Encode(const RgbaImage& image);
};
