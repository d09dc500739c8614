#pragma once

#include "streaming/StreamValue.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Conversions of stored values for property setters; a value out of range or of the wrong kind
// gives EReadError("Invalid property value").
namespace StoredValue {

int ToInt(const StreamValue& value, int minimum, int maximum);
// A finite single-precision number.
float ToFloat(const StreamValue& value);
// A set whose elements are all among the allowed names (compared without regard to case).
std::vector<std::string> ToNames(const StreamValue& value, std::initializer_list<std::string_view> allowed);

}
