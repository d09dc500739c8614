/*
 * Names value kinds, sorts them into groups and tells which integer kinds can hold a number.
 * NarrowestIntegerKind and IntegerFitsKind share one range test, so the kind the first picks is
 * accepted by the second.
 */
#include "streaming/ValueType.h"

#include <array>
#include <limits>

namespace {
// Indexed by the enumerator's number, so the order must follow TValueType. Too many names fail to
// compile, but a missing one only leaves an empty entry at the end.
constexpr std::array<std::string_view, kLastValueType + 1> kNames{
    "vaNull",   "vaList",   "vaInt8",    "vaInt16",  "vaInt32",  "vaExtended",   "vaString", "vaIdent",
    "vaFalse",  "vaTrue",   "vaBinary",  "vaSet",    "vaLString", "vaNil",       "vaCollection",
    "vaSingle", "vaCurrency", "vaDate",  "vaWString", "vaInt64", "vaUTF8String", "vaDouble",
};

template <class T>
bool Fits(std::int64_t value) noexcept
{
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}
}

std::string_view ValueTypeName(TValueType kind) noexcept
{
    const auto index = static_cast<std::size_t>(kind);
    // A kind cast from a byte can lie outside the enumeration; 22 gets the fallback text and does
    // not index past the table.
    return index < kNames.size() ? kNames[index] : std::string_view("unknown value kind");
}

bool IsIntegerKind(TValueType kind) noexcept
{
    // vaCurrency is left out although its payload is an integer as well.
    return kind == TValueType::vaInt8 || kind == TValueType::vaInt16 || kind == TValueType::vaInt32 ||
           kind == TValueType::vaInt64;
}

bool IsStringKind(TValueType kind) noexcept
{
    return kind == TValueType::vaString || kind == TValueType::vaLString || kind == TValueType::vaWString ||
           kind == TValueType::vaUTF8String;
}

bool IsFloatKind(TValueType kind) noexcept
{
    return kind == TValueType::vaExtended || kind == TValueType::vaSingle || kind == TValueType::vaDouble ||
           kind == TValueType::vaDate || kind == TValueType::vaCurrency;
}

TValueType NarrowestIntegerKind(std::int64_t value) noexcept
{
    // Tested from the smallest up, so the first fit is the narrowest: 127 gives vaInt8, 128 gives
    // vaInt16 and -32769 gives vaInt32.
    if (Fits<std::int8_t>(value))
        return TValueType::vaInt8;
    if (Fits<std::int16_t>(value))
        return TValueType::vaInt16;
    if (Fits<std::int32_t>(value))
        return TValueType::vaInt32;
    return TValueType::vaInt64;
}

bool IntegerFitsKind(std::int64_t value, TValueType kind) noexcept
{
    switch (kind) {
    case TValueType::vaInt8: return Fits<std::int8_t>(value);
    case TValueType::vaInt16: return Fits<std::int16_t>(value);
    case TValueType::vaInt32: return Fits<std::int32_t>(value);
    case TValueType::vaInt64: return true;
    // StreamValue::IntegerOfKind relies on this to refuse kinds that are not integers.
    default: return false;
    }
}
