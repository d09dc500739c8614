#pragma once

#include <typeinfo>

// Where thrown objects were raised, for a report that names the raising code rather than the code
// that caught it. Only a build that hooks the runtime's throw entry records anything (every native
// build does; the browser's does not).

// The destructor the C++ runtime calls for a thrown object; on 32-bit Windows it is a member
// function's, with that calling convention.
#if defined(_WIN32) && defined(__i386__)
#define THROWN_OBJECT_DESTRUCTOR __attribute__((thiscall))
// GCC warns when that convention is given outside a class, and here it has to be.
#define THROWN_OBJECT_DESTRUCTOR_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wattributes\"")
#define THROWN_OBJECT_DESTRUCTOR_END _Pragma("GCC diagnostic pop")
#else
#define THROWN_OBJECT_DESTRUCTOR
#define THROWN_OBJECT_DESTRUCTOR_BEGIN
#define THROWN_OBJECT_DESTRUCTOR_END
#endif
THROWN_OBJECT_DESTRUCTOR_BEGIN
using ThrownDestructor = void(THROWN_OBJECT_DESTRUCTOR*)(void*);
THROWN_OBJECT_DESTRUCTOR_END

// Records a thrown object, the address it was raised at and its own destructor, until
// ForgetThrowSite. False when no record is free (the object then simply has no site).
bool RecordThrowSite(const void* object, const void* address, ThrownDestructor destroy) noexcept;
// The object is being destroyed: drops its record and returns its own destructor (null if it has none).
ThrownDestructor ForgetThrowSite(const void* object) noexcept;

// The address at which the exception being handled was raised, if it was recorded; else null (a
// throw the hook did not see, such as one inside the shared C++ runtime library).
const void* CurrentThrowSite() noexcept;
