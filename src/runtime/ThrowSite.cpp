#include "runtime/ThrowSite.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <mutex>
#include <utility>

namespace {

struct ThrowSite {
    const void* Object = nullptr;
    const void* Address = nullptr;
    ThrownDestructor Destroy = nullptr;
};

// One record per thrown object alive anywhere: a handler may keep one in an exception_ptr and
// another thread may rethrow or free it. A fixed table, because recording must not allocate (and
// so throw) inside the throw itself; only nested or kept exceptions are alive at once.
constexpr std::size_t kMaxLiveThrows = 32;

std::mutex sitesLock;
std::array<ThrowSite, kMaxLiveThrows> sites;

ThrowSite* Find(const void* object) noexcept
{
    auto found = std::find_if(sites.begin(), sites.end(), [object](const ThrowSite& site) { return site.Object == object; });
    return found == sites.end() ? nullptr : &*found;
}

// The C++ runtime's exception pointer is the address of the thrown object it refers to.
const void* ThrownObject(const std::exception_ptr& exception) noexcept
{
    static_assert(sizeof exception == sizeof(void*));
    const void* object = nullptr;
    std::memcpy(&object, static_cast<const void*>(&exception), sizeof object);
    return object;
}

// The object is being destroyed: drops its record, then runs its own destructor if it has one.
THROWN_OBJECT_DESTRUCTOR_BEGIN
void THROWN_OBJECT_DESTRUCTOR DestroyRecordedObject(void* object)
{
    ThrownDestructor destroy = nullptr;
    {
        const std::lock_guard lock(sitesLock);
        if (ThrowSite* site = Find(object))
            destroy = std::exchange(*site, {}).Destroy;
    }
    if (destroy)
        destroy(object);
}
THROWN_OBJECT_DESTRUCTOR_END

} // namespace

ThrownDestructor RecordThrowSite(const void* object, const void* address, ThrownDestructor destroy) noexcept
{
    const std::lock_guard lock(sitesLock);
    ThrowSite* free = Find(nullptr);
    if (!free)
        return destroy;
    *free = {object, address, destroy};
    return &DestroyRecordedObject;
}

const void* CurrentThrowSite() noexcept
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return nullptr;
    const std::lock_guard lock(sitesLock);
    const ThrowSite* site = Find(ThrownObject(current));
    return site ? site->Address : nullptr;
}
