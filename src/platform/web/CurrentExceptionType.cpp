// The runtime's exceptions here are thrown and caught by the JavaScript side, which keeps the
// caught ones and lacks the standard library's question for the type of the one being handled;
// this answers it from that record. Its exceptions only are the ones the loop's suspension works with.
#include <emscripten.h>

// clang-format off
EM_JS(void*, __cxa_current_exception_type, (), {
    if (!exceptionCaught.length)
        return 0;
    return exceptionCaught[exceptionCaught.length - 1].get_exception_info().get_type();
});
// clang-format on
