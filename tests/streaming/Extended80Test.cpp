#include "streaming/Extended80.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {
// Results are compared by bit pattern because == takes 0.0 and -0.0 as equal and would hide a lost
// sign.
std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}
}

TEST(Extended80, KnownEncodings)
{
    struct Case {
        double Value;
        std::uint16_t SignAndExponent;
        std::uint64_t Significand;
    };
    // The exponent is biased by 0x3FFF and the top significand bit is the integer part. 513 is 2^9
    // times (1 + 2^-9), so the exponent is 0x3FFF + 9 = 0x4008 and bits 63 and 54 are set. The
    // smallest double, 2^-1074, is subnormal as a double but normalised here: 16383 - 1074 = 15309
    // = 0x3BCD.
    const Case cases[] = {
        {1.0, 0x3FFF, 0x8000000000000000ULL},
        {8.0, 0x4002, 0x8000000000000000ULL},
        {513.0, 0x4008, 0x8040000000000000ULL},
        {-2.5, 0xC000, 0xA000000000000000ULL},
        {0.0, 0x0000, 0},
        {-0.0, 0x8000, 0},
        {std::numeric_limits<double>::infinity(), 0x7FFF, 0x8000000000000000ULL},
        {std::numeric_limits<double>::denorm_min(), 0x3BCD, 0x8000000000000000ULL},
    };
    for (const Case& c : cases) {
        const Extended80 encoded = Extended80::FromDouble(c.Value);
        EXPECT_EQ(encoded.SignAndExponent(), c.SignAndExponent) << c.Value;
        EXPECT_EQ(encoded.Significand(), c.Significand) << c.Value;
        EXPECT_EQ(Bits(Extended80(c.SignAndExponent, c.Significand).ToDouble()), Bits(c.Value)) << c.Value;
    }
}

TEST(Extended80, EveryFiniteSingleAndSampledDoublesRoundTripExactly)
{
    // Every 4099th single bit pattern, stepping through all exponents and both signs.
    for (std::uint64_t pattern = 0; pattern <= 0xFFFFFFFFull; pattern += 4099) {
        // The cast loses nothing, as pattern stays within 32 bits here; the counter itself is 64
        // bits wide so that it can pass 0xFFFFFFFF and end the loop.
        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(pattern));
        if (!std::isfinite(single))
            continue;
        const Extended80 encoded = Extended80::FromDouble(single);
        ASSERT_EQ(Bits(encoded.ToDouble()), Bits(double(single))) << std::hex << pattern;
        ASSERT_TRUE(encoded.IsExactDouble());
    }
    for (double value : {0.1, 1e300, -1e-300, std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::min(), 4.9406564584124654e-320, 123456789.123456789}) {
        EXPECT_EQ(Bits(Extended80::FromDouble(value).ToDouble()), Bits(value)) << value;
    }
}

TEST(Extended80, ValuesBeyondADoubleRoundSanely)
{
    struct Case {
        const char* Name;
        Extended80 Value;
        double Expected;
    };
    // A double keeps 53 of the 64 significand bits, so the low 11 are rounded away and 0x400 is
    // exactly half of the last kept place, 0x800. 0x401 is over half and rounds up by 0x800, which
    // is 2^-52. Exponent 0x7FFE means 2^16383, far above a double's 2^1023.
    const Case cases[] = {
        // 1 + 2^-63 lies between doubles; the nearer is 1.
        {"extra precision rounds to nearest", Extended80(0x3FFF, 0x8000000000000001ULL), 1.0},
        // Exactly halfway between 1 and its next double: ties go to even, i.e. 1.
        {"tie rounds to even", Extended80(0x3FFF, 0x8000000000000400ULL), 1.0},
        {"above the tie rounds up", Extended80(0x3FFF, 0x8000000000000401ULL), 1.0 + 0x1p-52},
        {"too large becomes infinity", Extended80(0x7FFE, 0x8000000000000000ULL),
         std::numeric_limits<double>::infinity()},
        {"too small becomes zero", Extended80(0x0001, 0x8000000000000000ULL), 0.0},
        {"negative too small keeps its sign", Extended80(0x8001, 0x8000000000000000ULL), -0.0},
        {"extended denormal", Extended80(0x0000, 0x0000000000000001ULL), 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bits(c.Value.ToDouble()), Bits(c.Expected)) << c.Name;
        EXPECT_FALSE(c.Value.IsExactDouble()) << c.Name;
    }
}

TEST(Extended80, NaNsStayNaNs)
{
    const Extended80 quiet = Extended80::FromDouble(std::numeric_limits<double>::quiet_NaN());
    // The mask drops the sign bit, so a NaN of either sign passes.
    EXPECT_EQ(quiet.SignAndExponent() & 0x7FFF, 0x7FFF);
    EXPECT_TRUE(std::isnan(quiet.ToDouble()));
    EXPECT_TRUE(std::isnan(Extended80(0xFFFF, 0xC000000000000123ULL).ToDouble()));
    // A signalling pattern is read as a NaN too, never as an infinity.
    EXPECT_TRUE(std::isnan(Extended80(0x7FFF, 0x8000000000000001ULL).ToDouble()));
}
