// The file dialog from outside: a program's Open button shows the system's open dialog, modal to its
// form; a path typed into it and Enter give the program that file, whose text it reads.
#include "Cases.h"
#include "FormProbe.h"
#include "Input.h"
#include "RunningApp.h"

#include <windows.h>

#include <fstream>
#include <string>

namespace {

// A file for the dialog to pick, with the text the program is to read from it.
constexpr char kPickedText[] = "picked by the driver";

std::wstring WritePickedFile()
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"picked.txt";
    std::ofstream(path.c_str(), std::ios::binary) << kPickedText;
    return path;
}

// The program's dialog windows by their titles, for a failure's line.
std::string DialogTitles(const RunningApp& app)
{
    std::string titles;
    for (HWND window : app.TopLevelWindows(L"#32770"))
        titles += (titles.empty() ? "" : ", ") + ToUtf8(WindowText(window)) + (IsWindowVisible(window) ? "" : " (hidden)");
    return titles.empty() ? "none" : titles;
}

} // namespace

void CheckFileDialog(Checks& checks, const DriverPaths& paths)
{
    if (!checks.Expect(!paths.Extra.empty(), "the file dialog program's path is given"))
        return;
    const std::wstring picked = WritePickedFile();
    RunningApp app(paths.Extra.front(), L"");
    const HWND form = app.WaitForWindow(kFormClass, L"Picker");
    if (!checks.Expect(form != nullptr, "the form shows, titled Picker"))
        return;
    const FormProbe probe(form);
    const HWND open = FindWindowExW(form, nullptr, L"Button", L"Open");
    if (!checks.Expect(probe.FoundControls() && open != nullptr, "the form has its memo, edit and Open button"))
        return;
    PostMessageW(open, BM_CLICK, 0, 0);
    // The system's dialog loads the shell's libraries when first shown, which under an emulator of
    // the processor takes as long as a start.
    const HWND dialog = app.WaitForWindow(L"#32770", L"Open a text", 2 * kStartTimeoutMs);
    if (!checks.Expect(dialog != nullptr, "Open shows the system's dialog with the dialog's title (dialogs: " +
                                              DialogTitles(app) + ")"))
        return;
    checks.Expect(GetWindow(dialog, GW_OWNER) == form, "the dialog is owned by the form");
    checks.Expect(!IsWindowEnabled(form), "the form takes no input while the dialog is up");
    // The dialog starts with the focus in its name box: the user types the path and presses Enter.
    WaitUntil([&] { return GetForegroundWindow() == dialog; });
    TypeText(picked);
    PressKey(VK_RETURN);
    WaitUntil([&] { return WindowText(probe.Edit()) == picked; }, kStartTimeoutMs);
    checks.ExpectText(WindowText(probe.Edit()), picked, "Execute returns the path typed");
    checks.ExpectText(WindowText(probe.Memo()), ToWide(kPickedText), "the program reads the picked file");
    checks.Expect(IsWindowEnabled(form), "the form takes input again");
    PostMessageW(form, WM_CLOSE, 0, 0);
    checks.ExpectEqual(app.WaitForExit(), 0, "closing the form ends the program with exit code 0");
    DeleteFileW(picked.c_str());
}
