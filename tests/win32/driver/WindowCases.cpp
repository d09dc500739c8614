#include "Cases.h"
#include "ExpectedLook.h"
#include "Form1Expected.h"
#include "FormProbe.h"
#include "Input.h"
#include "RunningApp.h"
#include "platform/win32/Win32AppWindow.h"
#include "platform/win32/Win32FormWindow.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <functional>
#include <random>

const wchar_t* const kMainTitle = Form1Expected::kWideTitle;
const wchar_t* const kFormClass = Win32FormWindow::kClassName;
const wchar_t* const kAppWindowClass = Win32AppWindow::kClassName;

namespace {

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
    }, 10000);
    return same;
}

bool ExpectLayoutFollows(Checks& checks, const FormProbe& probe, int scale, const std::string& what)
{
    std::string detail;
    const bool same = LayoutFollowsClient(probe, scale, detail);
    return checks.Expect(same, what + ": " + detail);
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

void SetLogPixels(DWORD dpi)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof(dpi));
    RegCloseKey(key);
}

void ExpectControlsAtStoredBounds(Checks& checks, const FormProbe& probe, const std::string& when)
{
    const ControlRects rects = probe.Rects();
    checks.Expect(FormProbe::Same(rects, FormProbe::Expected(529, 312, 1)),
                  when + ": controls at their stored bounds: memo " + FormProbe::Describe(rects.Memo) + " edit " +
                      FormProbe::Describe(rects.Edit) + " button " + FormProbe::Describe(rects.Button));
}

void CheckFirstShowing(Checks& checks, const FormProbe& probe)
{
    const SIZE client = probe.ClientSize();
    checks.ExpectEqual(client.cx, 529, "client width at 96 DPI");
    checks.ExpectEqual(client.cy, 312, "client height at 96 DPI");
    ExpectControlsAtStoredBounds(checks, probe, "at start");
    checks.ExpectText(WindowText(probe.Button()), L"Button1", "button caption");
    const LONG memoStyle = GetWindowLongW(probe.Memo(), GWL_STYLE);
    checks.Expect((memoStyle & (WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL)) == (WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL),
                  "the memo scrolls both ways and does not wrap words");

    // Stacking: later controls above earlier ones; Edit1 takes the shared strip at x 440.
    const HWND form = probe.Form();
    checks.Expect(GetWindow(form, GW_CHILD) == probe.Edit() && GetWindow(probe.Edit(), GW_HWNDNEXT) == probe.Button() &&
                      GetWindow(probe.Button(), GW_HWNDNEXT) == probe.Memo(),
                  "z-order from the top: Edit1, Button1, Memo1");
    checks.Expect(ChildWindowFromPointEx(form, POINT{440, 19}, CWP_SKIPINVISIBLE) == probe.Edit(),
                  "the overlap strip belongs to Edit1");
    const HWND focus = probe.Focus();
    checks.Expect(focus != probe.Memo() && focus != probe.Edit() && focus != probe.Button(),
                  "no control has the focus at first");
}

// The form's background as the screen shows it, at a point that no control covers, against the
// look this Windows version calls for.
void CheckLook(Checks& checks, const FormProbe& probe)
{
    POINT point{4, 20};
    ClientToScreen(probe.Form(), &point);
    HDC screen = GetDC(nullptr);
    const COLORREF shown = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    const OSVERSIONINFOW version = RunningWindowsVersion();
    const ExpectedLook& look = ExpectedLookFor(version.dwMajorVersion, version.dwMinorVersion);
    checks.Expect(shown == look.Background, std::string("the form shows the background of ") + look.Name +
                                                ", the look of this Windows version");
}

void CheckFrames(Checks& checks, HWND form, HWND appWindow)
{
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    constexpr LONG frame = WS_THICKFRAME | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    checks.Expect((style & frame) == frame,
                  "the main window has a sizing border, caption, system menu, minimise and maximise boxes");
    checks.Expect((style & WS_CLIPCHILDREN) != 0, "the form does not paint under its controls");
    checks.Expect((GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_APPWINDOW) == 0,
                  "the main window has no task-bar button of its own");
    if (!checks.Expect(appWindow && ClassOf(appWindow) == kAppWindowClass,
                       "the form is owned by the application window"))
        return;
    const LONG appStyle = GetWindowLongW(appWindow, GWL_STYLE);
    checks.Expect((GetWindowLongW(appWindow, GWL_EXSTYLE) & WS_EX_APPWINDOW) != 0 && IsWindowVisible(appWindow),
                  "the shown application window is the task-bar window");
    checks.Expect((appStyle & WS_POPUP) != 0 && (appStyle & WS_MINIMIZEBOX) != 0,
                  "the application window is a popup with a minimise box");
    RECT ownerRect{};
    GetWindowRect(appWindow, &ownerRect);
    checks.Expect(ownerRect.right == ownerRect.left && ownerRect.bottom == ownerRect.top,
                  "the application window has zero size");
    checks.ExpectText(WindowText(appWindow), kMainTitle, "the application window's text is the form's caption");
}

void CheckFocusOrder(Checks& checks, const FormProbe& probe)
{
    struct Step {
        HWND Expected;
        const char* Name;
    };
    const Step order[] = {{probe.Memo(), "Memo1"}, {probe.Button(), "Button1"}, {probe.Edit(), "Edit1"},
                          {probe.Memo(), "Memo1 again"}};
    for (const Step& step : order) {
        const HWND target = probe.Focus() ? probe.Focus() : probe.Form();
        PostMessageW(target, WM_KEYDOWN, VK_TAB, 0);
        PostMessageW(target, WM_KEYUP, VK_TAB, 0);
        Settle(probe.Form());
        checks.Expect(WaitUntil([&] { return probe.Focus() == step.Expected; }, 10000),
                      std::string("Tab moves the focus to ") + step.Name);
    }
}

void CheckResizing(Checks& checks, const FormProbe& probe)
{
    const HWND form = probe.Form();
    std::string detail;
    ResizeClientTo(form, 629, 362);
    const ControlRects widened = probe.Rects();
    checks.Expect(probe.ClientSize().cx == 629 && probe.ClientSize().cy == 362 &&
                      widened.Memo.right - widened.Memo.left == 613 && widened.Memo.bottom - widened.Memo.top == 315 &&
                      widened.Edit.left == 356 && widened.Button.left == 540 && widened.Button.top == 8,
                  "629x362: memo 613x315, edit at 356, button at 540");

    const std::array<SIZE, 6> table{{{200, 100}, {10, 40}, {1200, 900}, {300, 600}, {900, 45}, {529, 312}}};
    for (const SIZE& size : table) {
        ResizeClientTo(form, size.cx, size.cy);
        ExpectLayoutFollows(checks, probe, 1, "resized to " + std::to_string(size.cx) + "x" + std::to_string(size.cy));
    }

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> width(60, 1400);
    std::uniform_int_distribution<int> height(30, 1000);
    int mismatches = 0;
    for (int step = 0; step < 150; ++step) {
        ResizeClientTo(form, width(random), height(random));
        if (!LayoutFollowsClient(probe, 1, detail) && ++mismatches == 1)
            checks.Expect(false, "random resize step " + std::to_string(step) + ": " + detail);
    }
    checks.ExpectEqual(mismatches, 0, "random resize sequence of 150 steps: steps off the formulas");

    ResizeClientTo(form, 529, 312);
    ExpectControlsAtStoredBounds(checks, probe, "back at 529x312, nothing drifted");

    SystemCommand(form, SC_MAXIMIZE);
    checks.Expect(WaitUntil([&] { return IsZoomed(form) != FALSE; }), "maximised");
    checks.Expect(WaitUntil([&] { return probe.ClientSize().cx > 529; }), "maximised: the client area grew");
    ExpectLayoutFollows(checks, probe, 1, "maximised");
    SystemCommand(form, SC_RESTORE);
    checks.Expect(WaitUntil([&] { return !IsZoomed(form); }), "restored from maximised");
    checks.Expect(WaitUntil([&] { return probe.ClientSize().cx == 529 && probe.ClientSize().cy == 312; }),
                  "restored to 529x312");
    ExpectLayoutFollows(checks, probe, 1, "restored");
}

// The form minimises the whole program: it hides, the application window (the task-bar button)
// minimises; the button's restore brings the form back as it was, focus included.
void CheckMinimizeAndRestore(Checks& checks, const FormProbe& probe, HWND appWindow)
{
    const HWND form = probe.Form();
    const ControlRects before = probe.Rects();
    const HWND focus = probe.Focus();
    checks.Expect(focus == probe.Memo(), "before minimising Memo1 has the focus");
    SystemCommand(form, SC_MINIMIZE);
    checks.Expect(WaitUntil([&] { return IsIconic(appWindow) != FALSE; }),
                  "minimising the form minimises the application window");
    checks.Expect(WaitUntil([&] { return !IsWindowVisible(form); }), "the minimised program's form is hidden");
    Settle(form);
    checks.Expect(FormProbe::Same(probe.Rects(), before), "minimising moves no control");

    SystemCommand(appWindow, SC_RESTORE);
    checks.Expect(WaitUntil([&] { return IsWindowVisible(form) && !IsIconic(appWindow); }),
                  "the application window's restore shows the form again");
    checks.Expect(!IsIconic(form) && probe.ClientSize().cx == 529 && probe.ClientSize().cy == 312,
                  "the form is back at its size before, 529x312");
    checks.Expect(FormProbe::Same(probe.Rects(), before), "restoring moves no control");
    checks.Expect(WaitUntil([&] { return probe.Focus() == focus; }), "the control that had the focus has it again");

    // Activating the application window hands the activation on to the form.
    SetForegroundWindow(appWindow);
    Settle(appWindow);
    checks.Expect(WaitUntil([&] { return probe.Active() == form; }), "activating the application activates the form");
}

// Generous: under an emulator the program handles a click many times slower.
constexpr DWORD kStepTimeoutMs = 30000;

// A click into one of the form's controls, done once the control has the focus and the button's
// release has been handled too (until then the control holds the mouse capture, and the next click
// would go to it).
bool ClickInto(const FormProbe& probe, HWND control)
{
    ClickAt(CentreOf(control));
    return WaitUntil([&] { return probe.Focus() == control && MouseReleased(control); }, kStepTimeoutMs);
}

// A top-level window for the user to switch to and away from, as another program's: it has a
// thread of its own that handles its messages whatever the driver is doing.
class OtherWindow {
public:
    OtherWindow()
    {
        ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, &OtherWindow::Run, this, 0, nullptr);
        WaitForSingleObject(ready_, 30000);
        // Shown, it takes the activation; the switches start from there.
        WaitUntil([&] { return GetForegroundWindow() == handle_; }, 10000);
    }
    ~OtherWindow()
    {
        PostMessageW(handle_, WM_CLOSE, 0, 0);
        WaitForSingleObject(thread_, 30000);
        CloseHandle(thread_);
        CloseHandle(ready_);
    }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    HWND Handle() const noexcept { return handle_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DESTROY)
            PostQuitMessage(0);
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static DWORD WINAPI Run(void* context)
    {
        auto& self = *static_cast<OtherWindow*>(context);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"DriverOtherWindow";
        RegisterClassW(&windowClass);
        self.handle_ = CreateWindowExW(0, windowClass.lpszClassName, L"Another program",
                                       WS_OVERLAPPEDWINDOW | WS_VISIBLE, 1100, 800, 400, 300, nullptr, nullptr,
                                       windowClass.hInstance, nullptr);
        SetEvent(self.ready_);
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
        return 0;
    }

    HANDLE ready_ = nullptr;
    HANDLE thread_ = nullptr;
    HWND handle_ = nullptr;
};

// The control with the focus takes real typing: the text arrives in it.
bool TypingArrives(HWND control, const std::wstring& text)
{
    TypeText(text);
    return WaitUntil([&] {
        const std::wstring now = WindowText(control);
        return now.size() >= text.size() && now.compare(now.size() - text.size(), text.size(), text) == 0;
    }, 10000);
}

// Switching to another window and back, by each way a user has, gives the focus back to the
// control that had it; typing then arrives there.
void CheckFocusKeptAcrossActivation(Checks& checks, const FormProbe& probe, HWND appWindow)
{
    const OtherWindow other;
    struct Route {
        const char* Name;
        HWND Control;
        std::function<void()> Back;
    };
    const Route routes[] = {
        {"a click on the form's title bar", probe.Memo(), [&] { ClickCaption(probe.Form()); }},
        {"the task bar activating the application window", probe.Edit(), [&] { SetForegroundWindow(appWindow); }},
        {"the window switcher activating the form", probe.Memo(), [&] { SetForegroundWindow(probe.Form()); }},
    };
    // Switching is the window system's work: a click focuses a control or activates a window, and
    // the chosen way back activates the form. Each step waits until the last one has been handled
    // in full, as a user's next action follows what the screen shows. Returns the step that did
    // not happen, or nothing.
    const auto switchAwayAndBack = [&](const Route& route) -> std::string {
        if (!ClickInto(probe, route.Control))
            return "a click puts the focus into the control";
        ClickAt(CentreOf(other.Handle()));
        if (!WaitUntil([&] { return GetForegroundWindow() == other.Handle() && MouseReleased(other.Handle()); },
                       kStepTimeoutMs))
            return "a click into another window activates it";
        route.Back();
        if (!WaitUntil([&] { return probe.Active() == probe.Form() && GetForegroundWindow() == probe.Form(); },
                       kStepTimeoutMs))
            return "the form is the active and foreground window";
        return {};
    };
    for (const Route& route : routes) {
        const std::string at = std::string("back by ") + route.Name + ": ";
        const std::string missed = switchAwayAndBack(route);
        if (!checks.Expect(missed.empty(), at + (missed.empty() ? "away to another window and back, the form active" : missed)))
            continue;
        Settle(probe.Form());
        checks.Expect(WaitUntil([&] { return probe.Focus() == route.Control; }, kStepTimeoutMs),
                      at + "the control that had the focus has it again");
        checks.Expect(TypingArrives(route.Control, L"k7"), at + "typed text arrives in it");
    }
}

// Every way of minimising ends as the minimise box does: one task-bar button, the form hidden,
// no control moved; every way of restoring brings the form back at its size with the focus. The
// routes focus Edit1 and Memo1 in turn, so that each click moves the focus, and a restore that
// gave it to the first control in the tab order, or left it where it was, would be seen.
void CheckMinimizeRoutes(Checks& checks, const FormProbe& probe, HWND appWindow, DWORD processId)
{
    const HWND form = probe.Form();
    struct Route {
        const char* Minimize;
        std::function<void()> DoMinimize;
        const char* Restore;
        std::function<void()> DoRestore;
        const char* ControlName;
        HWND Control;
    };
    const auto command = [](HWND window, WPARAM which) { return [=] { SystemCommand(window, which); }; };
    const auto show = [](HWND window, int how) { return [=] { ShowWindow(window, how); }; };
    const Route routes[] = {
        {"the minimise box", command(form, SC_MINIMIZE), "ShowWindow(SW_RESTORE) on the form", show(form, SW_RESTORE),
         "Edit1", probe.Edit()},
        {"ShowWindow(SW_MINIMIZE) on the form", show(form, SW_MINIMIZE), "the task-bar button",
         command(appWindow, SC_RESTORE), "Memo1", probe.Memo()},
        {"ShowWindow(SW_MINIMIZE) on the application window", show(appWindow, SW_MINIMIZE),
         "ShowWindow(SW_RESTORE) on the application window", show(appWindow, SW_RESTORE), "Edit1", probe.Edit()},
        {"a SIZE_MINIMIZED size message to the form",
         [=] { SendMessageW(form, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(160, 0)); }, "ShowWindow(SW_RESTORE) on the form",
         show(form, SW_RESTORE), "Memo1", probe.Memo()},
    };
    for (const Route& route : routes) {
        const std::string at = std::string("minimised by ") + route.Minimize + ", restored by " + route.Restore + ": ";
        const std::string control = route.ControlName;
        checks.Expect(probe.Focus() != route.Control, at + "before the click " + control + " does not have the focus");
        checks.Expect(ClickInto(probe, route.Control), at + "a click puts the focus into " + control);
        const ControlRects before = probe.Rects();
        route.DoMinimize();
        checks.Expect(WaitUntil([&] { return IsIconic(appWindow) && !IsWindowVisible(form); }),
                      at + "the application window is minimised and the form hidden");
        Settle(form);
        checks.ExpectEqual(static_cast<long long>(TaskBarWindows(processId).size()), 1,
                           at + "task-bar windows while minimised");
        checks.Expect(FormProbe::Same(probe.Rects(), before), at + "minimising moves no control");
        route.DoRestore();
        const bool shown = WaitUntil([&] { return IsWindowVisible(form) && !IsIconic(form) && !IsIconic(appWindow); });
        checks.Expect(shown, at + "the form is shown again, not minimised: visible " +
                                 std::to_string(IsWindowVisible(form)) + ", minimised " +
                                 std::to_string(IsIconic(form)) + ", application window minimised " +
                                 std::to_string(IsIconic(appWindow)));
        checks.Expect(WaitUntil([&] { return probe.ClientSize().cx == 529 && probe.ClientSize().cy == 312; }),
                      at + "its client area is 529x312 again");
        checks.Expect(FormProbe::Same(probe.Rects(), before), at + "restoring moves no control");
        checks.ExpectEqual(static_cast<long long>(TaskBarWindows(processId).size()), 1, at + "task-bar windows");
        checks.Expect(WaitUntil([&] { return probe.Focus() == route.Control; }, 10000),
                      at + control + " has the focus again");
    }
}

// A DPI change while running: the window doubles in place and keeps its logical layout.
void CheckDpiChange(Checks& checks, const FormProbe& probe)
{
    const HWND form = probe.Form();
    RECT before{};
    GetWindowRect(form, &before);
    const std::array<int, 3> dpis{192, 192, 96};
    const std::array<SIZE, 3> clients{{{1058, 624}, {1058, 624}, {529, 312}}};
    for (std::size_t i = 0; i < dpis.size(); ++i) {
        RECT suggested{0, 0, 10, 10};
        DWORD_PTR result = 0;
        SendMessageTimeoutW(form, WM_DPICHANGED, MAKEWPARAM(dpis[i], dpis[i]), reinterpret_cast<LPARAM>(&suggested),
                            SMTO_BLOCK, 30000, &result);
        Settle(form);
        const SIZE client = probe.ClientSize();
        RECT now{};
        GetWindowRect(form, &now);
        const std::string at = "WM_DPICHANGED " + std::to_string(dpis[i]) + ": ";
        checks.Expect(client.cx == clients[i].cx && client.cy == clients[i].cy,
                      at + "client " + std::to_string(client.cx) + "x" + std::to_string(client.cy));
        checks.Expect(now.left == before.left && now.top == before.top, at + "top-left corner stays");
        ExpectLayoutFollows(checks, probe, dpis[i] / 96, at + "layout");
    }
}

// The close arrives while the program waits in its loop, as a sent message.
void CheckSentCloseEndsProcess(Checks& checks, StartedForm& started)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(started.Form, WM_CLOSE, 0, 0, SMTO_NORMAL, 30000, &result);
    checks.ExpectEqual(started.App.WaitForExit(10000), 0,
                       "a sent close ends the process within 10 s, with exit code 0");
}

} // namespace

// One run of the program serves every check of the running window, in the order a user might
// act; it ends with a close that is sent, not posted, and nothing else after it.
void CheckRunningWindow(Checks& checks, const DriverPaths& paths)
{
    StartedForm started{RunningApp(paths.App, L"")};
    if (!Start(checks, started))
        return;
    const FormProbe probe(started.Form);
    if (!checks.Expect(probe.FoundControls(), "the form holds a multi-line edit, an edit and a button"))
        return;
    const HWND appWindow = GetWindow(started.Form, GW_OWNER);
    Settle(started.Form);
    CheckFirstShowing(checks, probe);
    CheckLook(checks, probe);
    CheckFrames(checks, started.Form, appWindow);
    CheckFocusOrder(checks, probe);
    CheckResizing(checks, probe);
    if (appWindow) {
        CheckMinimizeAndRestore(checks, probe, appWindow);
        CheckMinimizeRoutes(checks, probe, appWindow, started.App.ProcessId());
    }
    CheckDpiChange(checks, probe);

    CheckSentCloseEndsProcess(checks, started);
}

// Its own case: in the virtual desktop, clicks that switch windows sometimes lose their effect.
void CheckFocusAcrossSwitching(Checks& checks, const DriverPaths& paths)
{
    StartedForm started{RunningApp(paths.App, L"")};
    if (!Start(checks, started))
        return;
    const FormProbe probe(started.Form);
    const HWND appWindow = GetWindow(started.Form, GW_OWNER);
    if (!checks.Expect(probe.FoundControls() && appWindow, "the form and its application window are there"))
        return;
    Settle(started.Form);
    CheckFocusKeptAcrossActivation(checks, probe, appWindow);
    CheckSentCloseEndsProcess(checks, started);
}

void CheckQuitEndsProcess(Checks& checks, const DriverPaths& paths)
{
    StartedForm started{RunningApp(paths.App, L"")};
    if (!Start(checks, started))
        return;
    PostThreadMessageW(started.App.ThreadId(), WM_QUIT, 0, 0);
    checks.ExpectEqual(started.App.WaitForExit(), 0, "a quit message posted to the GUI thread ends it with code 0");
}

// The system DPI at start: the window comes up at scale 2. The run ends with a close request to
// the application window, which closes the main form.
void CheckHighDpiStart(Checks& checks, const DriverPaths& paths)
{
    SetLogPixels(192);
    StartedForm started{RunningApp(paths.App, L"")};
    if (Start(checks, started)) {
        const FormProbe probe(started.Form);
        const SIZE client = probe.ClientSize();
        checks.Expect(client.cx == 1058 && client.cy == 624,
                      "at 192 DPI the client area is 1058x624: " + std::to_string(client.cx) + "x" +
                          std::to_string(client.cy));
        ExpectLayoutFollows(checks, probe, 2, "at 192 DPI the controls keep their logical bounds");
        ResizeClientTo(started.Form, 1400, 800);
        ExpectLayoutFollows(checks, probe, 2, "at 192 DPI after a resize");
        PostMessageW(GetWindow(started.Form, GW_OWNER), WM_CLOSE, 0, 0);
        checks.ExpectEqual(started.App.WaitForExit(), 0,
                           "a close request to the application window ends the process with exit code 0");
    }
    SetLogPixels(96);
}

