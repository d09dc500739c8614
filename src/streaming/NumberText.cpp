/*
 * Converts floating-point numbers to and from text through the C library, independently of the
 * locale's decimal point. Reading first finds the longest number at the start of the range, then
 * converts just that part and sorts out range errors. The shortest form is found by printing with
 * ever more digits until the text reads back to the same value, so writing relies on the same
 * conversion as reading.
 */
#include "streaming/NumberText.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

// The C conversions follow LC_NUMERIC, which a host toolkit may set from the user's
// environment; the text always uses '.', so it is swapped for the locale's point both ways.
namespace {

// The view points into storage owned by the C library, which a later setlocale or localeconv call
// may change, so callers use it at once and do not keep it.
std::string_view LocalePoint()
{
    const char* point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? point : ".";
}

std::string Printed(const char* format, int precision, double value)
{
    // The first call only measures; the second writes, with one extra character for the terminator
    // that the resize then removes.
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(static_cast<std::size_t>(size));
    const std::string_view point = LocalePoint();
    if (point != ".") {
        // The locale's point may be longer than one byte, hence the replacement by its size. Text
        // without decimals has no point to find.
        const std::size_t at = text.find(point);
        if (at != std::string::npos)
            text.replace(at, point.size(), ".");
    }
    return text;
}

// strtod and strtof on text that Match has already checked.
template <class Float>
Float Converted(std::string text)
{
    const std::string_view point = LocalePoint();
    if (point != ".") {
        const std::size_t at = text.find('.');
        if (at != std::string::npos)
            text.replace(at, 1, point);
    }
    // A float is converted directly, because going through double would round twice and could land
    // on a neighbouring float.
    if constexpr (sizeof(Float) == sizeof(float))
        return std::strtof(text.c_str(), nullptr);
    else
        return std::strtod(text.c_str(), nullptr);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The word must be in lower case: setting bit 0x20 folds only the text's letters. The length check
// keeps the loop inside the range.
bool StartsWithNoCase(const char* first, const char* last, std::string_view word)
{
    if (static_cast<std::size_t>(last - first) < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((first[i] | 0x20) != word[i])
            return false;
    return true;
}

struct Match {
    const char* Stop = nullptr; // == first when nothing matches
    bool Special = false;       // inf or nan
    // Tells a true zero from an underflow: "1e-999" sets it, "0.000" does not.
    bool NonZeroDigit = false;
};

// Accepts a leading '-' but no '+' and no blanks, and leaves Stop at first when there is no
// number.
Match MatchNumber(const char* first, const char* last)
{
    Match match;
    match.Stop = first;
    const char* p = first;
    if (p != last && *p == '-')
        ++p;
    if (StartsWithNoCase(p, last, "inf")) {
        p += 3;
        // "inf" is already consumed, so the rest of "infinity" is five letters; a partial word
        // such as "infin" matches just "inf".
        if (StartsWithNoCase(p, last, "inity"))
            p += 5;
        match.Stop = p;
        match.Special = true;
        return match;
    }
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_'))
                ++q;
            // The parenthesised part counts only when it is closed; otherwise the match ends right
            // after "nan".
            if (q != last && *q == ')')
                p = q + 1;
        }
        match.Stop = p;
        match.Special = true;
        return match;
    }
    // Counted over both sides of the point, so "5." and ".5" match but "." and "-" do not.
    std::size_t digits = 0;
    auto readDigits = [&] {
        for (; p != last && IsDigit(*p); ++p, ++digits)
            match.NonZeroDigit |= *p != '0';
    };
    readDigits();
    if (p != last && *p == '.') {
        ++p;
        readDigits();
    }
    if (digits == 0)
        return match;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        // An exponent needs at least one digit: "2e+" matches only "2", leaving "e+" unread.
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q))
                ++q;
            p = q;
        }
    }
    match.Stop = p;
    return match;
}

template <class Float>
std::from_chars_result ReadFloat(const char* first, const char* last, Float& value)
{
    const Match match = MatchNumber(first, last);
    if (match.Stop == first)
        return {first, std::errc::invalid_argument};
    // The copy gives strtod and strtof the terminator they need and stops them from reading beyond
    // the match.
    const Float read = Converted<Float>(std::string(first, match.Stop));
    // Infinity from ordinary digits means overflow, and zero despite a nonzero digit means
    // underflow. On either error value is left as it was.
    if (!match.Special && (std::isinf(read) || (read == 0 && match.NonZeroDigit)))
        return {match.Stop, std::errc::result_out_of_range};
    value = read;
    return {match.Stop, std::errc()};
}

// Significant digits (no trailing zeros) and decimal exponent of a correctly rounded
// scientific text such as "1.2500e-07".
struct Decimal {
    // The point belongs after the first digit: "125" with exponent -7 is 1.25e-07.
    std::string Digits;
    int Exponent = 0;
};

// The text must contain an 'e'; digits are collected only before it, so those of the exponent stay
// out.
Decimal Parsed(const std::string& scientific)
{
    Decimal decimal;
    const std::size_t e = scientific.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (IsDigit(scientific[i]))
            decimal.Digits += scientific[i];
    decimal.Exponent = std::atoi(scientific.c_str() + e + 1);
    while (decimal.Digits.size() > 1 && decimal.Digits.back() == '0')
        decimal.Digits.pop_back();
    return decimal;
}

// The same number of digits, one unit larger in the last place.
Decimal NextUp(Decimal decimal, std::size_t places)
{
    // Parsed trimmed trailing zeros, so they are put back first: "12" at three places is "120",
    // and the next one up is "121".
    decimal.Digits.resize(places, '0');
    std::size_t i = places;
    while (i > 0 && decimal.Digits[i - 1] == '9')
        decimal.Digits[--i] = '0';
    // Every digit was a nine: "999" has become "000", then turns into "100" with the exponent
    // raised by one.
    if (i == 0) {
        decimal.Digits.insert(decimal.Digits.begin(), '1');
        decimal.Digits.pop_back();
        ++decimal.Exponent;
    } else {
        ++decimal.Digits[i - 1];
    }
    while (decimal.Digits.size() > 1 && decimal.Digits.back() == '0')
        decimal.Digits.pop_back();
    return decimal;
}

std::string Scientific(const Decimal& decimal)
{
    std::string text(1, decimal.Digits[0]);
    if (decimal.Digits.size() > 1) {
        text += '.';
        text.append(decimal.Digits, 1);
    }
    text += decimal.Exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(decimal.Exponent);
    // Pads the exponent to two digits as printf does, which also matters to the length comparison
    // in ShortestOf.
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

template <class Float>
bool ReadsBack(const Decimal& decimal, Float magnitude)
{
    return Converted<Float>(Scientific(decimal)) == magnitude;
}

template <class Float>
std::string ShortestOf(Float value)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    const Float magnitude = std::fabs(value);
    if (std::isinf(magnitude))
        return sign + "inf";
    if (magnitude == 0)
        return sign + "0";

    // The correctly rounded decimal with the fewest digits that reads back. At a power of two
    // the gap below is half the gap above, so the nearest decimal may miss while the next one
    // up, farther away but on the wider side, still reads back.
    int exponent = 0;
    // The smallest normal number is left out because the subnormals below it are spaced as widely
    // as the numbers above it.
    const bool powerOfTwo = std::frexp(magnitude, &exponent) == Float(0.5)
                            && magnitude > std::numeric_limits<Float>::min();
    Decimal decimal;
    // The loop ends by itself, as 9 significant digits for a float and 17 for a double are enough
    // to read back.
    for (int places = 1;; ++places) {
        decimal = Parsed(Printed("%.*e", places - 1, static_cast<double>(magnitude)));
        if (ReadsBack(decimal, magnitude))
            break;
        if (powerOfTwo) {
            const Decimal up = NextUp(decimal, static_cast<std::size_t>(places));
            if (ReadsBack(up, magnitude)) {
                decimal = up;
                break;
            }
        }
    }

    const std::string scientific = Scientific(decimal);
    const int digits = static_cast<int>(decimal.Digits.size());
    std::string fixed;
    // Digits "12" with exponent 3 is 1200, which has nothing after the point.
    if (decimal.Exponent >= digits - 1) {
        // A whole number: its exact digits, as fixed notation without decimals writes it.
        fixed = Printed("%.*f", 0, static_cast<double>(magnitude));
    } else if (decimal.Exponent < 0) {
        // Digits "125" with exponent -3 get two zeros after the point: 0.00125.
        fixed = "0.";
        fixed.append(static_cast<std::size_t>(-decimal.Exponent - 1), '0');
        fixed += decimal.Digits;
    } else {
        fixed = decimal.Digits;
        // Digits "1234" with exponent 1 become 12.34.
        fixed.insert(static_cast<std::size_t>(decimal.Exponent) + 1, ".");
    }
    // A tie goes to fixed notation: 10000 is as long as 1e+04 and stays, while 100000 becomes
    // 1e+05.
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}

namespace NumberText {

std::string Shortest(double value) { return ShortestOf(value); }

// Kept apart from the double overload because fewer digits identify a float: 0.1f gives "0.1", but
// widened to double it would need many more.
std::string Shortest(float value) { return ShortestOf(value); }

std::string Fixed(double value, int decimals) { return Printed("%.*f", decimals, value); }

// Reports like std::from_chars: ptr is the end of the matched text, or first when nothing matched.
std::from_chars_result Read(const char* first, const char* last, double& value)
{
    return ReadFloat(first, last, value);
}

std::from_chars_result Read(const char* first, const char* last, float& value)
{
    return ReadFloat(first, last, value);
}

}
