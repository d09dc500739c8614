#include "runtime/ThrowSite.h"

#include <cxxabi.h>

namespace {

struct ThrowSite {
    const std::type_info* Type = nullptr;
    const void* Address = nullptr;
};

// The program raises exceptions on its GUI thread only.
ThrowSite lastThrow;

} // namespace

void RecordThrowSite(const std::type_info* type, const void* address) noexcept
{
    lastThrow = {type, address};
}

const void* CurrentThrowSite() noexcept
{
    const std::type_info* current = abi::__cxa_current_exception_type();
    return current && lastThrow.Type && *current == *lastThrow.Type ? lastThrow.Address : nullptr;
}
