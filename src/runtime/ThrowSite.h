#pragma once

#include <typeinfo>

// Where thrown objects were raised, for a report that names the raising code rather than the code
// that caught it. Only a build that hooks the runtime's throw entry records anything.

// Records the most recent throw: the thrown type and the address it was raised at.
void RecordThrowSite(const std::type_info* type, const void* address) noexcept;

// The address at which the exception being handled was raised, if the last recorded throw was of
// its type; else null.
const void* CurrentThrowSite() noexcept;
