// The word-count example from outside: a count on its worker thread runs to the expected result in
// the form's edit, and closing the window in the middle of a count ends the program at once.
#include "Cases.h"
#include "FormProbe.h"
#include "RunningApp.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A short count that runs to its end, and the largest the program takes, which would take hours.
constexpr int kShortMegabytes = 32;
constexpr int kLongestMegabytes = 1 << 20;

// The words in the first megabytes of the example's text: one sentence repeated without end.
std::uint64_t ExpectedWords(int megabytes)
{
    constexpr std::string_view sentence = "the quick brown fox jumps over the lazy dog\n";
    const std::uint64_t size = static_cast<std::uint64_t>(megabytes) << 20;
    std::uint64_t words = size / sentence.size() * 9;
    // The cut sentence's words: those that start before the cut.
    for (std::size_t at = 0; at < size % sentence.size(); ++at)
        words += sentence[at] != ' ' && sentence[at] != '\n' && (at == 0 || sentence[at - 1] == ' ');
    return words;
}

std::wstring Grouped(std::uint64_t number)
{
    const std::wstring digits = std::to_wstring(number);
    std::wstring grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0)
            grouped += L',';
        grouped += digits[at];
    }
    return grouped;
}

// Starts the example on a text of the given size and presses Start; the form's window, or null.
HWND StartCount(Checks& checks, RunningApp& app, int megabytes)
{
    const std::string run = "the count of " + ToUtf8(Grouped(megabytes)) + " MB";
    const HWND form = app.WaitForWindow(kFormClass, L"Word count");
    if (!checks.Expect(form != nullptr, run + ": the form shows, titled Word count"))
        return nullptr;
    const FormProbe probe(form);
    if (!checks.Expect(probe.FoundControls(), run + ": the form has its memo, edit and button"))
        return nullptr;
    checks.ExpectText(WindowText(probe.Edit()), L"Press Start to count the words of " + Grouped(megabytes) + L" MB of text",
                      run + ": the size from the command line");
    PostMessageW(probe.Button(), BM_CLICK, 0, 0);
    return form;
}

} // namespace

void CheckWordCountProgram(Checks& checks, const DriverPaths& paths)
{
    if (!checks.Expect(!paths.Extra.empty(), "the word-count example's path is given"))
        return;
    {
        RunningApp app(paths.Extra.front(), std::to_wstring(kShortMegabytes));
        const HWND form = StartCount(checks, app, kShortMegabytes);
        if (!form)
            return;
        const HWND edit = FormProbe(form).Edit();
        const std::wstring done =
            L"Done: " + Grouped(ExpectedWords(kShortMegabytes)) + L" words in " + Grouped(kShortMegabytes) + L" MB";
        WaitUntil([&] { return WindowText(edit) == done; }, kStartTimeoutMs);
        checks.ExpectText(WindowText(edit), done, "the worker's result reaches the form");
        PostMessageW(form, WM_CLOSE, 0, 0);
        checks.ExpectEqual(app.WaitForExit(), 0, "closing the form after the count ends the program with exit code 0");
    }
    {
        RunningApp app(paths.Extra.front(), std::to_wstring(kLongestMegabytes));
        const HWND form = StartCount(checks, app, kLongestMegabytes);
        if (!form)
            return;
        const HWND edit = FormProbe(form).Edit();
        const bool underWay = WaitUntil([&] { return WindowText(edit).starts_with(L"Counted "); }, kStartTimeoutMs);
        checks.Expect(underWay, "the worker's progress reaches the form: " + ToUtf8(WindowText(edit)));
        PostMessageW(form, WM_CLOSE, 0, 0);
        checks.ExpectEqual(app.WaitForExit(), 0, "closing the form in the middle of the count ends the program with exit code 0");
    }
}
