#include "Cases.h"
#include "RunningApp.h"

#include <windows.h>

namespace {

constexpr const wchar_t* kThrowingTitle = L"Throwing demo";

struct MessageBoxProbe {
    HWND Box = nullptr;
    std::wstring Text;
    bool HasIcon = false;
};

BOOL CALLBACK ReadBoxChild(HWND child, LPARAM context)
{
    auto& probe = *reinterpret_cast<MessageBoxProbe*>(context);
    if (_wcsicmp(ClassOf(child).c_str(), L"Static") != 0)
        return TRUE;
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        probe.HasIcon = true;
    else if (probe.Text.empty())
        probe.Text = WindowText(child);
    return TRUE;
}

MessageBoxProbe WaitForBox(const RunningApp& app, const wchar_t* title)
{
    MessageBoxProbe probe;
    probe.Box = app.WaitForWindow(L"#32770", title);
    if (probe.Box)
        EnumChildWindows(probe.Box, &ReadBoxChild, reinterpret_cast<LPARAM>(&probe));
    return probe;
}

void PressOk(HWND box)
{
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

bool BoxGone(HWND box)
{
    for (int i = 0; i < 250; ++i) {
        if (!IsWindow(box) || !IsWindowVisible(box))
            return true;
        Sleep(20);
    }
    return false;
}

HWND ButtonOf(HWND form)
{
    return FindWindowExW(form, nullptr, L"Button", nullptr);
}

// The button of the throwing build's form once it is shown; null (with a failed check) otherwise.
HWND WaitForThrowingButton(Checks& checks, const RunningApp& app, HWND& form)
{
    if (!checks.Expect(app.Started(), "the throwing build starts"))
        return nullptr;
    form = app.WaitForWindow(kFormClass, kThrowingTitle);
    HWND button = form ? ButtonOf(form) : nullptr;
    checks.Expect(button != nullptr, "its form with a button appears");
    return button;
}

} // namespace

void CheckFailedStartup(Checks& checks, const DriverPaths& paths)
{
    RunningApp app(paths.Throwing, L"create");
    if (!checks.Expect(app.Started(), "the throwing build starts"))
        return;
    const MessageBoxProbe probe = WaitForBox(app, L"Error");
    if (!checks.Expect(probe.Box != nullptr, "a box titled \"Error\" appears"))
        return;
    checks.ExpectText(probe.Text, L"Form could not be built.", "its text, with the full stop added");
    checks.Expect(probe.HasIcon, "it shows an icon");
    bool formShown = false;
    for (HWND form : app.TopLevelWindows(kFormClass))
        formShown |= IsWindowVisible(form) != FALSE;
    checks.Expect(!formShown, "no form window is shown");
    PressOk(probe.Box);
    checks.ExpectEqual(app.WaitForExit(), 0, "after OK the process ends with exit code 0");
}

void CheckFailingHandler(Checks& checks, const DriverPaths& paths)
{
    RunningApp app(paths.Throwing, L"click");
    HWND form = nullptr;
    HWND button = WaitForThrowingButton(checks, app, form);
    if (!button)
        return;
    for (int round = 1; round <= 2; ++round) {
        const std::string at = "click " + std::to_string(round) + ": ";
        PostMessageW(button, BM_CLICK, 0, 0);
        const MessageBoxProbe probe = WaitForBox(app, L"Error");
        if (!checks.Expect(probe.Box != nullptr, at + "a box titled \"Error\" appears"))
            return;
        checks.ExpectText(probe.Text, L"Button handler failed.", at + "its text");
        checks.Expect(GetWindow(probe.Box, GW_OWNER) == form, at + "the box is owned by the form");
        checks.Expect(!IsWindowEnabled(form), at + "the form takes no input meanwhile");
        PressOk(probe.Box);
        checks.Expect(BoxGone(probe.Box), at + "OK dismisses the box");
        checks.Expect(IsWindowVisible(form) && IsWindowEnabled(form), at + "the form is still there and usable");
    }
    RECT before{};
    GetWindowRect(form, &before);
    SetWindowPos(form, nullptr, 0, 0, before.right - before.left + 50, before.bottom - before.top + 30,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle(form);
    RECT after{};
    GetWindowRect(form, &after);
    checks.ExpectEqual(after.right - after.left, before.right - before.left + 50, "the form still follows a resize");
    PostMessageW(form, WM_CLOSE, 0, 0);
    checks.ExpectEqual(app.WaitForExit(), 0, "closing it ends the process with exit code 0");
}

void CheckForeignThrow(Checks& checks, const DriverPaths& paths)
{
    RunningApp app(paths.Throwing, L"foreign");
    HWND form = nullptr;
    HWND button = WaitForThrowingButton(checks, app, form);
    if (!button)
        return;
    PostMessageW(button, BM_CLICK, 0, 0);
    const MessageBoxProbe probe = WaitForBox(app, L"Application Error");
    if (!checks.Expect(probe.Box != nullptr, "a thrown non-exception brings the \"Application Error\" report"))
        return;
    checks.Expect(probe.Text.rfind(L"Exception ", 0) == 0 && probe.Text.find(L"ThrowingDemo.exe") != std::wstring::npos,
                  "it names the module: \"" + ToUtf8(probe.Text) + "\"");
    PressOk(probe.Box);
    checks.Expect(BoxGone(probe.Box), "OK dismisses it");
    checks.Expect(IsWindowVisible(form) != FALSE, "the form is still there");
    PostMessageW(form, WM_CLOSE, 0, 0);
    checks.ExpectEqual(app.WaitForExit(), 0, "closing it ends the process with exit code 0");
}
