// Mnemonics from outside: a program whose label, buttons, check boxes and panel mark a letter with
// '&' (tests/mnemonics) logs each press in its memo; Alt and each letter, as a keyboard gives them,
// click, toggle and focus as the library says.
#include "Cases.h"
#include "ChildWindows.h"
#include "Input.h"
#include "RunningApp.h"

#include <windows.h>

#include <string>

void CheckMnemonicsProgram(Checks& checks, const DriverPaths& paths)
{
    if (!checks.Expect(!paths.Extra.empty(), "the mnemonics program's path is given"))
        return;
    RunningApp app(paths.Extra.front(), L"");
    const HWND form = app.WaitForWindow(kFormClass, L"Mnemonics");
    if (!checks.Expect(form != nullptr, "the form shows, titled Mnemonics"))
        return;
    const HWND panel = ChildOf(form, L"AnchorDemoPanel", Titled(L"&Options"));
    const HWND log = ChildOf(form, L"Edit", MultiLine(true));
    const HWND nameEdit = ChildOf(form, L"Edit", MultiLine(false));
    // The panel's first edit in Tab order is the one on its left, written after the other.
    const HWND firstEdit = panel ? ChildOf(panel, L"Edit", [](HWND edit) {
        RECT box{};
        GetWindowRect(edit, &box);
        RECT panelBox{};
        GetWindowRect(GetParent(edit), &panelBox);
        return box.left - panelBox.left < 100;
    })
                                 : nullptr;
    struct Row {
        wchar_t Letter;
        HWND Focused;
        const wchar_t* Log;
    };
    const Row rows[] = {
        {L'S', ChildOf(form, L"Button", Titled(L"&Save")), L"save\n"},
        {L'H', ChildOf(form, L"Button", Titled(L"Include &hidden files")), L"save\nhidden on\n"},
        {L'H', ChildOf(form, L"Button", Titled(L"Include &hidden files")), L"save\nhidden on\nhidden off\n"},
        {L'O', firstEdit, L"save\nhidden on\nhidden off\n"},
        {L'C', ChildOf(form, L"Button", Titled(L"Fish && &Chips")), L"save\nhidden on\nhidden off\nfish\n"},
        // The disabled Delete button leaves the letter to the check box that marks it too.
        {L'D', ChildOf(form, L"Button", Titled(L"&Delete too")), L"save\nhidden on\nhidden off\nfish\ndelete too on\n"},
        {L'N', nameEdit, L"save\nhidden on\nhidden off\nfish\ndelete too on\n"},
    };
    if (!checks.Expect(log && nameEdit && firstEdit && rows[0].Focused && rows[1].Focused && rows[4].Focused &&
                           rows[5].Focused,
                       "the form has its edits, buttons, check boxes, panel and log"))
        return;
    SetForegroundWindow(form);
    WaitUntil([&] { return ThreadInfoOf(form).hwndActive == form; }, 10000);
    for (const Row& row : rows) {
        PressChord({VK_MENU}, static_cast<WORD>(row.Letter));
        const std::string what = std::string("Alt+") + static_cast<char>(row.Letter);
        WaitUntil([&] { return FocusInThreadOf(form) == row.Focused && WindowText(log) == row.Log; }, 10000);
        checks.Expect(FocusInThreadOf(form) == row.Focused, what + " focuses its control");
        checks.ExpectText(WindowText(log), row.Log, what + " acts once, as the control does");
    }
    checks.Expect(SendMessageW(rows[1].Focused, BM_GETCHECK, 0, 0) == BST_UNCHECKED,
                  "the hidden files box is clear after two presses");
    PostMessageW(form, WM_CLOSE, 0, 0);
    checks.ExpectEqual(app.WaitForExit(), 0, "closing the form ends the program with exit code 0");
}
