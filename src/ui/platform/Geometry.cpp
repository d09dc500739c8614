/*
 * Rounds edges rather than sizes, treating negative sizes as zero and bringing NaN and huge
 * coordinates into a range that int can hold.
 */
#include "ui/platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any screen, well inside int: keeps lround defined for absurd inputs.
constexpr double kCoordinateLimit = 1.0e8;

int RoundEdge(double edge)
{
    if (std::isnan(edge))
        return 0;
    return static_cast<int>(std::lround(std::clamp(edge, -kCoordinateLimit, kCoordinateLimit)));
}

} // namespace

WholeRect RoundToWholeUnits(const TRectF& bounds)
{
    const int left = RoundEdge(bounds.Left);
    const int top = RoundEdge(bounds.Top);
    // Added as double before rounding: Left 0.4 with Width 10.4 gives edges 0 and 11, so the width
    // becomes 11, not 10.
    const int right = RoundEdge(static_cast<double>(bounds.Left) + std::max(0.0f, bounds.Width));
    const int bottom = RoundEdge(static_cast<double>(bounds.Top) + std::max(0.0f, bounds.Height));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
