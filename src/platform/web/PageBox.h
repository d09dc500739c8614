#pragma once

#include "ui/platform/Anchors.h"
#include "ui/platform/Geometry.h"

// A control's box as the page's style holds it: which of left, right, width, top, bottom and height
// are set (bit n for the nth), and their values in CSS pixels.
struct PageBox {
    int Set = 0;
    int Values[6] = {};
    bool operator==(const PageBox&) const = default;
};

// The style properties of a PageBox, in the order of its bits.
inline constexpr const char* PageBoxProperties[6] = {"left", "right", "width", "top", "bottom", "height"};

// The box a control gets for bounds in its client area: an edge anchored to the client area's
// right or bottom edge is a distance to that edge, so the page's own layout follows a resize the
// way the anchor layout does. CSS pixels are our logical units; like Qt, the page places in whole ones.
PageBox ToPageBox(const TRectF& bounds, TAnchors anchors, ClientSize client);
