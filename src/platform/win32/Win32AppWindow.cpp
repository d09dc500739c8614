#include "platform/win32/Win32AppWindow.h"

#include "platform/win32/Win32FormWindow.h"
#include "runtime/Exception.h"

void Win32AppWindow::RegisterWindowClass(HINSTANCE instance, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &Win32AppWindow::Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

Win32AppWindow::Win32AppWindow()
{
    handle_ = CreateWindowExW(WS_EX_APPWINDOW, kClassName, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
                              0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_)
        throw Exception("The window system refused to create the application window");
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32AppWindow::~Win32AppWindow()
{
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

void Win32AppWindow::FormShown(Win32FormWindow& form)
{
    if (mainForm_)
        return;
    mainForm_ = &form;
    CaptionChanged(form);
    // Shown at zero size it is invisible, yet it is what the task bar lists for the program.
    ShowWindow(handle_, SW_SHOWNOACTIVATE);
}

void Win32AppWindow::CaptionChanged(Win32FormWindow& form)
{
    if (&form == mainForm_)
        SetWindowTextW(handle_, form.Caption().c_str());
}

void Win32AppWindow::Forget(Win32FormWindow& form) noexcept
{
    if (&form == mainForm_)
        mainForm_ = nullptr;
}

LRESULT CALLBACK Win32AppWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Win32AppWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // A close request to the application closes the main form the same way as its own.
    if (message == WM_CLOSE && self) {
        if (self->mainForm_)
            self->mainForm_->RequestClose();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
