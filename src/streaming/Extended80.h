#pragma once

#include <array>
#include <cstdint>

// An 80-bit extended-precision number as stored: 64-bit significand with an explicit integer bit,
// then 15-bit exponent (bias 16383) and sign, all little-endian. Kept as bytes so that any stored
// value, even one no double can hold, is written back unchanged.
class Extended80 {
public:
    static constexpr std::size_t kSize = 10;
    using Bytes = std::array<std::uint8_t, kSize>;

    Extended80() = default;
    explicit Extended80(const Bytes& bytes) : FBytes(bytes) {}
    Extended80(std::uint16_t signAndExponent, std::uint64_t significand);

    // Exact for every finite double, infinities and zeros; NaNs stay NaNs.
    static Extended80 FromDouble(double value) noexcept;
    // Rounds to the nearest double; overflow gives an infinity, underflow a denormal or zero.
    double ToDouble() const noexcept;
    // True when ToDouble loses nothing, so FromDouble(ToDouble()) gives back these bytes.
    bool IsExactDouble() const noexcept;

    std::uint16_t SignAndExponent() const noexcept;
    std::uint64_t Significand() const noexcept;
    const Bytes& RawBytes() const noexcept { return FBytes; }

    bool operator==(const Extended80&) const = default;

private:
    Bytes FBytes{};
};
