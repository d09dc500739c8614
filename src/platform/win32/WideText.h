#pragma once

#include <string>
#include <string_view>

// Our strings are UTF-8; the window system's are UTF-16.
std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);
