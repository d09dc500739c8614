#pragma once

#include <string_view>

// The names a stream carries (classes, components, properties, identifiers, set elements) are
// ASCII identifiers; a dot may join the parts of a dotted property name.
namespace Identifier {

constexpr bool IsStart(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

constexpr bool IsPart(char c) noexcept
{
    return IsStart(c) || (c >= '0' && c <= '9') || c == '.';
}

constexpr bool IsValid(std::string_view name) noexcept
{
    if (name.empty() || !IsStart(name.front()) || name.back() == '.')
        return false;
    for (char c : name)
        if (!IsPart(c))
            return false;
    return true;
}

}
