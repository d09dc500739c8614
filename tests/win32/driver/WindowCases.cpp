#include "Cases.h"
#include "FormProbe.h"
#include "RunningApp.h"

#include <windows.h>

#include <array>
#include <functional>
#include <random>

const wchar_t* const kMainTitle = L"FMX フォームのサイズ変更にコンポーネント位置を追従";
const wchar_t* const kFormClass = L"AnchorDemoForm";

namespace {

constexpr const wchar_t* kAppWindowClass = L"AnchorDemoApplication";

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(20);
    }
    return true;
}

// The layout is a function of the client size alone; a window manager may still be adjusting the
// size, so the check waits briefly for client size and controls to agree.
bool LayoutFollowsClient(const FormProbe& probe, int scale, std::string& detail)
{
    bool same = false;
    WaitUntil([&] {
        Settle(probe.Form());
        const SIZE client = probe.ClientSize();
        const ControlRects actual = probe.Rects();
        const ControlRects expected = FormProbe::Expected(client.cx, client.cy, scale);
        same = FormProbe::Same(actual, expected);
        detail = "client " + std::to_string(client.cx) + "x" + std::to_string(client.cy) + ": memo " +
                 FormProbe::Describe(actual.Memo) + " edit " + FormProbe::Describe(actual.Edit) + " button " +
                 FormProbe::Describe(actual.Button);
        if (!same)
            detail += " expected memo " + FormProbe::Describe(expected.Memo) + " edit " +
                      FormProbe::Describe(expected.Edit) + " button " + FormProbe::Describe(expected.Button);
        return same;
    }, 3000);
    return same;
}

SIZE FrameExtra(HWND form)
{
    RECT outer{};
    RECT client{};
    GetWindowRect(form, &outer);
    GetClientRect(form, &client);
    return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}

void ResizeClientTo(HWND form, int width, int height)
{
    const SIZE extra = FrameExtra(form);
    SetWindowPos(form, nullptr, 0, 0, width + extra.cx, height + extra.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle(form);
}

void SystemCommand(HWND form, WPARAM command)
{
    PostMessageW(form, WM_SYSCOMMAND, command, 0);
    Settle(form);
}

struct StartedForm {
    RunningApp App;
    HWND Form = nullptr;
};

bool Start(Checks& checks, StartedForm& started)
{
    if (!checks.Expect(started.App.Started(), "the program starts"))
        return false;
    started.Form = started.App.WaitForWindow(kFormClass, kMainTitle);
    return checks.Expect(started.Form != nullptr, "a visible window with the exact title appears");
}

bool CloseAndExpectExitZero(Checks& checks, StartedForm& started)
{
    PostMessageW(started.Form, WM_CLOSE, 0, 0);
    return checks.ExpectEqual(started.App.WaitForExit(), 0, "closing the window ends the process with exit code 0");
}

void SetLogPixels(DWORD dpi)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof(dpi));
    RegCloseKey(key);
}

} // namespace

void CheckStartup(Checks& checks, const DriverPaths& paths)
{
    StartedForm started{RunningApp(paths.App, L"")};
    if (!Start(checks, started))
        return;
    const FormProbe probe(started.Form);
    const SIZE client = probe.ClientSize();
    checks.ExpectEqual(client.cx, 529, "client width at 96 DPI");
    checks.ExpectEqual(client.cy, 312, "client height at 96 DPI");
    if (!checks.Expect(probe.FoundControls(), "the form holds a multi-line edit, an edit and a button"))
        return;
    const ControlRects rects = probe.Rects();
    checks.Expect(FormProbe::Same(rects, FormProbe::Expected(529, 312, 1)),
                  "controls at their stored bounds: memo " + FormProbe::Describe(rects.Memo) + " edit " +
                      FormProbe::Describe(rects.Edit) + " button " + FormProbe::Describe(rects.Button));
    checks.ExpectText(WindowText(probe.Button()), L"Button1", "button caption");
    const LONG memoStyle = GetWindowLongW(probe.Memo(), GWL_STYLE);
    checks.Expect((memoStyle & (WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL)) == (WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL),
                  "the memo scrolls both ways and does not wrap words");

    // Stacking: later controls above earlier ones; Edit1 takes the shared strip at x 440.
    checks.Expect(GetWindow(started.Form, GW_CHILD) == probe.Edit() &&
                      GetWindow(probe.Edit(), GW_HWNDNEXT) == probe.Button() &&
                      GetWindow(probe.Button(), GW_HWNDNEXT) == probe.Memo(),
                  "z-order from the top: Edit1, Button1, Memo1");
    checks.Expect(ChildWindowFromPointEx(started.Form, POINT{440, 19}, CWP_SKIPINVISIBLE) == probe.Edit(),
                  "the overlap strip belongs to Edit1");
    checks.Expect((GetWindowLongW(started.Form, GWL_STYLE) & WS_CLIPCHILDREN) != 0,
                  "the form does not paint under its controls");

    HWND owner = GetWindow(started.Form, GW_OWNER);
    checks.ExpectText(owner ? ClassOf(owner) : L"", kAppWindowClass, "the form is owned by the application window");
    if (owner) {
        checks.ExpectText(WindowText(owner), kMainTitle, "the application window carries the form's caption");
        checks.Expect((GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_APPWINDOW) != 0 && IsWindowVisible(owner) &&
                          (GetWindowLongW(started.Form, GWL_EXSTYLE) & WS_EX_APPWINDOW) == 0,
                      "the shown application window is the task-bar window, the owned form is not");
        RECT ownerRect{};
        GetWindowRect(owner, &ownerRect);
        checks.Expect(ownerRect.right == ownerRect.left && ownerRect.bottom == ownerRect.top,
                      "the application window has zero size");
    }
    const HWND focus = probe.Focus();
    checks.Expect(focus != probe.Memo() && focus != probe.Edit() && focus != probe.Button(),
                  "no control has the focus at first");
    CloseAndExpectExitZero(checks, started);
}

void CheckResizing(Checks& checks, const DriverPaths& paths)
{
    StartedForm started{RunningApp(paths.App, L"")};
    if (!Start(checks, started))
        return;
    const FormProbe probe(started.Form);
    if (!checks.Expect(probe.FoundControls(), "the form holds its three controls"))
        return;
    std::string detail;

    ResizeClientTo(started.Form, 629, 362);
    const ControlRects widened = probe.Rects();
    checks.Expect(probe.ClientSize().cx == 629 && probe.ClientSize().cy == 362 &&
                      widened.Memo.right - widened.Memo.left == 613 && widened.Memo.bottom - widened.Memo.top == 315 &&
                      widened.Edit.left == 356 && widened.Button.left == 540 && widened.Button.top == 8,
                  "629x362: memo 613x315, edit at 356, button at 540");

    const std::array<SIZE, 6> table{{{200, 100}, {10, 40}, {1200, 900}, {300, 600}, {900, 45}, {529, 312}}};
    for (const SIZE& size : table) {
        ResizeClientTo(started.Form, size.cx, size.cy);
        checks.Expect(LayoutFollowsClient(probe, 1, detail), "resized: " + detail);
    }

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> width(60, 1400);
    std::uniform_int_distribution<int> height(30, 1000);
    int mismatches = 0;
    for (int step = 0; step < 150; ++step) {
        ResizeClientTo(started.Form, width(random), height(random));
        if (!LayoutFollowsClient(probe, 1, detail) && ++mismatches == 1)
            checks.Expect(false, "random resize step " + std::to_string(step) + ": " + detail);
    }
    checks.ExpectEqual(mismatches, 0, "random resize sequence of 150 steps: steps off the formulas");

    ResizeClientTo(started.Form, 529, 312);
    const ControlRects home = probe.Rects();
    checks.Expect(FormProbe::Same(home, FormProbe::Expected(529, 312, 1)),
                  "back at 529x312 every control is at its stored bounds: nothing drifted");

    SystemCommand(started.Form, SC_MAXIMIZE);
    checks.Expect(WaitUntil([&] { return IsZoomed(started.Form) != FALSE; }), "maximised");
    checks.Expect(LayoutFollowsClient(probe, 1, detail) && probe.ClientSize().cx > 529, "maximised: " + detail);

    SystemCommand(started.Form, SC_RESTORE);
    checks.Expect(WaitUntil([&] { return !IsZoomed(started.Form); }), "restored from maximised");
    checks.Expect(LayoutFollowsClient(probe, 1, detail) && probe.ClientSize().cx == 529 &&
                      probe.ClientSize().cy == 312,
                  "restored: " + detail);

    SystemCommand(started.Form, SC_MINIMIZE);
    checks.Expect(WaitUntil([&] { return IsIconic(started.Form) != FALSE; }), "minimised");
    Settle(started.Form);
    checks.Expect(FormProbe::Same(probe.Rects(), home), "minimising moves no control");
    SystemCommand(started.Form, SC_RESTORE);
    checks.Expect(WaitUntil([&] { return !IsIconic(started.Form); }), "restored from minimised");
    checks.Expect(LayoutFollowsClient(probe, 1, detail) && probe.ClientSize().cx == 529, "after restore: " + detail);
    CloseAndExpectExitZero(checks, started);
}

void CheckFocusOrder(Checks& checks, const DriverPaths& paths)
{
    StartedForm started{RunningApp(paths.App, L"")};
    if (!Start(checks, started))
        return;
    const FormProbe probe(started.Form);
    if (!checks.Expect(probe.FoundControls(), "the form holds its three controls"))
        return;
    Settle(started.Form);
    const HWND first = probe.Focus();
    checks.Expect(first != probe.Memo() && first != probe.Edit() && first != probe.Button(),
                  "no control has the focus at first");
    struct Step {
        HWND Expected;
        const char* Name;
    };
    const Step order[] = {{probe.Memo(), "Memo1"}, {probe.Button(), "Button1"}, {probe.Edit(), "Edit1"},
                          {probe.Memo(), "Memo1 again"}};
    for (const Step& step : order) {
        const HWND target = probe.Focus() ? probe.Focus() : started.Form;
        PostMessageW(target, WM_KEYDOWN, VK_TAB, 0);
        PostMessageW(target, WM_KEYUP, VK_TAB, 0);
        Settle(started.Form);
        checks.Expect(WaitUntil([&] { return probe.Focus() == step.Expected; }, 5000),
                      std::string("Tab moves the focus to ") + step.Name);
    }
    CloseAndExpectExitZero(checks, started);
}

void CheckCloseEndsProcess(Checks& checks, const DriverPaths& paths)
{
    StartedForm started{RunningApp(paths.App, L"")};
    if (Start(checks, started))
        CloseAndExpectExitZero(checks, started);
}

void CheckQuitEndsProcess(Checks& checks, const DriverPaths& paths)
{
    StartedForm started{RunningApp(paths.App, L"")};
    if (!Start(checks, started))
        return;
    PostThreadMessageW(started.App.ThreadId(), WM_QUIT, 0, 0);
    checks.ExpectEqual(started.App.WaitForExit(), 0, "a quit message posted to the GUI thread ends it with code 0");
}

void CheckHighDpi(Checks& checks, const DriverPaths& paths)
{
    std::string detail;
    {
        // A DPI change while running: the window doubles in place and keeps its logical layout.
        StartedForm started{RunningApp(paths.App, L"")};
        if (!Start(checks, started))
            return;
        const FormProbe probe(started.Form);
        RECT before{};
        GetWindowRect(started.Form, &before);
        const std::array<int, 3> dpis{192, 192, 96};
        const std::array<SIZE, 3> clients{{{1058, 624}, {1058, 624}, {529, 312}}};
        for (std::size_t i = 0; i < dpis.size(); ++i) {
            RECT suggested{0, 0, 10, 10};
            SendMessageW(started.Form, WM_DPICHANGED, MAKEWPARAM(dpis[i], dpis[i]), reinterpret_cast<LPARAM>(&suggested));
            Settle(started.Form);
            const SIZE client = probe.ClientSize();
            RECT now{};
            GetWindowRect(started.Form, &now);
            const std::string at = "WM_DPICHANGED " + std::to_string(dpis[i]) + ": ";
            checks.Expect(client.cx == clients[i].cx && client.cy == clients[i].cy,
                          at + "client " + std::to_string(client.cx) + "x" + std::to_string(client.cy));
            checks.Expect(now.left == before.left && now.top == before.top, at + "top-left corner stays");
            checks.Expect(LayoutFollowsClient(probe, dpis[i] / 96, detail), at + detail);
        }
        CloseAndExpectExitZero(checks, started);
    }
    // The system DPI at start: the window comes up at scale 2.
    SetLogPixels(192);
    StartedForm started{RunningApp(paths.App, L"")};
    if (Start(checks, started)) {
        const FormProbe probe(started.Form);
        const SIZE client = probe.ClientSize();
        checks.Expect(client.cx == 1058 && client.cy == 624,
                      "at 192 DPI the client area is 1058x624: " + std::to_string(client.cx) + "x" +
                          std::to_string(client.cy));
        checks.Expect(LayoutFollowsClient(probe, 2, detail), "at 192 DPI the controls keep their logical bounds: " + detail);
        ResizeClientTo(started.Form, 1400, 800);
        checks.Expect(LayoutFollowsClient(probe, 2, detail), "at 192 DPI after a resize: " + detail);
        CloseAndExpectExitZero(checks, started);
    }
    SetLogPixels(96);
}
