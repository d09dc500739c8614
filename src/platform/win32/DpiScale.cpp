/*
 * Converts between logical units and pixels, where a scale of 1.0 means 96 DPI.
 */
#include "platform/win32/DpiScale.h"

#include <cmath>

namespace DpiScale {

double FromDpi(int dpi) noexcept
{
    return dpi > 0 ? static_cast<double>(dpi) / kBaseDpi : 1.0;
}

int ToPixels(double logical, double scale) noexcept
{
    // At scale 1.25, 10 units make 12.5 and give 13; 8 units make 10 and stay 10.
    return static_cast<int>(std::ceil(logical * scale - kSameScaleTolerance));
}

int ToLogical(int pixels, double scale) noexcept
{
    return static_cast<int>(std::lround(static_cast<double>(pixels) / scale));
}

bool Same(double a, double b) noexcept
{
    return std::fabs(a - b) < kSameScaleTolerance;
}

} // namespace DpiScale
