/*
 * Compares NumberText with std::to_chars and std::from_chars, which give the expected result at
 * run time, so the tables hold inputs and no expected output. Shortest and Fixed are compared as
 * text, and Read by error code, stop position and value. Edge cases picked by hand are joined by
 * sweeps over powers of two and ten and by random bit patterns from fixed seeds, so a failure
 * repeats on the next run. The printing sweeps use ASSERT and stop at the first mismatch, while
 * the tables use EXPECT and go on.
 */
#include "streaming/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

// The standard library's conversions are the reference: the unit must give the very same
// characters and the very same reading.
namespace {

template <class Float>
std::string Reference(Float value)
{
    char buffer[64];
    // Without a format argument to_chars gives the shortest text that reads back to the same
    // value, fixed or scientific. It writes no terminating null, so the string is cut at the
    // returned pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

template <class Float>
void ExpectSameReading(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // Both start from the same number because from_chars leaves its output alone when it fails.
    // Read has to do the same, or the comparison at the end sees a difference.
    Float expected = 7, actual = 7;
    const auto want = std::from_chars(first, last, expected);
    const auto got = NumberText::Read(first, last, actual);
    EXPECT_EQ(static_cast<int>(got.ec), static_cast<int>(want.ec)) << '"' << text << '"';
    EXPECT_EQ(got.ptr - first, want.ptr - first) << '"' << text << '"';
    // A NaN's payload is left out of the comparison; its sign still counts.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << '"' << text << '"';
        EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << '"' << text << '"';
    } else {
        EXPECT_EQ(Bits(actual), Bits(expected)) << '"' << text << '"';
    }
}

std::string Fixed18Reference(double value)
{
    // The largest double has 309 digits before the point, so with sign, point and 18 decimals the
    // text takes up to 329 characters.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 18);
    return std::string(buffer, result.ptr);
}

using DoubleLimits = std::numeric_limits<double>;
using FloatLimits = std::numeric_limits<float>;

}

TEST(NumberText, ShortestDoubleEdgeCases)
{
    // Some literals are not doubles themselves: 9007199254740993 is 2^53 + 1, halfway between two
    // doubles, and is stored as 9007199254740992.
    const double cases[] = {
        0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 100.0, 123.456, 1e15, 1e16, 1e17, 1e21, 1e22, 1e23,
        -1e22, 123456789012345680000.0, 9007199254740993.0, 0.001, 0.0001, 1e-5, 1.5e-7, 12345678.9, 1e-4 * 3,
        DoubleLimits::min(), DoubleLimits::max(), DoubleLimits::lowest(), DoubleLimits::denorm_min(),
        -DoubleLimits::denorm_min(), 5e-324, 2.2250738585072009e-308, 1.7976931348623157e308 / 2, 0.5, 8.0,
        2.5e-5, 1234567890123456789.0, 1e100, 1e-100, 5.0e-5, 9.5367431640625e-07, 4.35, 0.30000000000000004,
        DoubleLimits::infinity(), -DoubleLimits::infinity(), DoubleLimits::quiet_NaN(), -DoubleLimits::quiet_NaN(),
    };
    for (const double value : cases)
        EXPECT_EQ(NumberText::Shortest(value), Reference(value)) << Reference(value);
}

TEST(NumberText, ShortestFloatEdgeCases)
{
    const float cases[] = {
        0.0f, -0.0f, 1.0f, 0.1f, 0.2f, 1.0f / 3, 1e10f, 1e-10f, 16777217.0f, 3.4e38f, 0.001f, 1e-4f, 1.5e-7f,
        123456.79f, 1e7f, 1e8f, FloatLimits::min(), FloatLimits::max(), FloatLimits::lowest(), FloatLimits::denorm_min(),
        FloatLimits::infinity(), -FloatLimits::infinity(), FloatLimits::quiet_NaN(), -FloatLimits::quiet_NaN(),
    };
    for (const float value : cases)
        EXPECT_EQ(NumberText::Shortest(value), Reference(value)) << Reference(value);
}

// At a power of two the gap below is half the gap above; every power of two and its neighbours
// is checked, since a random sweep of bit patterns almost never lands there.
TEST(NumberText, ShortestAroundEveryPowerOfTwo)
{
    // min_exponent - digits is -1021 - 53 = -1074 for double and, in the second loop, -125 - 24 =
    // -149 for float. These are the exponents of the smallest subnormals, so subnormal powers are
    // covered too.
    for (int exponent = DoubleLimits::min_exponent - DoubleLimits::digits; exponent < DoubleLimits::max_exponent; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        for (const double value : {power, std::nextafter(power, 0.0), std::nextafter(power, DoubleLimits::infinity())})
            ASSERT_EQ(NumberText::Shortest(value), Reference(value)) << Reference(value);
    }
    for (int exponent = FloatLimits::min_exponent - FloatLimits::digits; exponent < FloatLimits::max_exponent; ++exponent) {
        const float power = std::ldexp(1.0f, exponent);
        for (const float value : {power, std::nextafter(power, 0.0f), std::nextafter(power, FloatLimits::infinity())})
            ASSERT_EQ(NumberText::Shortest(value), Reference(value)) << Reference(value);
    }
}

// Around the switch between fixed and scientific: every power of ten and its neighbours, and a
// few digits more or fewer.
TEST(NumberText, ShortestAroundEveryPowerOfTen)
{
    for (int exponent = -325; exponent <= 308; ++exponent) {
        for (const char* digits : {"1", "12", "123456", "1234567890123", "17"}) {
            // At the ends of the range strtod gives zero, as for 1e-325, or infinity, as for
            // 12e308, so those are compared as well.
            const double value = std::strtod((std::string(digits) + "e" + std::to_string(exponent)).c_str(), nullptr);
            for (const double near : {value, std::nextafter(value, 0.0), std::nextafter(value, DoubleLimits::infinity())})
                ASSERT_EQ(NumberText::Shortest(near), Reference(near)) << Reference(near);
            const float single = static_cast<float>(value);
            ASSERT_EQ(NumberText::Shortest(single), Reference(single)) << Reference(single);
        }
    }
}

TEST(NumberText, ShortestRandomBitPatterns)
{
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 100000; ++i) {
        // Infinities, NaNs and subnormals take part too: one exponent field in 2048 is an infinity
        // or a NaN, about 49 of these draws.
        const double value = std::bit_cast<double>(random());
        ASSERT_EQ(NumberText::Shortest(value), Reference(value)) << Reference(value);
        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        ASSERT_EQ(NumberText::Shortest(single), Reference(single)) << Reference(single);
    }
}

TEST(NumberText, FixedWithEighteenDecimals)
{
    // 5e-19 is half of the last decimal place, so its rounding hangs on the exact binary value and
    // not on the literal.
    const double cases[] = {0.0, -0.0, 8.0, -8.5, 0.1, 1.0 / 3, 1e-19, 5e-19, 1e15, 1e22, DoubleLimits::max(),
                            DoubleLimits::denorm_min(), -123.456};
    for (const double value : cases)
        EXPECT_EQ(NumberText::Fixed(value, 18), Fixed18Reference(value)) << Fixed18Reference(value);
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) {
            ASSERT_EQ(NumberText::Fixed(value, 18), Fixed18Reference(value)) << Fixed18Reference(value);
        }
    }
}

TEST(NumberText, ReadsAsTheStandardLibraryDoes)
{
    // Several numbers sit on either side of a rounding limit. Half of the smallest double is about
    // 2.47032822920623272e-324, so the text ending in 328 rounds up to that double and the one
    // ending in 327 falls to zero. Likewise 1.7976931348623158e308 still rounds to the largest
    // double, while 1.7976931348623159e308 is out of range.
    const char* const cases[] = {
        "0", "-0", "0.000", "0e999", "1", "-1.5", "1.5E3", "1.5e+3", "1.5e-3", ".5", "5.", "00012", "123456789012345678901234567890",
        "0.1", "0.30000000000000004", "4.9406564584124654e-324", "5e-324", "3e-324", "2.4703282292062328e-324",
        "2.4703282292062327e-324", "2e-324", "1e-400", "-1e-400", "2.2250738585072011e-308", "1e-320",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "-1e309",
        "1e-45", "1.4e-45", "7.006e-46", "7e-46", "1e-46", "3.4028234e38", "3.4028235e38", "3.4028236e38", "1e39",
        "inf", "-INF", "Infinity", "infinit", "infx", "nan", "-nan", "NaN(abc_1)", "nan(", "nan()",
        // Where the match stops, and what does not match at all.
        "1e", "1e+", "1e-x", "1.5E3x", "1..5", "12abc", "0x10", "-", "+1", ".", "-.e1", " 1", "", "e5", "1,5",
    };
    for (const char* text : cases) {
        ExpectSameReading<double>(text);
        ExpectSameReading<float>(text);
    }
}

// What the printer writes reads back to the same value.
TEST(NumberText, RandomShortestTextReadsBack)
{
    std::mt19937_64 random(99);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(random());
        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        ExpectSameReading<double>(Reference(value));
        ExpectSameReading<float>(Reference(single));
        // Reading a double's text as a float checks the rounding of long digit strings and also
        // range errors, since only about 277 of the 2048 double exponents lie within a float's
        // range.
        ExpectSameReading<float>(Reference(value));
    }
}
