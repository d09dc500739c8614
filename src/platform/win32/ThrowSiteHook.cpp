// The executable is linked with --wrap=__cxa_throw: every throw, the runtime library's own
// included, comes here first and records where it was raised.
#include "runtime/ThrowSite.h"

#include <typeinfo>

// The destructor is passed on untouched; on 32-bit Windows its calling convention is not the default one.
using ThrownDestructor = void*;

extern "C" {
[[noreturn]] void __real___cxa_throw(void* object, std::type_info* type, ThrownDestructor destroy);

[[noreturn]] void __wrap___cxa_throw(void* object, std::type_info* type, ThrownDestructor destroy)
{
    RecordThrowSite(type, __builtin_return_address(0));
    __real___cxa_throw(object, type, destroy);
}
}
