#pragma once

#include <cstdint>

// At the boundary, beside the other values controls hand their peers: a peer is told its control's
// anchors (NativeControl::SetAnchors).

// An edge of a parent's client area.
enum TAnchorKind : std::uint8_t { akLeft = 0, akTop = 1, akRight = 2, akBottom = 3 };

// A set of anchor kinds in one byte: bit n set when kind n is a member, bits 4 to 7 always clear.
class TAnchors {
public:
    constexpr TAnchors() = default;

    // Both return the set itself so that calls chain; a kind above akBottom leaves the set unchanged.
    constexpr TAnchors& Include(TAnchorKind kind) noexcept
    {
        if (IsKind(kind))
            FBits = static_cast<std::uint8_t>(FBits | Bit(kind));
        return *this;
    }
    constexpr TAnchors& Exclude(TAnchorKind kind) noexcept
    {
        if (IsKind(kind))
            FBits = static_cast<std::uint8_t>(FBits & ~Bit(kind));
        return *this;
    }

    constexpr bool Contains(TAnchorKind kind) const noexcept { return IsKind(kind) && (FBits & Bit(kind)) != 0; }
    constexpr std::uint8_t Bits() const noexcept { return FBits; }
    constexpr bool operator==(const TAnchors&) const = default;

    // {akLeft, akTop}: the default of every control, which keeps it where it is.
    static constexpr TAnchors Default() noexcept { return TAnchors().Include(akLeft).Include(akTop); }

private:
    static constexpr bool IsKind(TAnchorKind kind) noexcept { return kind <= akBottom; }
    static constexpr std::uint8_t Bit(TAnchorKind kind) noexcept { return static_cast<std::uint8_t>(1u << kind); }

    std::uint8_t FBits = 0;
};

static_assert(sizeof(TAnchorKind) == 1 && sizeof(TAnchors) == 1);
