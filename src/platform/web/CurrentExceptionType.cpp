// This build's exceptions are the JavaScript-based kind, the one that works with the suspended loop.
// Their runtime keeps the caught exceptions on the JavaScript side and does not answer the standard
// library's question for the type of the one being handled, which the generic error report asks;
// this answers it from that record.
#include "platform/web/TypeNames.h"

#include <cstdlib>
#include <cstring>
#include <emscripten.h>
#include <new>

// clang-format off
EM_JS(void*, __cxa_current_exception_type, (), {
    if (!exceptionCaught.length)
        return 0;
    return exceptionCaught[exceptionCaught.length - 1].get_exception_info().get_type();
});
// clang-format on

// The standard library asks this for readable type names, the generic error report included: a
// type's name needs only part of the full grammar, which keeps the full demangler out of the
// module. A name this does not read stays mangled (status -2), as with any name the full one
// cannot read.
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
