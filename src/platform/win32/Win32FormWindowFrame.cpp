#include "platform/win32/Win32FormWindow.h"

#include <algorithm>

Win32FormWindow::FrameStyles Win32FormWindow::StylesFor(const FormFrame& frame) noexcept
{
    FrameStyles styles{WS_CLIPCHILDREN, 0};
    switch (frame.BorderStyle) {
    case TFormBorderStyle::None: styles.Style |= WS_POPUP; break;
    case TFormBorderStyle::Single: styles.Style |= WS_CAPTION; break;
    case TFormBorderStyle::Sizeable: styles.Style |= WS_CAPTION | WS_THICKFRAME; break;
    case TFormBorderStyle::Dialog:
        styles.Style |= WS_CAPTION;
        styles.ExStyle |= WS_EX_DLGMODALFRAME;
        break;
    }
    if (frame.Shows(biSystemMenu))
        styles.Style |= WS_SYSMENU;
    if (frame.Shows(biMinimize))
        styles.Style |= WS_MINIMIZEBOX;
    if (frame.Shows(biMaximize))
        styles.Style |= WS_MAXIMIZEBOX;
    // The system draws the help box only on a caption without minimise and maximise boxes.
    if (frame.Shows(biHelp))
        styles.ExStyle |= WS_EX_CONTEXTHELP;
    if (frame.FormStyle == TFormStyle::StayOnTop)
        styles.ExStyle |= WS_EX_TOPMOST;
    return styles;
}

void Win32FormWindow::SetFrame(const FormFrame& frame)
{
    const ClientSize client = GetClientSize();
    const FrameStyles styles = StylesFor(frame);
    // The window's state lives in its style bits too and stays as it is.
    constexpr DWORD kState = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE;
    const auto state = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE)) & kState;
    SetWindowLongPtrW(handle_, GWL_STYLE, static_cast<LONG_PTR>(styles.Style | state));
    // The system keeps WS_EX_TOPMOST for itself: the z-order call below sets or clears it.
    const auto topmost = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_EXSTYLE)) & WS_EX_TOPMOST;
    SetWindowLongPtrW(handle_, GWL_EXSTYLE, static_cast<LONG_PTR>((styles.ExStyle & ~WS_EX_TOPMOST) | topmost));
    const HWND order = (styles.ExStyle & WS_EX_TOPMOST) ? HWND_TOPMOST : HWND_NOTOPMOST;
    SetWindowPos(handle_, order, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // A new frame takes its room from the client area unless the window is sized for it again.
    if (!IsIconic(handle_) && !IsZoomed(handle_))
        SetClientSize(client.Width, client.Height);
}

void Win32FormWindow::CenterOn(const NativeFormWindow* over)
{
    const HWND target = over ? static_cast<const Win32FormWindow*>(over)->Handle() : nullptr;
    // A move onto a monitor of another DPI resizes the window about its top-left corner
    // (DpiChanged); the second pass centres the size that came out.
    for (int pass = 0; pass < 2; ++pass) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (!GetMonitorInfoW(MonitorFromWindow(target ? target : handle_, MONITOR_DEFAULTTONEAREST), &monitor))
            return;
        const RECT area = monitor.rcWork;
        RECT around = area;
        if (target)
            GetWindowRect(target, &around);
        RECT own{};
        GetWindowRect(handle_, &own);
        const int width = own.right - own.left;
        const int height = own.bottom - own.top;
        const int left = std::clamp(around.left + (around.right - around.left - width) / 2, area.left,
                                    std::max(area.left, area.right - width));
        const int top = std::clamp(around.top + (around.bottom - around.top - height) / 2, area.top,
                                   std::max(area.top, area.bottom - height));
        if (left == own.left && top == own.top)
            return;
        SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
}
