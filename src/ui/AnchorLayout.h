#pragma once

#include "ui/platform/Anchors.h"
#include "ui/platform/Geometry.h"

// The anchor rule as arithmetic over plain values: what a control keeps from its bounds when its
// rules are captured, and where those rules place it for a parent size. Controls and forms keep
// the state and decide when to capture and to place; nothing here knows of either.
namespace AnchorLayout {

// Per axis, the one quantity of the bounds the rule starts from: the extent when both edges are
// anchored, the near edge when only the far edge is, the centre otherwise.
TPointF CaptureRules(TAnchors anchors, const TRectF& bounds) noexcept;

// The bounds that the rules captured at originalParentSize give at parentSize. The axes are
// independent; an axis with neither edge anchored keeps the centre at the same fraction of the
// parent (or the bounds as they are when the original parent extent was 0). A negative extent is
// returned as it is: the control clamps it.
TRectF Place(TAnchors anchors, TPointF rules, TPointF originalParentSize, const TRectF& bounds,
             TPointF parentSize) noexcept;

}
