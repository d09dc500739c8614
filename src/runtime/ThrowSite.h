#pragma once

#include <typeinfo>

// Where thrown objects were raised, for a report that names the raising code rather than the code
// that caught it. Only a build that hooks the runtime's throw entry records anything (every native
// build does; the browser's does not).

// Records the calling thread's most recent throw: the thrown object, its type and the address it
// was raised at.
void RecordThrowSite(const void* object, const std::type_info* type, const void* address) noexcept;

// Called when a handler ends. Once the thread handles no exception and none is on its way to a
// handler, the record is dropped: the freed object's memory may hold the next thrown object.
void EndOfHandler() noexcept;

// The address at which the exception being handled on this thread was raised, if that exception is
// the last one recorded; else null (a throw the hook did not see, such as one inside the shared C++
// runtime library).
const void* CurrentThrowSite() noexcept;
