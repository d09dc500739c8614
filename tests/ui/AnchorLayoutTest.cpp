#include "ui/AnchorLayout.h"

#include <gtest/gtest.h>

namespace {
// One axis of a control that starts at 10 and is 30 long: whether its near and far edges are
// anchored, the parent extent at capture and now, and what the rule gives.
struct AxisCase {
    bool Near;
    bool Far;
    float OriginalParent;
    float Parent;
    float Rule;
    float Start;
    float Extent;
};

const AxisCase kAxisCases[] = {
    {true, true, 100, 150, 30, 10, 80},      // both edges: the extent follows the parent
    {true, true, 100, 0, 30, 10, -70},       // the control clamps a negative extent, not the rule
    {true, true, 0, 150, 30, 10, 180},       // a parent of 0 at capture is no special case here
    {false, true, 100, 150, 10, 60, 30},     // far edge only: the start follows the far edge
    {false, true, 100, 0, 10, -90, 30},      // and may go negative
    {true, false, 100, 150, 25, 10, 30},     // near edge only: nothing moves
    {true, false, 0, 0, 25, 10, 30},
    {false, false, 100, 150, 25, 22.5f, 30}, // neither: the centre keeps its fraction of the parent
    {false, false, 100, 7, 25, -13.25f, 30},
    {false, false, 100, 0, 25, -15, 30},
    {false, false, 0, 150, 25, 10, 30},      // centred with a parent of 0 at capture: stays
};

TAnchors AnchorsOf(const AxisCase& x, const AxisCase& y)
{
    TAnchors anchors;
    if (x.Near)
        anchors.Include(akLeft);
    if (x.Far)
        anchors.Include(akRight);
    if (y.Near)
        anchors.Include(akTop);
    if (y.Far)
        anchors.Include(akBottom);
    return anchors;
}

// Every pair of rows, one per axis: all sixteen anchor sets, each axis independent of the other.
TEST(AnchorLayoutTest, CapturesAndPlacesEveryAnchorCombinationOnBothAxes)
{
    const TRectF bounds{10, 10, 30, 30};
    int sets = 0;
    for (const AxisCase& x : kAxisCases) {
        for (const AxisCase& y : kAxisCases) {
            const TAnchors anchors = AnchorsOf(x, y);
            sets |= 1 << anchors.Bits();
            SCOPED_TRACE(testing::Message() << "anchors 0x" << std::hex << int(anchors.Bits()) << std::dec << ", x "
                                            << x.OriginalParent << " -> " << x.Parent << ", y " << y.OriginalParent
                                            << " -> " << y.Parent);
            const TPointF rules = AnchorLayout::CaptureRules(anchors, bounds);
            EXPECT_EQ(rules, (TPointF{x.Rule, y.Rule}));
            const TRectF placed = AnchorLayout::Place(anchors, rules, {x.OriginalParent, y.OriginalParent}, bounds,
                                                      {x.Parent, y.Parent});
            EXPECT_EQ(placed, (TRectF{x.Start, y.Start, x.Extent, y.Extent}));
        }
    }
    EXPECT_EQ(sets, 0xFFFF) << "the rows cover every anchor set";
}

// Placing at the parent size of the capture gives the bounds back, whatever the set.
TEST(AnchorLayoutTest, PlacingAtTheCaptureSizeMovesNothing)
{
    const TRectF bounds{8.5f, 40, 513, 265.25f};
    for (unsigned bits = 0; bits < 16; ++bits) {
        TAnchors anchors;
        for (TAnchorKind kind : {akLeft, akTop, akRight, akBottom})
            if (bits & (1u << kind))
                anchors.Include(kind);
        const TPointF rules = AnchorLayout::CaptureRules(anchors, bounds);
        EXPECT_EQ(AnchorLayout::Place(anchors, rules, {529, 312}, bounds, {529, 312}), bounds) << bits;
    }
}
}
