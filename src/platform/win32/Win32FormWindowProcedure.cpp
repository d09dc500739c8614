#include "platform/win32/Win32FormWindow.h"

#include "platform/win32/Win32AppWindow.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/WindowsLook.h"
#include "ui/platform/CallbackGuard.h"

#include <algorithm>

LRESULT CALLBACK Win32FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<Win32FormWindow*>(created->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->created_)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT Win32FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        // Minimised, the window may stay the active one, yet its controls lose the keyboard; the
        // focus the system gives it at the restore is its next activation.
        if (wParam == SIZE_MINIMIZED)
            ReportDeactivated();
        Resized(wParam == SIZE_MINIMIZED, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            ReportDeactivated();
        // The default gives the focus to the form itself, unless minimised.
        DefWindowProcW(handle_, message, wParam, lParam);
        if (LOWORD(wParam) != WA_INACTIVE) {
            RestoreMinimizedApplication();
            ReportActivated();
        }
        return 0;
    case WM_SETFOCUS:
        // The form itself takes no typing. The system gives it the focus on activation and after a
        // restore from the minimised state, when an activation in the minimised state is complete.
        ReportActivated();
        return 0;
    case WM_SHOWWINDOW:
        // A non-zero lParam: shown along with the owner, not by a call for this window.
        if (wParam && lParam == 0)
            RestoreMinimizedApplication();
        return DefWindowProcW(handle_, message, wParam, lParam);
    case WM_CLOSE:
        // The form decides; the window stays until the form destroys it.
        RequestClose();
        return 0;
    case WM_SYSCOMMAND:
        // The main form minimises the whole application, so that the task bar shows it minimised.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && appWindow_.IsMainForm(*this)) {
            appWindow_.MinimizeApplication();
            return 0;
        }
        if ((wParam & 0xFFF0) == SC_MINIMIZE)
            ReportDeactivated();
        return DefWindowProcW(handle_, message, wParam, lParam);
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wParam));
        return 0;
    case WM_ERASEBKGND:
        EraseBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(background_);
    case WM_CTLCOLORSTATIC:
        return StaticColors(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND:
        if (lParam)
            Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        else if (HIWORD(wParam) == 0)
            MenuCommand(LOWORD(wParam));
        return 0;
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

void Win32FormWindow::EraseBackground(HDC context)
{
    RECT client{};
    GetClientRect(handle_, &client);
    FillRect(context, &client, background_);
}

void Win32FormWindow::Command(HWND child, WORD notification)
{
    Win32Control* control = ControlOf(child);
    if (!control)
        return;
    // The notifications come from the user alone, except a text change that SetText causes; a
    // check state or a selection set through the peer sends none.
    bool clicked = false;
    bool changed = false;
    switch (control->Kind()) {
    case NativeControlKind::Button:
        clicked = notification == BN_CLICKED;
        break;
    case NativeControlKind::CheckBox:
        changed = notification == BN_CLICKED;
        break;
    case NativeControlKind::Memo:
    case NativeControlKind::Edit:
        changed = notification == EN_CHANGE && !control->SettingText();
        break;
    case NativeControlKind::ListBox:
        changed = notification == LBN_SELCHANGE;
        break;
    case NativeControlKind::Label:
    case NativeControlKind::Panel:
        break;
    }
    if (clicked)
        guard_.Run([&] { events_.ControlClicked(*control); });
    if (changed)
        guard_.Run([&] { events_.ControlChanged(*control); });
}

void Win32FormWindow::MenuCommand(WORD command)
{
    if (const std::optional<int> entry = menus_ ? menus_->EntryOf(command) : std::nullopt)
        guard_.Run([&] { events_.MenuItemChosen(*entry); });
}

LRESULT Win32FormWindow::StaticColors(HDC context, HWND child)
{
    const Win32Control* control = ControlOf(child);
    if (!control || (control->Kind() != NativeControlKind::Label && control->Kind() != NativeControlKind::CheckBox))
        return DefWindowProcW(handle_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context),
                              reinterpret_cast<LPARAM>(child));
    SetBkColor(context, RGB(look_.BackgroundRed, look_.BackgroundGreen, look_.BackgroundBlue));
    return reinterpret_cast<LRESULT>(background_);
}

Win32Control* Win32FormWindow::ControlOf(HWND child) const noexcept
{
    const auto found = std::ranges::find_if(controls_, [child](Win32Control* c) { return c->Handle() == child; });
    return found == controls_.end() ? nullptr : *found;
}
