// The standard library asks this for readable type names, the generic error report included: a
// type's name needs only part of the full grammar, which keeps the full demangler out of the
// program. A name this does not read stays mangled (status -2), as with any name the full one
// cannot read.
#include "runtime/TypeNames.h"

#include <cstdlib>
#include <cstring>
#include <new>

extern "C" char* __cxa_demangle(const char* mangled, char* buffer, std::size_t* length, int* status)
{
    int result = -3;
    char* out = nullptr;
    if (mangled && (!buffer || length)) {
        result = -2;
        try {
            if (const std::optional<std::string> name = DemangledTypeName(mangled)) {
                result = -1;
                const std::size_t size = name->size() + 1;
                out = buffer && *length >= size ? buffer : static_cast<char*>(std::realloc(buffer, size));
                if (out) {
                    std::memcpy(out, name->c_str(), size);
                    if (length)
                        *length = size;
                    result = 0;
                }
            }
        } catch (const std::bad_alloc&) {
            result = -1;
        }
    }
    if (status)
        *status = result;
    return result == 0 ? out : nullptr;
}
