#pragma once

#include <cstdint>

// A set of the values 0 to Last of a small enumeration in one byte: bit n set when value n is a
// member, the bits above Last always clear. Derived is the set's own class, which the chaining
// calls return.
template <class Derived, class Element, Element Last>
class TSmallSet {
    static_assert(static_cast<unsigned>(Last) < 8);

public:
    // Both return the set itself so that calls chain; a value above Last leaves the set unchanged.
    constexpr Derived& Include(Element element) noexcept
    {
        if (IsElement(element))
            FBits = static_cast<std::uint8_t>(FBits | Bit(element));
        return static_cast<Derived&>(*this);
    }
    constexpr Derived& Exclude(Element element) noexcept
    {
        if (IsElement(element))
            FBits = static_cast<std::uint8_t>(FBits & ~Bit(element));
        return static_cast<Derived&>(*this);
    }

    constexpr bool Contains(Element element) const noexcept
    {
        return IsElement(element) && (FBits & Bit(element)) != 0;
    }
    constexpr std::uint8_t Bits() const noexcept { return FBits; }
    constexpr bool operator==(const TSmallSet&) const = default;

private:
    static constexpr bool IsElement(Element element) noexcept
    {
        return static_cast<unsigned>(element) <= static_cast<unsigned>(Last);
    }
    static constexpr std::uint8_t Bit(Element element) noexcept
    {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(element));
    }

    std::uint8_t FBits = 0;
};
