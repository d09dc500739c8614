#pragma once

#include "runtime/Exception.h"

#include <string>
#include <string_view>

// The text of the error box for E: the base exception's message when that one is not E and not
// empty, else E's own; a full stop is appended when the last UTF-16 code unit is above U+002E.
std::string ErrorBoxText(const Exception& E);

// The generic report for a thrown object that is not an Exception; detail (a standard exception's
// own text) takes the line after the sentence, which stays empty without one.
std::string ApplicationErrorText(std::string_view className, std::string_view moduleName, const void* address,
                                 std::string_view detail = {});

// The demangled type of the exception being handled, or an empty string when there is none.
std::string CurrentExceptionClassName();

// The what() text of the exception being handled when it is a standard exception, else empty.
std::string CurrentStandardExceptionText();
