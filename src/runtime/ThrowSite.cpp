#include "runtime/ThrowSite.h"

#include <cstring>
#include <exception>

namespace {

struct ThrowSite {
    const void* Object = nullptr;
    const std::type_info* Type = nullptr;
    const void* Address = nullptr;
};

thread_local ThrowSite lastThrow;

// The C++ runtime's exception pointer is the address of the thrown object it refers to.
const void* ThrownObject(const std::exception_ptr& exception) noexcept
{
    static_assert(sizeof exception == sizeof(void*));
    const void* object = nullptr;
    std::memcpy(&object, static_cast<const void*>(&exception), sizeof object);
    return object;
}

} // namespace

void RecordThrowSite(const void* object, const std::type_info* type, const void* address) noexcept
{
    lastThrow = {object, type, address};
}

void EndOfHandler() noexcept
{
    if (lastThrow.Object && std::uncaught_exceptions() == 0 && !std::current_exception())
        lastThrow = {};
}

const void* CurrentThrowSite() noexcept
{
    if (!lastThrow.Object)
        return nullptr;
    // The object, not only its type: a later throw that the hook missed must not take an older
    // throw's address.
    const std::exception_ptr current = std::current_exception();
    return current && ThrownObject(current) == lastThrow.Object ? lastThrow.Address : nullptr;
}
