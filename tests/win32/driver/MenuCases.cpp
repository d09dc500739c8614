// A form window's native menus, in a program of their own made through the platform boundary
// (MenuDemo, beside the throwing demo): the entries and states the system holds, the client size kept
// as the bar comes and wraps onto more lines, a choice by keyboard, Ctrl+O offered to the form, and a
// right click answered with a popup whose choice comes back.
#include "Cases.h"
#include "Input.h"
#include "MenuDemo.h"
#include "RunningApp.h"

#include "ui/platform/Keys.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace {

std::wstring Beside(const std::wstring& path, const wchar_t* name)
{
    return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

INT_PTR Told(HWND form, const wchar_t* property)
{
    return reinterpret_cast<INT_PTR>(GetPropW(form, property));
}

bool WaitForTold(HWND form, const wchar_t* property, INT_PTR value)
{
    return WaitUntil([&] { return Told(form, property) == value; });
}

bool InMenu(HWND form)
{
    return WaitUntil([&] { return (ThreadInfoOf(form).flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0; });
}

void RightClickAt(POINT screen)
{
    SetCursorPos(screen.x, screen.y);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(2, inputs, sizeof(INPUT));
}

void CheckClientSize(Checks& checks, HWND form, const std::string& when)
{
    RECT client{};
    GetClientRect(form, &client);
    checks.ExpectEqual(client.right, MenuDemo::kClientWidth, "the client width stays " + when);
    checks.ExpectEqual(client.bottom, MenuDemo::kClientHeight, "the client height stays " + when);
}

// Chooses the first entry of the bar's menu with the given mnemonic, by keyboard.
void ChooseFirstEntry(HWND form, WORD mnemonic)
{
    PressChord({VK_MENU}, mnemonic);
    if (InMenu(form))
        PressKey(VK_RETURN);
}

} // namespace

void CheckMenuBar(Checks& checks, const DriverPaths& paths)
{
    RunningApp app(Beside(paths.Throwing, L"MenuDemo.exe"), L"");
    const HWND form = app.WaitForWindow(kFormClass, MenuDemo::kTitle);
    if (!checks.Expect(form != nullptr, "the menu demo shows its window"))
        return;
    const HWND label = FindWindowExW(form, nullptr, L"Static", nullptr);
    checks.Expect(GetMenu(form) != nullptr, "the window has a menu bar");
    checks.ExpectText(WindowText(label), MenuDemo::kDescribedBar, "the entries, marks and states the system holds");
    CheckClientSize(checks, form, "with the bar");
    RECT before{};
    GetWindowRect(form, &before);

    ClickCaption(form);
    ChooseFirstEntry(form, 'F');
    checks.Expect(WaitForTold(form, MenuDemo::kChosenProperty, MenuDemo::kOpenId),
                  "Alt+F and Enter choose File's first entry, reported by its id");
    checks.ExpectEqual(Told(form, MenuDemo::kShortCutProperty), KeyCode::Alt | 'F',
                       "Alt+F is offered as a shortcut first, and goes on to the bar when not taken");

    ChooseFirstEntry(form, 'V');
    checks.Expect(WaitForTold(form, MenuDemo::kChosenProperty, MenuDemo::kManyId), "View's entry is chosen");
    checks.Expect(WaitUntil([&] {
                      const std::wstring text = WindowText(label);
                      return std::ranges::count(text, L'|') == MenuDemo::kManyEntries - 1;
                  }),
                  "the form's new bar replaces the old");
    CheckClientSize(checks, form, "with a bar that wraps");
    RECT after{};
    GetWindowRect(form, &after);
    checks.Expect(after.bottom - after.top > before.bottom - before.top, "the window grows by the wrapped bar");

    PressChord({VK_CONTROL}, 'O');
    checks.Expect(WaitForTold(form, MenuDemo::kShortCutProperty, KeyCode::Ctrl | 'O'), "Ctrl+O is offered to the form");

    RightClickAt(CentreOf(FindWindowExW(form, nullptr, L"Edit", nullptr)));
    checks.Expect(WaitForTold(form, MenuDemo::kContextMenusProperty, 1), "a right click on the edit asks for its menu");
    if (InMenu(form)) {
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
    }
    checks.Expect(WaitForTold(form, MenuDemo::kChosenProperty, MenuDemo::kCutId), "the popup's choice is reported");

    PostMessageW(form, WM_CLOSE, 0, 0);
    checks.ExpectEqual(app.WaitForExit(), 0, "the program ends when its window is closed");
}
