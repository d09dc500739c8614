// The program is linked with --wrap=__cxa_throw: every throw compiled into it (on Windows the
// statically linked C++ runtime's own too) comes here first and records where it was raised. The
// record lasts as long as the thrown object: the object's destructor is ours, which drops the record
// and then runs the object's own.
#include "runtime/ThrowSite.h"

#include <typeinfo>

namespace {

THROWN_OBJECT_DESTRUCTOR_BEGIN
void THROWN_OBJECT_DESTRUCTOR DestroyThrownObject(void* object)
{
    if (const ThrownDestructor destroy = ForgetThrowSite(object))
        destroy(object);
}
THROWN_OBJECT_DESTRUCTOR_END

} // namespace

extern "C" {
[[noreturn]] void __real___cxa_throw(void* object, std::type_info* type, ThrownDestructor destroy);

[[noreturn]] void __wrap___cxa_throw(void* object, std::type_info* type, ThrownDestructor destroy)
{
    // The call's last byte: a call that never returns may end its function, and the address after
    // it would then belong to the next one.
    const void* raisedAt = static_cast<const char*>(__builtin_return_address(0)) - 1;
    if (RecordThrowSite(object, raisedAt, destroy))
        destroy = &DestroyThrownObject;
    __real___cxa_throw(object, type, destroy);
}
}
