#pragma once

#include "platform/win32/WideText.h"

#include <string>

// Records the outcome of each check with a readable line; the driver's exit code and closing
// line come from the counts.
class Checks {
public:
    // Returns ok, so that a caller can stop a case whose next steps would make no sense.
    bool Expect(bool ok, const std::string& what);
    bool ExpectEqual(long long actual, long long expected, const std::string& what);
    bool ExpectText(const std::wstring& actual, const std::wstring& expected, const std::string& what);

    int Passed() const noexcept { return passed_; }
    int Failed() const noexcept { return failed_; }

private:
    int passed_ = 0;
    int failed_ = 0;
};
