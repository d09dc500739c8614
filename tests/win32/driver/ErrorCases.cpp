/*
 * Runs a program whose handlers throw and checks from outside how each failure is shown and
 * survived. Failures are set off by posted messages or real keys; the resulting message box is
 * awaited, read into a MessageBoxProbe, compared with what is expected and dismissed. One case
 * covers a failure at startup in a run of its own. The other uses a single run for many failures
 * in a row, so each step must leave no box open and the form usable for the next.
 */
#include "Cases.h"
#include "FormProbe.h"
#include "Input.h"
#include "RunningApp.h"
#include "ThrowingDemo.h"

#include <windows.h>

#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

constexpr const wchar_t* kThrowingTitle = L"Throwing demo";
constexpr int kClicks = 100;
// Growth allowed between the first box and the last, in bytes: 2097152, or about 21 KiB for each
// of the 99 boxes in between.
constexpr std::size_t kMemoryGrowthLimit = 2 * 1024 * 1024;

// What was read from one message box. Box is null if none appeared in time; Text and Icon stay
// empty if the box has no such child.
struct MessageBoxProbe {
    HWND Box = nullptr;
    std::wstring Text;
    HWND Icon = nullptr;
};

// Called for each child of the box; the context is the probe to fill. TRUE keeps the enumeration
// going, since the icon and the text may come in either order.
BOOL CALLBACK ReadBoxChild(HWND child, LPARAM context)
{
    auto& probe = *reinterpret_cast<MessageBoxProbe*>(context);
    if (_wcsicmp(ClassOf(child).c_str(), L"Static") != 0)
        return TRUE;
    // The static control's type is a number in the low bits of the style, not a set of flags, so
    // it is masked out and compared whole.
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        probe.Icon = child;
    else if (probe.Text.empty())
        probe.Text = WindowText(child);
    return TRUE;
}

MessageBoxProbe WaitForBox(const RunningApp& app, const wchar_t* title)
{
    MessageBoxProbe probe;
    probe.Box = app.WaitForWindow(L"#32770", title, 60000);
    // With a null parent EnumChildWindows would go through all top-level windows and fill the
    // probe from strangers, hence the test.
    if (probe.Box)
        EnumChildWindows(probe.Box, &ReadBoxChild, reinterpret_cast<LPARAM>(&probe));
    return probe;
}

void PressOk(HWND box)
{
    // The same notification the OK button sends when clicked. It needs neither focus nor mouse,
    // and being posted it returns without waiting for the box to close.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

bool BoxGone(HWND box)
{
    return WaitUntil([box] { return !IsWindow(box) || !IsWindowVisible(box); });
}

// A screen capture of a window, as 32-bit pixels, row by row from the top.
struct Capture {
    int Width = 0;
    int Height = 0;
    // The pixel at x, y is at y * Width + x: in a capture 32 wide, column 3 of row 2 is entry 67.
    std::vector<COLORREF> Pixels;
};

// The area is in screen coordinates. Whatever covers the window there is captured too, so the box
// has to be in view.
Capture CaptureScreen(const RECT& area)
{
    Capture capture{area.right - area.left, area.bottom - area.top, {}};
    HDC screen = GetDC(nullptr);
    capture.Pixels.reserve(static_cast<std::size_t>(capture.Width) * capture.Height);
    // Rows are the outer loop, which gives the order that Differences relies on when it computes
    // an index.
    for (int y = 0; y < capture.Height; ++y)
        for (int x = 0; x < capture.Width; ++x)
            capture.Pixels.push_back(GetPixel(screen, area.left + x, area.top + y));
    ReleaseDC(nullptr, screen);
    return capture;
}

// How many pixels of the capture differ from the icon drawn at the same size on the capture's
// background (its top-left pixel, which no system icon covers).
int Differences(const Capture& capture, LPCWSTR iconName)
{
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made to match the screen and not the memory context, which starts out with a monochrome
    // bitmap and would give one without colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, capture.Width, capture.Height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Needs a capture with at least one pixel; CheckErrorIcon sees to that by waiting for an area
    // that is not empty.
    HBRUSH background = CreateSolidBrush(capture.Pixels.front());
    RECT all{0, 0, capture.Width, capture.Height};
    FillRect(memory, &all, background);
    // Drawn at the size of the capture so that the two can be compared pixel by pixel. An icon
    // loaded without an instance is the system's shared one and is not destroyed here.
    DrawIconEx(memory, 0, 0, LoadIconW(nullptr, iconName), capture.Width, capture.Height, 0, nullptr, DI_NORMAL);
    int differences = 0;
    for (int y = 0; y < capture.Height; ++y)
        for (int x = 0; x < capture.Width; ++x) {
            const COLORREF a = GetPixel(memory, x, y);
            const COLORREF b = capture.Pixels[static_cast<std::size_t>(y) * capture.Width + x];
            const int delta = std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
                              std::abs(GetBValue(a) - GetBValue(b));
            // Small deviations are let pass: channels off by 8, 8 and 8 add up to 24 and count as
            // equal, while 9, 8 and 8 make 25 and count as different.
            differences += delta > 24 ? 1 : 0;
        }
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back in
    // first.
    SelectObject(memory, old);
    DeleteObject(background);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return differences;
}

// The box shows the system's error icon: it matches that icon as drawn here, and none of the
// other message-box icons.
void CheckErrorIcon(Checks& checks, const MessageBoxProbe& probe, const std::string& at)
{
    if (!checks.Expect(probe.Icon != nullptr, at + "the box shows an icon"))
        return;
    // The box may be shown before its icon has been given its size.
    RECT area{};
    const bool sized = WaitUntil([&] { return GetWindowRect(probe.Icon, &area) && !IsRectEmpty(&area); }, 10000);
    if (!checks.Expect(sized, at + "the icon has a size to capture: " + FormProbe::Describe(area)))
        return;
    // A busy system may capture the box before it has painted all of it: captured again until it
    // shows the error icon, or until the time is up with what the last capture showed.
    int error = 0;
    // These live outside the lambda so that the message below can tell what the last capture
    // showed, even when the time ran out.
    int others[3] = {};
    int pixels = 0;
    bool closest = false;
    WaitUntil(
        [&] {
            const Capture capture = CaptureScreen(area);
            error = Differences(capture, MAKEINTRESOURCEW(32513));          // IDI_ERROR
            others[0] = Differences(capture, MAKEINTRESOURCEW(32515));      // IDI_WARNING
            others[1] = Differences(capture, MAKEINTRESOURCEW(32516));      // IDI_INFORMATION
            others[2] = Differences(capture, MAKEINTRESOURCEW(32514));      // IDI_QUESTION
            pixels = capture.Width * capture.Height;
            // The error icon must beat each of the other three; a tie is enough to fail, as the
            // comparison is strict.
            closest = true;
            for (int other : others)
                closest &= error < other;
            // Fewer than one pixel in twenty may differ. For a 32x32 icon with its 1024 pixels
            // that allows 51, since 51 * 20 = 1020, but not 52.
            return closest && error * 20 < pixels;
        },
        10000);
    checks.Expect(closest && error * 20 < pixels,
                  at + "it is the error icon: " + std::to_string(error) + " of " + std::to_string(pixels) +
                      " pixels differ from it, " + std::to_string(others[0]) + " from the warning icon");
}

HWND ButtonOf(HWND form, const wchar_t* text)
{
    // Compares the whole title, so "Throw" does not find "Throw foreign". Null if the form has no
    // such button.
    return FindWindowExW(form, nullptr, L"Button", text);
}

// One press of the button that throws an Exception: its box, owned by the form, dismissed.
bool ReportedAndDismissed(Checks* checks, const RunningApp& app, HWND form, HWND button, const std::string& at)
{
    // Without checks the steps still run and the result is returned, but nothing is recorded. The
    // long series uses this to avoid an entry for every step of every click.
    auto expect = [&](bool ok, const std::string& what) { return checks ? checks->Expect(ok, at + what) : ok; };
    // Posted and not sent: a sent click would not return while the handler's box is open, and the
    // driver could not dismiss it.
    PostMessageW(button, BM_CLICK, 0, 0);
    const MessageBoxProbe probe = WaitForBox(app, L"Error");
    if (!expect(probe.Box != nullptr, "a box titled \"Error\" appears"))
        return false;
    // From here on failures are gathered in ok instead of returning, so that the box is dismissed
    // in any case and does not block the next click.
    bool ok = expect(probe.Text == L"Button handler failed.", "its text: \"" + ToUtf8(probe.Text) + "\"");
    ok &= expect(GetWindow(probe.Box, GW_OWNER) == form, "the box is owned by the form");
    ok &= expect(!IsWindowEnabled(form), "the form takes no input meanwhile");
    // Has to come before OK is pressed, as the icon is read off the screen.
    if (checks)
        CheckErrorIcon(*checks, probe, at);
    PressOk(probe.Box);
    ok &= expect(BoxGone(probe.Box), "OK dismisses the box");
    ok &= expect(WaitUntil([form] { return IsWindowEnabled(form) != FALSE; }) && IsWindowVisible(form),
                 "the form is still there and usable");
    ok &= expect(WaitUntil([&] { return FocusInThreadOf(form) == button; }, 10000),
                 "the pressed button has the focus again");
    return ok;
}

// Real keys reach the control that has the focus back: Space presses the focused button again.
void CheckKeysAfterBox(Checks& checks, const RunningApp& app, HWND form, HWND button)
{
    // Goes to whatever has the focus, so the button must have it from the run before. That is why
    // this follows CheckRepeatedFailures.
    PressKey(VK_SPACE);
    const MessageBoxProbe probe = WaitForBox(app, L"Error");
    if (!checks.Expect(probe.Box != nullptr, "after a box, Space presses the focused button: its box appears"))
        return;
    PressOk(probe.Box);
    checks.Expect(BoxGone(probe.Box) && WaitUntil([&] { return FocusInThreadOf(form) == button; }, 10000),
                  "dismissed, the button has the focus again");
}

// While the program is minimised no form is active: the box belongs to the application window.
// Restored, the form is active again and owns the next box.
void CheckBoxWhileMinimized(Checks& checks, const RunningApp& app, HWND form, HWND button)
{
    const HWND appWindow = GetWindow(form, GW_OWNER);
    // Remembered before minimising, to compare with the control that has the focus after
    // restoring.
    const HWND focus = FocusInThreadOf(form);
    PostMessageW(form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    if (!checks.Expect(WaitUntil([&] { return IsIconic(appWindow) && !IsWindowVisible(form); }),
                       "minimised: the application window is iconic and the form hidden"))
        return;
    // The form is hidden now, so its button is not clicked. The form gets the notification such a
    // click would bring, with the button's handle in lParam.
    PostMessageW(form, WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    const MessageBoxProbe probe = WaitForBox(app, L"Error");
    if (!checks.Expect(probe.Box != nullptr, "minimised: a failing handler's box appears"))
        return;
    checks.Expect(GetWindow(probe.Box, GW_OWNER) == appWindow, "minimised: the box is owned by the application window");
    PressOk(probe.Box);
    checks.Expect(BoxGone(probe.Box), "minimised: OK dismisses it");
    PostMessageW(appWindow, WM_SYSCOMMAND, SC_RESTORE, 0);
    checks.Expect(WaitUntil([&] { return IsWindowVisible(form) && !IsIconic(appWindow); }),
                  "restored: the form is back");
    checks.Expect(WaitUntil([&] { return FocusInThreadOf(form) == focus; }, 10000),
                  "restored: the control that had the focus has it again");
    // A full run with all its checks, including that the form owns the box again.
    ReportedAndDismissed(&checks, app, form, button, "restored: ");
}

void CheckRepeatedFailures(Checks& checks, const RunningApp& app, HWND form, HWND button)
{
    // The first click is checked in full. If even that fails, the other 99 are not tried.
    if (!ReportedAndDismissed(&checks, app, form, button, "click 1: "))
        return;
    Settle(form);
    // Measured after the first box, so that what showing a box costs once does not count as
    // growth.
    const std::size_t afterFirst = app.WorkingSetBytes();
    int failed = 0;
    // The count goes up on a failure alone. The first failing click is repeated with the checks
    // on, to record which step goes wrong; later ones are just counted. If clicks 7 and 9 fail, 7
    // is run again and failed ends at 2.
    for (int click = 2; click <= kClicks; ++click)
        if (!ReportedAndDismissed(nullptr, app, form, button, {}) && ++failed == 1)
            ReportedAndDismissed(&checks, app, form, button, "click " + std::to_string(click) + " (again): ");
    checks.ExpectEqual(failed, 0, "clicks 2 to " + std::to_string(kClicks) + " each reported and dismissed: failures");
    Settle(form);
    const std::size_t afterLast = app.WorkingSetBytes();
    // A first reading of 0 fails the check instead of serving as a baseline.
    checks.Expect(afterFirst > 0 && afterLast <= afterFirst + kMemoryGrowthLimit,
                  "memory in use after " + std::to_string(kClicks) + " boxes: " + std::to_string(afterLast / 1024) +
                      " KiB, after the first: " + std::to_string(afterFirst / 1024) + " KiB (at most 2 MiB more)");
}

// Throws something that is not an exception object, which brings a different report: another
// title, no owner, and a text that names the module and the address.
void CheckForeignThrow(Checks& checks, const RunningApp& app, HWND form, HWND button)
{
    PostMessageW(button, BM_CLICK, 0, 0);
    const MessageBoxProbe probe = WaitForBox(app, L"Application Error");
    if (!checks.Expect(probe.Box != nullptr, "a thrown non-exception brings the \"Application Error\" report"))
        return;
    // Searching backwards from position 0 can match at the start alone, so this tests what the
    // text begins with.
    checks.Expect(probe.Text.rfind(L"Exception ", 0) == 0 && probe.Text.find(L"ThrowingDemo.exe") != std::wstring::npos,
                  "it names the module: \"" + ToUtf8(probe.Text) + "\"");
    const std::size_t at = probe.Text.find(L" at ");
    // Skips the four characters of " at " and reads hexadecimal digits up to the first other
    // character: " at 1F4 " gives 500. Without " at " the result is 0, which fails the range check
    // below.
    const auto reported = at == std::wstring::npos ? 0 : std::wcstoull(probe.Text.c_str() + at + 4, nullptr, 16);
    // An address in the other process, carried by the form as a window property. It is compared as
    // a number and must not be dereferenced here. Without the property it is 0 and the check
    // fails.
    const auto thrower = reinterpret_cast<std::uintptr_t>(GetPropW(form, kThrowForeignProperty));
    // The start itself is excluded, since the reported place lies after the function's first
    // instruction; the end of the reach is included.
    checks.Expect(thrower && reported > thrower && reported <= thrower + kThrowForeignReach,
                  "it names the address in the function that raised the object: " + std::to_string(reported) +
                      ", that function at " + std::to_string(thrower));
    checks.Expect(GetWindow(probe.Box, GW_OWNER) == nullptr, "the generic report has no owner");
    CheckErrorIcon(checks, probe, "generic report: ");
    PressOk(probe.Box);
    checks.Expect(BoxGone(probe.Box), "OK dismisses it");
    checks.Expect(IsWindowVisible(form) != FALSE, "the form is still there");
    checks.Expect(WaitUntil([&] { return FocusInThreadOf(form) == button; }, 10000),
                  "the pressed button has the focus again");
}

// After all the failures the form still lays out: a resize from outside moves and stretches its
// buttons as their anchors require.
void CheckLayoutAfterFailures(Checks& checks, HWND form, HWND thrower, HWND foreign, HWND end)
{
    // Width and height grow by different amounts, so a layout that mixed the two up would not
    // pass.
    constexpr int width = ThrowingLayout::kClientWidth + 50;
    constexpr int height = ThrowingLayout::kClientHeight + 30;
    constexpr ThrowingLayout::Buttons expected = ThrowingLayout::At(width, height);
    struct Placed {
        const char* Name;
        HWND Button;
        ThrowingLayout::Bounds Expected;
    };
    const Placed buttons[] = {{"Throw", thrower, expected.Throw},
                              {"Throw foreign", foreign, expected.Foreign},
                              {"End", end, expected.End}};
    ResizeClientTo(form, width, height);
    // Rebuilt on each try, so the message describes the last state seen.
    std::string detail;
    // A window manager may still be adjusting the size: wait briefly for the layout to agree.
    const bool follows = WaitUntil([&] {
        Settle(form);
        RECT client{};
        GetClientRect(form, &client);
        bool same = client.right == width && client.bottom == height;
        detail = "client " + std::to_string(client.right) + "x" + std::to_string(client.bottom);
        for (const Placed& placed : buttons) {
            const RECT actual = RectInClient(form, placed.Button);
            const ThrowingLayout::Bounds& b = placed.Expected;
            const RECT wanted{b.Left, b.Top, b.Left + b.Width, b.Top + b.Height};
            const bool at = EqualRect(&actual, &wanted) != FALSE;
            // Goes on after a mismatch, so that the detail covers all three buttons and not just
            // the first one out of place.
            same &= at;
            detail += std::string(", ") + placed.Name + " " + FormProbe::Describe(actual);
            if (!at)
                detail += " expected " + FormProbe::Describe(wanted);
        }
        return same;
    }, 10000);
    checks.Expect(follows, "resized to " + std::to_string(width) + "x" + std::to_string(height) +
                               ", the buttons follow their anchors: " + detail);
}

} // namespace

// The form's creation fails in this run, which the argument "create" asks for. The error must
// still be shown, without a form to own the box, and the program must then end by itself.
void CheckFailedStartup(Checks& checks, const DriverPaths& paths)
{
    RunningApp app(paths.Throwing, L"create");
    if (!checks.Expect(app.Started(), "the throwing build starts"))
        return;
    const MessageBoxProbe probe = WaitForBox(app, L"Error");
    if (!checks.Expect(probe.Box != nullptr, "a box titled \"Error\" appears"))
        return;
    checks.ExpectText(probe.Text, L"Form could not be built.", "its text, with the full stop added");
    CheckErrorIcon(checks, probe, "");
    const HWND owner = GetWindow(probe.Box, GW_OWNER);
    checks.Expect(owner && ClassOf(owner) == kAppWindowClass && !IsWindowVisible(owner),
                  "with no active form the box is owned by the hidden application window");
    bool formShown = false;
    // A form window may exist at this point; what counts is that none of them is visible.
    for (HWND form : app.TopLevelWindows(kFormClass))
        formShown |= IsWindowVisible(form) != FALSE;
    checks.Expect(!formShown, "no form window is shown");
    PressOk(probe.Box);
    checks.ExpectEqual(app.WaitForExit(), 0, "after OK the process ends with exit code 0");
}

// One run of the throwing build serves the failing handlers, a resize after them and the end
// through the destruction of the application window.
void CheckFailingHandlers(Checks& checks, const DriverPaths& paths)
{
    RunningApp app(paths.Throwing, L"");
    if (!checks.Expect(app.Started(), "the throwing build starts"))
        return;
    const HWND form = app.WaitForWindow(kFormClass, kThrowingTitle);
    // Looked up only when the form was found, because with a null parent the search would go
    // through the desktop's own children.
    const HWND thrower = form ? ButtonOf(form, L"Throw") : nullptr;
    const HWND foreign = form ? ButtonOf(form, L"Throw foreign") : nullptr;
    const HWND end = form ? ButtonOf(form, L"End") : nullptr;
    if (!checks.Expect(thrower && foreign && end, "its form with three buttons appears"))
        return;
    // This leaves the focus on the Throw button, which the Space key in the next check needs.
    CheckRepeatedFailures(checks, app, form, thrower);
    CheckKeysAfterBox(checks, app, form, thrower);
    CheckForeignThrow(checks, app, form, foreign);
    CheckBoxWhileMinimized(checks, app, form, thrower);

    CheckLayoutAfterFailures(checks, form, thrower, foreign, end);

    // Comes last, as it ends the program that all the checks above share.
    PostMessageW(end, BM_CLICK, 0, 0);
    checks.ExpectEqual(app.WaitForExit(), 0,
                       "destroying the application window ends the process with exit code 0");
}
