#pragma once

#include "ui/platform/SmallSet.h"

#include <cstdint>

// At the boundary, beside the other values controls hand their peers: a peer is told its control's
// anchors (NativeControl::SetAnchors).

// An edge of a parent's client area.
enum TAnchorKind : std::uint8_t { akLeft = 0, akTop = 1, akRight = 2, akBottom = 3 };

// A set of anchor kinds in one byte.
class TAnchors : public TSmallSet<TAnchors, TAnchorKind, akBottom> {
public:
    // {akLeft, akTop}: the default of every control, which keeps it where it is.
    static constexpr TAnchors Default() noexcept { return TAnchors().Include(akLeft).Include(akTop); }
};

static_assert(sizeof(TAnchorKind) == 1 && sizeof(TAnchors) == 1);
