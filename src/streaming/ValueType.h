#pragma once

#include <cstdint>
#include <string_view>

// The kind byte that precedes every value in a component stream.
enum class TValueType : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

inline constexpr std::uint8_t kLastValueType = static_cast<std::uint8_t>(TValueType::vaDouble);

// The enumeration's own name of a kind, e.g. "vaInt16".
std::string_view ValueTypeName(TValueType kind) noexcept;

bool IsIntegerKind(TValueType kind) noexcept;
bool IsStringKind(TValueType kind) noexcept;
// The floating kinds, currency included.
bool IsFloatKind(TValueType kind) noexcept;
// The smallest of vaInt8, vaInt16, vaInt32 and vaInt64 that holds the value.
TValueType NarrowestIntegerKind(std::int64_t value) noexcept;
bool IntegerFitsKind(std::int64_t value, TValueType kind) noexcept;
