#include "streaming/Extended80.h"

#include "runtime/BitCast.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {
constexpr int kExtendedBias = 16383;
constexpr int kDoubleBias = 1023;
constexpr std::uint16_t kExponentMask = 0x7FFF;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint64_t kIntegerBit = 0x8000000000000000ULL;
constexpr std::uint64_t kQuietBit = 0x4000000000000000ULL;
constexpr std::uint64_t kDoubleFractionMask = (1ULL << 52) - 1;
}

// Shifting makes the layout independent of the machine's byte order: a signAndExponent of 0x3FFF
// is stored as FF, then 3F.
Extended80::Extended80(std::uint16_t signAndExponent, std::uint64_t significand)
{
    for (std::size_t i = 0; i < 8; ++i)
        FBytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    FBytes[8] = static_cast<std::uint8_t>(signAndExponent);
    FBytes[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
}

std::uint16_t Extended80::SignAndExponent() const noexcept
{
    return static_cast<std::uint16_t>(FBytes[8] | (FBytes[9] << 8));
}

std::uint64_t Extended80::Significand() const noexcept
{
    std::uint64_t significand = 0;
    for (std::size_t i = 0; i < 8; ++i)
        significand |= static_cast<std::uint64_t>(FBytes[i]) << (8 * i);
    return significand;
}

Extended80 Extended80::FromDouble(double value) noexcept
{
    const auto bits = BitCast<std::uint64_t>(value);
    const std::uint16_t sign = (bits >> 63) ? kSignBit : 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & kDoubleFractionMask;

    if (exponent == 0x7FF) {
        // Shifting by 11 puts the 52 fraction bits just below the integer bit. NaNs get the quiet
        // bit as well, while an infinity has the integer bit alone.
        const std::uint64_t payload = fraction << 11;
        return Extended80(sign | kExponentMask, kIntegerBit | (fraction ? (payload | kQuietBit) : 0));
    }
    if (exponent == 0) {
        if (fraction == 0)
            return Extended80(sign, 0);
        // A double denormal is a normal number here: shift its leading one up to the integer bit.
        const int shift = std::countl_zero(fraction);
        // A leading one at bit 52 would give a shift of 11, so the excess lowers the exponent: the
        // smallest denormal, fraction 1, has shift 63 and exponent -1022 - 52 = -1074.
        const int unbiased = 1 - kDoubleBias - (shift - 11);
        return Extended80(sign | static_cast<std::uint16_t>(unbiased + kExtendedBias), fraction << shift);
    }
    const int unbiased = exponent - kDoubleBias;
    return Extended80(sign | static_cast<std::uint16_t>(unbiased + kExtendedBias), kIntegerBit | (fraction << 11));
}

double Extended80::ToDouble() const noexcept
{
    const bool negative = SignAndExponent() & kSignBit;
    const int exponent = SignAndExponent() & kExponentMask;
    const std::uint64_t significand = Significand();

    double magnitude = 0;
    if (exponent == kExponentMask) {
        // The integer bit is ignored here, so the other 63 bits tell infinity from NaN.
        const bool infinity = (significand & ~kIntegerBit) == 0;
        if (infinity) {
            magnitude = std::numeric_limits<double>::infinity();
        } else {
            const std::uint64_t payload = (significand >> 11) & kDoubleFractionMask;
            const std::uint64_t quiet = 1ULL << 51;
            return BitCast<double>((negative ? 1ULL << 63 : 0) | (0x7FFULL << 52) | quiet | payload);
        }
    } else if (significand != 0) {
        // Unnormals and pseudo-denormals are read for the number their bits spell out.
        const int scale = (exponent == 0 ? 1 : exponent) - kExtendedBias - 63;
        // Brings the highest set bit to bit 63, so that 53 significant bits are kept for unnormal
        // input too; the exponent given to ldexp takes the shift back.
        const int leading = std::countl_zero(significand);
        // Round the significand to 53 bits once, by hand, so no second rounding happens in ldexp
        // unless the result falls among the double denormals.
        std::uint64_t top = significand << leading;
        const int dropped = 11;
        std::uint64_t kept = top >> dropped;
        const std::uint64_t rest = top & ((1ULL << dropped) - 1);
        const std::uint64_t half = 1ULL << (dropped - 1);
        // Ties go to the even neighbour: 0x8000000000000400 drops exactly half and keeps its even
        // value, while 0x8000000000000C00 rounds up. A carry to 2^53 still converts exactly.
        if (rest > half || (rest == half && (kept & 1)))
            ++kept;
        magnitude = std::ldexp(static_cast<double>(kept), scale - leading + dropped);
    }
    // Also gives a negative zero its sign.
    return negative ? -magnitude : magnitude;
}

bool Extended80::IsExactDouble() const noexcept
{
    // Bytes are compared, not values, so an unnormal answers false even when a double can hold its
    // number.
    return FromDouble(ToDouble()) == *this;
}
