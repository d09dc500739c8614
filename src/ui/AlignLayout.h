#pragma once

#include "ui/platform/Anchors.h"
#include "ui/platform/Geometry.h"

#include <cstdint>

// How a control is docked in its container: along an edge, over the whole rest, or not at all
// (None: its position, size and anchors place it).
enum class TAlignLayout : std::uint8_t { None, Top, Bottom, Left, Right, Client };

// Four distances, one per edge: a docked control's margins around it, a container's padding around
// its docked children.
struct TBounds {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    bool operator==(const TBounds&) const = default;
};

// Docking as arithmetic over plain values; the container decides the order and which children take
// part.
namespace AlignLayout {

// The area inside the edges' distances; a side that would come out negative is 0.
TRectF Inset(const TRectF& area, const TBounds& edges) noexcept;

// Where a control docked by align with the given margins goes in the area not yet taken, keeping its
// extent across the edge it docks to; the area then loses the strip the control and its margins
// take, never more than it has. A Client control fills the area and leaves it as it is.
TRectF Dock(TAlignLayout align, const TBounds& margins, const TRectF& bounds, TRectF& free) noexcept;

// The edges a docked control keeps its distances to while its docked siblings keep their sizes: all
// but the one its free side faces.
TAnchors KeptEdges(TAlignLayout align) noexcept;

}
