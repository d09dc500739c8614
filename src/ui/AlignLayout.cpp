/*
 * Places docked controls by cutting strips off a free area. Dock handles one control a call and
 * shrinks the rectangle passed in, so each call sees what earlier ones left and their order
 * decides who gets the corners. On the docking axis the position comes from the strip, on the
 * other axis from the area inside the margins.
 */
#include "ui/AlignLayout.h"

#include <algorithm>

namespace AlignLayout {

namespace {
float NonNegative(float value) noexcept { return std::max(value, 0.0f); }

struct Span {
    float Start;
    float Extent;
};

// Takes the control's extent and its margins off one end of the free span along the docking axis,
// never more than the span has; the control's own span on that axis.
Span TakeStrip(float& freeStart, float& freeExtent, float nearMargin, float extent, float farMargin,
               bool fromFarEnd) noexcept
{
    // Only the strip is capped, not the control: with 20 free, a control of 30 uses up all 20 and
    // still gets its extent of 30.
    const float taken = std::min(nearMargin + extent + farMargin, freeExtent);
    const float nearEnd = freeStart;
    const float farEnd = freeStart + freeExtent;
    freeExtent -= taken;
    // With 0 to 100 free, margins of 5 and an extent of 20, the far end gives a start of 75 and
    // leaves 0 to 70; the near end gives 5 and leaves 30 to 100.
    if (fromFarEnd)
        return {farEnd - farMargin - extent, extent};
    freeStart += taken;
    return {nearEnd + nearMargin, extent};
}
}

TRectF Inset(const TRectF& area, const TBounds& edges) noexcept
{
    // The corner moves by the full near distances even when a side is cut to 0: a width of 10 with
    // 8 on both sides ends as 0, moved right by 8.
    return {area.Left + edges.Left, area.Top + edges.Top, NonNegative(area.Width - edges.Left - edges.Right),
            NonNegative(area.Height - edges.Top - edges.Bottom)};
}

TRectF Dock(TAlignLayout align, const TBounds& margins, const TRectF& bounds, TRectF& free) noexcept
{
    // Must be computed before TakeStrip changes the free area.
    const TRectF inside = Inset(free, margins);
    switch (align) {
    case TAlignLayout::None: return bounds;
    case TAlignLayout::Top:
    case TAlignLayout::Bottom: {
        const Span y = TakeStrip(free.Top, free.Height, margins.Top, bounds.Height, margins.Bottom,
                                 align == TAlignLayout::Bottom);
        return {inside.Left, y.Start, inside.Width, y.Extent};
    }
    case TAlignLayout::Left:
    case TAlignLayout::Right: {
        const Span x = TakeStrip(free.Left, free.Width, margins.Left, bounds.Width, margins.Right,
                                 align == TAlignLayout::Right);
        return {x.Start, inside.Top, x.Extent, inside.Height};
    }
    case TAlignLayout::Client: return inside;
    }
    return bounds;
}

TAnchors KeptEdges(TAlignLayout align) noexcept
{
    // Starts from all four edges, which None and Client keep. A Top control loses only the bottom
    // one, so it widens with its container but keeps its height.
    TAnchors edges = TAnchors().Include(akLeft).Include(akTop).Include(akRight).Include(akBottom);
    switch (align) {
    case TAlignLayout::Top: return edges.Exclude(akBottom);
    case TAlignLayout::Bottom: return edges.Exclude(akTop);
    case TAlignLayout::Left: return edges.Exclude(akRight);
    case TAlignLayout::Right: return edges.Exclude(akLeft);
    default: return edges;
    }
}

}
