#include "IconDesign.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Shape {
    // Rounded rectangle in unit coordinates (0..1 across the icon).
    float Left, Top, Right, Bottom, Radius;
    RgbaPixel Colour;
};

// Painted in order, later over earlier.
const std::array<Shape, 6> kShapes{{
    {0.03f, 0.06f, 0.97f, 0.94f, 0.08f, {0x1F, 0x4E, 0x8C, 0xFF}}, // frame and title bar
    {0.07f, 0.20f, 0.93f, 0.90f, 0.03f, {0xF4, 0xF6, 0xFA, 0xFF}}, // client area
    {0.11f, 0.38f, 0.89f, 0.86f, 0.02f, {0xFF, 0xFF, 0xFF, 0xFF}}, // multi-line box
    {0.11f, 0.38f, 0.89f, 0.42f, 0.00f, {0x9A, 0xB4, 0xD6, 0xFF}}, // its top edge
    {0.40f, 0.24f, 0.68f, 0.34f, 0.02f, {0xFF, 0xFF, 0xFF, 0xFF}}, // single-line box
    {0.70f, 0.24f, 0.89f, 0.34f, 0.03f, {0xF0, 0x8A, 0x24, 0xFF}}, // button
}};

bool Inside(const Shape& shape, float x, float y)
{
    if (x < shape.Left || x >= shape.Right || y < shape.Top || y >= shape.Bottom)
        return false;
    // Outside the rounded corners: farther than the radius from the inset corner point.
    const float cx = std::clamp(x, shape.Left + shape.Radius, shape.Right - shape.Radius);
    const float cy = std::clamp(y, shape.Top + shape.Radius, shape.Bottom - shape.Radius);
    return std::hypot(x - cx, y - cy) <= shape.Radius;
}

// Straight-alpha "over" of a source with coverage onto a destination.
RgbaPixel Over(RgbaPixel dst, RgbaPixel src, float coverage)
{
    const float sa = coverage * static_cast<float>(src.A) / 255.0f;
    const float da = static_cast<float>(dst.A) / 255.0f;
    const float outA = sa + da * (1.0f - sa);
    if (outA <= 0.0f)
        return {};
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        const float value = (static_cast<float>(s) * sa + static_cast<float>(d) * da * (1.0f - sa)) / outA;
        return static_cast<std::uint8_t>(std::lround(value));
    };
    return {channel(src.R, dst.R), channel(src.G, dst.G), channel(src.B, dst.B),
            static_cast<std::uint8_t>(std::lround(outA * 255.0f))};
}

} // namespace

RgbaImage IconDesign::Draw(int size)
{
    constexpr int kSamples = 4; // per axis, per pixel
    RgbaImage image(size);
    const float step = 1.0f / static_cast<float>(size * kSamples);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            RgbaPixel pixel;
            for (const Shape& shape : kShapes) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        hits += Inside(shape, (static_cast<float>(x * kSamples + sx) + 0.5f) * step,
                                       (static_cast<float>(y * kSamples + sy) + 0.5f) * step);
                if (hits > 0)
                    pixel = Over(pixel, shape.Colour, static_cast<float>(hits) / (kSamples * kSamples));
            }
            image.At(x, y) = pixel;
        }
    }
    return image;
}
