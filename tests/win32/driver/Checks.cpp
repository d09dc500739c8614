#include "Checks.h"

#include <windows.h>

#include <cstdio>

std::string Narrow(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr,
                        nullptr);
    return text;
}

bool Checks::Expect(bool ok, const std::string& what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    ++(ok ? passed_ : failed_);
    return ok;
}

bool Checks::ExpectEqual(long long actual, long long expected, const std::string& what)
{
    return Expect(actual == expected,
                  what + ": " + std::to_string(actual) + (actual == expected ? "" : " != " + std::to_string(expected)));
}

bool Checks::ExpectText(const std::wstring& actual, const std::wstring& expected, const std::string& what)
{
    return Expect(actual == expected,
                  what + ": \"" + Narrow(actual) + "\"" + (actual == expected ? "" : " != \"" + Narrow(expected) + "\""));
}
