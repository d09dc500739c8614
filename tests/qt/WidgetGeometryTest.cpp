/*
 * Checks how a rectangle of float coordinates becomes a QRect of whole numbers, one named table
 * row per test: the edges are rounded, and the size is the distance between the rounded edges.
 */
#include "platform/qt/WidgetGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct RoundingCase {
    // Becomes part of the test's name, so gtest needs it unique and made of letters, digits and
    // underscores.
    const char* name;
    // Left, top, width, height. A left of 0.4 with width 0.4 puts the right edge at 0.8, which
    // rounds to 1, so the expected width is 1.
    TRectF logical;
    QRect expected;
};

class WidgetRectFromLogicalTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(WidgetRectFromLogicalTest, RoundsEdgesAndKeepsSizeAsTheirDistance)
{
    const RoundingCase& c = GetParam();
    EXPECT_EQ(WidgetRectFromLogical(c.logical), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetRectFromLogicalTest,
    testing::Values(
        RoundingCase{"Whole", {8, 40, 513, 265}, QRect(8, 40, 513, 265)},
        // 10.5..20.5 -> edges 11..21 (halves away from zero); size follows the edges.
        RoundingCase{"Halves", {10.5f, 0.5f, 10.0f, 10.0f}, QRect(11, 1, 10, 10)},
        RoundingCase{"EdgesRoundedNotSize", {0.4f, 0.4f, 0.4f, 0.4f}, QRect(0, 0, 1, 1)},
        RoundingCase{"NegativePositionKept", {-273, -5, 185, 22}, QRect(-273, -5, 185, 22)},
        RoundingCase{"NegativeSizeIsEmpty", {8, 40, -16, -47}, QRect(8, 40, 0, 0)},
        RoundingCase{"HugeIsClamped", {0, 0, 1e30f, std::numeric_limits<float>::infinity()},
                     QRect(0, 0, 100000000, 100000000)},
        RoundingCase{"NaNIsZero", {std::numeric_limits<float>::quiet_NaN(), 1, 2, 3}, QRect(0, 1, 0, 3)}),
    [](const testing::TestParamInfo<RoundingCase>& row) { return std::string(row.param.name); });

} // namespace
