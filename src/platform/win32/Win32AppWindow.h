#pragma once

#include <windows.h>

class Win32FormWindow;

// The application's own top-level window: a zero-size popup with a minimise box that owns the
// form windows, so the task bar shows one button for the program, labelled with the main form's
// caption. The main form is the first form shown.
class Win32AppWindow {
public:
    static constexpr const wchar_t* kClassName = L"AnchorDemoApplication";
    static void RegisterWindowClass(HINSTANCE instance, HICON icon, HICON smallIcon);

    Win32AppWindow();
    ~Win32AppWindow();
    Win32AppWindow(const Win32AppWindow&) = delete;
    Win32AppWindow& operator=(const Win32AppWindow&) = delete;

    HWND Handle() const noexcept { return handle_; }
    void FormShown(Win32FormWindow& form);
    void CaptionChanged(Win32FormWindow& form);
    void Forget(Win32FormWindow& form) noexcept;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    Win32FormWindow* mainForm_ = nullptr;
};
