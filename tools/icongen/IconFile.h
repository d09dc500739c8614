#pragma once

#include "RgbaImage.h"

#include <cstdint>
#include <vector>

// A Windows icon file: one directory entry per image, 32 bits per pixel. Images of 256 pixels are
// stored as PNG, smaller ones as icon bitmaps (header, bottom-up BGRA rows, 1-bit mask).
class IconFile {
public:
    void Add(const RgbaImage& image);
    std::vector<std::uint8_t> Bytes() const;

    // The icon bitmap of one image: 40-byte header with doubled height, colour rows, mask rows.
    static std::vector<std::uint8_t> Bitmap(const RgbaImage& image);

private:
    struct Entry {
        int Size = 0;
        std::vector<std::uint8_t> Data;
    };
    std::vector<Entry> entries_;
};
