#pragma once

#include <type_traits>

// std::bit_cast, which the web build's standard library lacks; both compilers have the builtin.
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To BitCast(const From& from) noexcept
{
    return __builtin_bit_cast(To, from);
}
