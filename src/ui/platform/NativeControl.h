#pragma once

#include "ui/Anchors.h"
#include "ui/platform/Geometry.h"

#include <string>
#include <string_view>

enum class NativeControlKind { Memo, Edit, Button };

// The window system's peer of one control. Peers of a window are stacked in creation
// order: a later peer is painted over an earlier one and gets the mouse where they overlap.
class NativeControl {
public:
    virtual ~NativeControl() = default;

    // Logical units relative to the parent's client area; the platform converts to pixels.
    virtual void SetBounds(const TRectF& bounds) = 0;
    // The edges of the parent's client area the control keeps its distances to, told before its
    // bounds: a window system that can hold those distances itself follows a resize unasked.
    virtual void SetAnchors(TAnchors) {}
    virtual void SetText(std::string_view utf8) = 0;
    virtual std::string Text() const = 0;
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
};
