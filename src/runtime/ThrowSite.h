#pragma once

#include <typeinfo>

// Where thrown objects were raised, for a report that names the raising code rather than the code
// that caught it. Only a build that hooks the runtime's throw entry records anything (every native
// build does, for the C++ runtime's own throws too; the browser's does not).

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

// Records a thrown object, the address it was raised at and its own destructor, and returns the
// destructor to hand to the C++ runtime in its place: one that drops the record before it runs the
// object's own. When no record is free the object simply has no site, and keeps its destructor.
ThrownDestructor RecordThrowSite(const void* object, const void* address, ThrownDestructor destroy) noexcept;

// The address at which the exception being handled was raised, if it was recorded; else null (a
// throw the hook did not see).
const void* CurrentThrowSite() noexcept;
