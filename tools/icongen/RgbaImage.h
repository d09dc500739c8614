#pragma once

#include <cstdint>
#include <vector>

// A square picture, 8 bits per channel, straight (not premultiplied) alpha, top row first.
struct RgbaPixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;
};

class RgbaImage {
public:
    explicit RgbaImage(int size);

    int Size() const noexcept { return size_; }
    RgbaPixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y * size_ + x)]; }
    const RgbaPixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * size_ + x)]; }

private:
    int size_ = 0;
    std::vector<RgbaPixel> pixels_;
};
