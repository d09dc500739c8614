#include "platform/win32/Win32AppWindow.h"

#include "platform/win32/Win32FormWindow.h"
#include "runtime/Exception.h"
#include "ui/platform/Platform.h"

#include <utility>

Win32AppWindow::~Win32AppWindow()
{
    if (!handle_)
        return;
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

HWND Win32AppWindow::Handle()
{
    if (handle_)
        return handle_;
    handle_ = CreateWindowExW(WS_EX_APPWINDOW, kClassName, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
                              0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_)
        throw Exception("The window system refused to create the application window");
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return handle_;
}

void Win32AppWindow::FormShown(Win32FormWindow& form)
{
    if (mainForm_)
        return;
    mainForm_ = &form;
    CaptionChanged(form);
    // Shown at zero size it is invisible, yet it is what the task bar lists for the program.
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

void Win32AppWindow::CaptionChanged(Win32FormWindow& form)
{
    if (&form == mainForm_)
        SetWindowTextW(Handle(), form.Caption().c_str());
}

void Win32AppWindow::Forget(Win32FormWindow& form) noexcept
{
    if (&form == mainForm_)
        mainForm_ = nullptr;
}

void Win32AppWindow::MinimizeApplication()
{
    if (!mainForm_ || Minimized())
        return;
    HideMainForm();
    ShowWindow(handle_, SW_MINIMIZE);
}

void Win32AppWindow::RestoreApplication()
{
    ShowWindow(handle_, SW_RESTORE);
    ShowMainForm();
    ActivateMainForm();
}

void Win32AppWindow::HideMainForm()
{
    if (!mainForm_ || std::exchange(mainFormHidden_, true))
        return;
    // An owned window minimised on its own would become a caption stub above the task bar; hidden,
    // it keeps its size and place for the restore, and nothing is laid out. The hide takes the
    // focus from its controls before the system reports the lost activation: the form hears first.
    mainForm_->ReportDeactivated();
    ShowWindow(mainForm_->Handle(), SW_HIDE);
    if (events_)
        events_->ApplicationMinimized();
}

void Win32AppWindow::ShowMainForm()
{
    if (!mainForm_ || !std::exchange(mainFormHidden_, false))
        return;
    // Minimised from outside, the form is iconic as well: restoring brings back its size before.
    const HWND main = mainForm_->Handle();
    ShowWindow(main, IsIconic(main) ? SW_RESTORE : SW_SHOW);
}

void Win32AppWindow::ActivateMainForm()
{
    const HWND main = mainForm_ ? mainForm_->Handle() : nullptr;
    if (!main || !IsWindowVisible(main) || !IsWindowEnabled(main))
        return;
    SetForegroundWindow(main);
    SetActiveWindow(main);
    // Already active, the form hears of no activation from the system, yet its focus comes back.
    mainForm_->ReportActivated();
}

LRESULT CALLBACK Win32AppWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Win32AppWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT Win32AppWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // A close request to the application closes the main form the same way as its own.
        if (mainForm_)
            mainForm_->RequestClose();
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            MinimizeApplication();
            return 0;
        }
        if ((wParam & 0xFFF0) == SC_RESTORE) {
            RestoreApplication();
            return 0;
        }
        break;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            HideMainForm();
        else if (mainFormHidden_) {
            ShowMainForm();
            ActivateMainForm();
        }
        return 0;
    case WM_ACTIVATE:
        // The application window has nothing to use the activation for; the main form has.
        if (LOWORD(wParam) != WA_INACTIVE && !Minimized())
            ActivateMainForm();
        return 0;
    case WM_DESTROY:
        if (events_)
            events_->ApplicationWindowDestroyed();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}
