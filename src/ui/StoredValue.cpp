/*
 * Narrows stored values to what a property setter can hold, throwing the same EReadError whenever
 * a check here fails.
 */
#include "ui/StoredValue.h"

#include "runtime/ClassInfo.h"
#include "runtime/Exception.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
[[noreturn]] void Invalid()
{
    throw EReadError(std::string(kInvalidPropertyValue));
}
}

namespace StoredValue {

int ToInt(const StreamValue& value, int minimum, int maximum)
{
    const std::int64_t number = value.AsInteger();
    // Compared at 64 bits, before the cast could lose high bits; both limits are allowed.
    if (number < minimum || number > maximum)
        Invalid();
    return static_cast<int>(number);
}

float ToFloat(const StreamValue& value)
{
    const double number = value.AsFloat();
    // NaN would pass the range comparison, hence the separate test. 1e39 is finite as a double but
    // beyond float's maximum of about 3.4e38, so it is refused.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        Invalid();
    return static_cast<float>(number);
}

std::vector<std::string> ToNames(const StreamValue& value, std::initializer_list<std::string_view> allowed)
{
    const StreamValue::Names& names = value.AsSet();
    for (const std::string& name : names)
        if (std::none_of(allowed.begin(), allowed.end(), [&](std::string_view known) { return SameText(known, name); }))
            Invalid();
    // Names keep their stored spelling, and an empty set passes.
    return names;
}

}
