/*
 * Prints a line for each check and counts it; the two comparing checks build their text and leave
 * both steps to Expect.
 */
#include "Checks.h"

#include <cstdio>

bool Checks::Expect(bool ok, const std::string& what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    // Flushed at once, so that the lines so far are not lost if the driver dies.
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
                  what + ": \"" + ToUtf8(actual) + "\"" + (actual == expected ? "" : " != \"" + ToUtf8(expected) + "\""));
}
