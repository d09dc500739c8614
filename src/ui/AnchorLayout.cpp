/*
 * Reduces a control's bounds to one number per axis and later turns that number back into bounds
 * for another parent size. Place needs the same anchors that CaptureRules was given, because they
 * decide whether the number is an extent, a near edge or a centre.
 */
#include "ui/AnchorLayout.h"

namespace AnchorLayout {

namespace {
float AxisRule(bool nearEdge, bool farEdge, float start, float extent) noexcept
{
    if (nearEdge && farEdge)
        return extent;
    if (farEdge)
        return start;
    // This is also returned when only the near edge is anchored, but PlaceAxis does not use it
    // then.
    return start + extent / 2;
}

struct AxisPlacement {
    float Start;
    float Extent;
};

AxisPlacement PlaceAxis(bool nearEdge, bool farEdge, float start, float extent, float rule, float originalParent,
                        float parent) noexcept
{
    // The gap to the far edge stays fixed: an extent of 150 in a parent of 200 becomes 210 when
    // the parent grows to 260.
    if (nearEdge && farEdge)
        return {start, parent - (originalParent - rule)};
    if (farEdge)
        return {parent - (originalParent - rule), extent};
    // The zero test also guards the division below.
    if (nearEdge || originalParent == 0)
        return {start, extent};
    // A centre at 50 of 200 moves to 75 of 300, so an extent of 40 starts at 55.
    return {rule * parent / originalParent - extent / 2, extent};
}
}

TPointF CaptureRules(TAnchors anchors, const TRectF& bounds) noexcept
{
    return {AxisRule(anchors.Contains(akLeft), anchors.Contains(akRight), bounds.Left, bounds.Width),
            AxisRule(anchors.Contains(akTop), anchors.Contains(akBottom), bounds.Top, bounds.Height)};
}

TRectF Place(TAnchors anchors, TPointF rules, TPointF originalParentSize, const TRectF& bounds,
             TPointF parentSize) noexcept
{
    const AxisPlacement x = PlaceAxis(anchors.Contains(akLeft), anchors.Contains(akRight), bounds.Left, bounds.Width,
                                      rules.X, originalParentSize.X, parentSize.X);
    const AxisPlacement y = PlaceAxis(anchors.Contains(akTop), anchors.Contains(akBottom), bounds.Top, bounds.Height,
                                      rules.Y, originalParentSize.Y, parentSize.Y);
    return {x.Start, y.Start, x.Extent, y.Extent};
}

}
