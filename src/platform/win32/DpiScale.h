#pragma once

// The arithmetic of a window's scale: pixels per logical unit, its DPI divided by 96.
namespace DpiScale {

constexpr int kBaseDpi = 96;
constexpr double kSameScaleTolerance = 0.0001;

double FromDpi(int dpi) noexcept;
// Logical units to whole pixels, rounded up. Products within the tolerance above a whole number
// count as that number, so float noise never adds a pixel.
int ToPixels(double logical, double scale) noexcept;
// Pixels back to whole logical units, rounded to nearest.
int ToLogical(int pixels, double scale) noexcept;
bool Same(double a, double b) noexcept;

} // namespace DpiScale
