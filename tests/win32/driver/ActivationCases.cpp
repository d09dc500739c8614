#include "Cases.h"
#include "IgnoredWindowEvents.h"

#include "platform/win32/Win32FormWindow.h"
#include "platform/win32/Win32Platform.h"

namespace {

// What a form hears of its window's activation.
class ActivationLog final : public IgnoredWindowEvents {
public:
    int Activations = 0;
    int Deactivations = 0;

    void WindowActivated() override { ++Activations; }
    void WindowDeactivated() override { ++Deactivations; }
};

// Dispatches what the window system queues for a while, as the program's loop would.
void Settle()
{
    const DWORD until = GetTickCount() + 300;
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    } while (static_cast<LONG>(until - GetTickCount()) > 0);
}

HWND HandleOf(const NativeFormWindow& window)
{
    return dynamic_cast<const Win32FormWindow&>(window).Handle();
}

} // namespace

// Two form windows of this thread: each activation reaches the form once, on whichever of the
// system's routes it comes, and a form hears of the activation it loses.
void CheckActivationReports(Checks& checks, const DriverPaths& /*paths*/)
{
    Win32Platform platform;
    ActivationLog mainLog, secondLog;
    const auto main = platform.CreateFormWindow(mainLog);
    const auto second = platform.CreateFormWindow(secondLog);
    main->Show();
    Settle();
    if (!checks.Expect(GetActiveWindow() == HandleOf(*main), "the first form shown is active"))
        return;
    checks.ExpectEqual(mainLog.Activations, 1, "shown, the first form heard of its activation once");

    second->Show();
    Settle();
    checks.Expect(GetActiveWindow() == HandleOf(*second), "the second form shown is active");
    checks.ExpectEqual(secondLog.Activations, 1, "shown, the second form heard of its activation once");
    checks.ExpectEqual(mainLog.Deactivations, 1, "the first form heard that it lost the activation");

    second->Minimize();
    Settle();
    checks.Expect(secondLog.Deactivations > 0, "minimised, the second form heard that it lost the activation");
    checks.ExpectEqual(secondLog.Activations, 1, "and heard of no activation while minimised");

    ShowWindow(HandleOf(*second), SW_RESTORE);
    Settle();
    checks.Expect(GetActiveWindow() == HandleOf(*second), "restored, the second form is active again");
    checks.ExpectEqual(secondLog.Activations, 2, "restored, it heard of that activation once");

    // Minimised from outside in a way that leaves it active: the restore gives it the focus alone.
    ShowWindow(HandleOf(*second), SW_SHOWMINIMIZED);
    Settle();
    checks.Expect(GetActiveWindow() == HandleOf(*second), "minimised and left active, the second form is active");
    ShowWindow(HandleOf(*second), SW_RESTORE);
    Settle();
    checks.ExpectEqual(secondLog.Activations, 3, "restored, it heard of the activation it takes the keyboard in");
}
