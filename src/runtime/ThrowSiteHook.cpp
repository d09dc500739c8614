// The program is linked with --wrap=__cxa_throw and --wrap=__cxa_end_catch: every throw compiled
// into it (on Windows the statically linked C++ runtime's own too) comes here first and records where
// it was raised, and the end of every handler lets the record go once nothing is being handled.
#include "runtime/ThrowSite.h"

#include <typeinfo>

// The destructor is passed on untouched; on 32-bit Windows its calling convention is not the default one.
using ThrownDestructor = void*;

extern "C" {
[[noreturn]] void __real___cxa_throw(void* object, std::type_info* type, ThrownDestructor destroy);

[[noreturn]] void __wrap___cxa_throw(void* object, std::type_info* type, ThrownDestructor destroy)
{
    // The call's last byte: a call that never returns may end its function, and the address after
    // it would then belong to the next one.
    RecordThrowSite(object, type, static_cast<const char*>(__builtin_return_address(0)) - 1);
    __real___cxa_throw(object, type, destroy);
}

void __real___cxa_end_catch();

void __wrap___cxa_end_catch()
{
    __real___cxa_end_catch();
    EndOfHandler();
}
}
