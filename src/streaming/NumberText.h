#pragma once

#include <charconv>
#include <string>

// Decimal text of binary floating-point numbers, built on the C library's correctly rounded
// conversions so that every build (including ones whose standard library lacks floating-point
// to_chars and from_chars) writes and reads the same characters.
namespace NumberText {

// The shortest text that reads back to exactly this value, fixed ("0.001") or scientific
// ("1.5e-07", "1e+22"), whichever is shorter, fixed on a tie; "inf", "-inf", "nan", "-nan".
std::string Shortest(double value);
std::string Shortest(float value);

// Fixed notation with exactly `decimals` digits after the point, correctly rounded.
std::string Fixed(double value, int decimals);

// Reads an optional '-', digits with an optional point and exponent, or inf, infinity, nan,
// nan(chars), from the front of [first, last); no leading blanks or '+', no hexadecimal.
// ec is invalid_argument when nothing matches (ptr == first), result_out_of_range when the
// number overflows to infinity or underflows to zero (ptr past the match); value is set only
// on success.
std::from_chars_result Read(const char* first, const char* last, double& value);
std::from_chars_result Read(const char* first, const char* last, float& value);

}
