/*
 * Reads the optional text size, then creates the platform and runs the count form on it. A bad
 * argument ends the program with status 2 before any window exists.
 */
#include "CountForm.h"

#include <ui/ProgramForms.h>
#include <ui/ProgramMain.h>
#include <ui/platform/PlatformFactory.h>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {
constexpr int kMaxMegabytes = 1 << 20;

// The optional first argument: the text's size in megabytes.
bool ReadMegabytes(const char* text, int& megabytes)
{
    const char* end = text + std::strlen(text);
    int value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    // Text left over after the number, as in "12x", is refused, and so are 0 and an overflowing
    // number. The caller's value changes only on success, so without an argument the default
    // stays.
    if (error != std::errc() || stop != end || value < 1 || value > kMaxMegabytes)
        return false;
    megabytes = value;
    return true;
}
}

int main(int argc, char** argv)
{
    if (argc > 1 && !ReadMegabytes(argv[1], TextMegabytes)) {
        std::fprintf(stderr, "usage: wordcount [megabytes of text to count, 1 to %d]\n", kMaxMegabytes);
        return 2;
    }
    const auto platform = CreatePlatform(argc, argv, ProgramForms());
    return RunProgram(*platform, [] { return RunMainForm<TCountForm>(CountForm); });
}
