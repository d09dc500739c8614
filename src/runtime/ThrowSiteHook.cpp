// Every throw of the program comes here first and records where it was raised. The record lasts as
// long as the thrown object: RecordThrowSite hands back a destructor of ours, which drops the record
// and then runs the object's own.
//
// Windows: the program is linked with --wrap=__cxa_throw, and the C++ runtime is linked in
// statically, so that every throw, the runtime's own too, calls the wrapper.
// Linux: the C++ runtime is a shared library, which no link option of the program reaches. The
// program defines the throw entry itself and exports it, so that the dynamic linker binds the
// runtime's throws (std::vector::at, std::stoi, operator new) to it as well as the program's own;
// it forwards to the runtime's entry, the next definition in the lookup order.
#include "runtime/ThrowSite.h"

#include <typeinfo>

#ifdef _WIN32

extern "C" {
[[noreturn]] void __real___cxa_throw(void* object, std::type_info* type, ThrownDestructor destroy);

[[noreturn]] void __wrap___cxa_throw(void* object, std::type_info* type, ThrownDestructor destroy)
{
    // The call's last byte: a call that never returns may end its function, and the address after
    // it would then belong to the next one.
    const void* raisedAt = static_cast<const char*>(__builtin_return_address(0)) - 1;
    __real___cxa_throw(object, type, RecordThrowSite(object, raisedAt, destroy));
}
}

#else

#include <dlfcn.h>

#include <cstdlib>

using ThrowEntry = void (*)(void*, std::type_info*, ThrownDestructor);

// The C++ runtime's own throw entry. extern "C", so that the link can require this file by name.
extern "C" ThrowEntry ThrowSiteHookRuntimeEntry() noexcept
{
    static const ThrowEntry entry = [] {
        const auto found = reinterpret_cast<ThrowEntry>(dlsym(RTLD_NEXT, "__cxa_throw"));
        // Without the runtime's entry nothing can be thrown at all.
        if (!found)
            std::abort();
        return found;
    }();
    return entry;
}

extern "C" [[noreturn]] void __cxa_throw(void* object, std::type_info* type, ThrownDestructor destroy)
{
    // The call's last byte, as above: the address after a call that never returns may belong to the
    // next function.
    const void* raisedAt = static_cast<const char*>(__builtin_return_address(0)) - 1;
    ThrowSiteHookRuntimeEntry()(object, type, RecordThrowSite(object, raisedAt, destroy));
    __builtin_unreachable();
}

#endif
