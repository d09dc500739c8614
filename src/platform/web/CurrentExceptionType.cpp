// This build's exceptions are the JavaScript-based kind, the one that works with the suspended loop.
// Their runtime keeps the caught exceptions on the JavaScript side and does not answer the standard
// library's question for the type of the one being handled, which the generic error report asks;
// this answers it from that record.
#include <emscripten.h>

// clang-format off
EM_JS(void*, __cxa_current_exception_type, (), {
    if (!exceptionCaught.length)
        return 0;
    return exceptionCaught[exceptionCaught.length - 1].get_exception_info().get_type();
});
// clang-format on
