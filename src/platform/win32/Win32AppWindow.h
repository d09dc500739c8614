#pragma once

#include <windows.h>

class ApplicationEvents;
class Win32FormWindow;

// The application's own top-level window: a zero-size popup with a minimise box that owns the
// form windows, so the task bar shows one button for the program, labelled with the main form's
// caption. The main form is the first form shown. The program minimises and restores as a whole
// through this window, as the task-bar button shows it.
class Win32AppWindow {
public:
    static constexpr const wchar_t* kClassName = L"AnchorDemoApplication";
    static void RegisterWindowClass(HINSTANCE instance, HICON icon, HICON smallIcon);

    Win32AppWindow();
    ~Win32AppWindow();
    Win32AppWindow(const Win32AppWindow&) = delete;
    Win32AppWindow& operator=(const Win32AppWindow&) = delete;

    HWND Handle() const noexcept { return handle_; }
    void SetEvents(ApplicationEvents* events) noexcept { events_ = events; }
    void FormShown(Win32FormWindow& form);
    void CaptionChanged(Win32FormWindow& form);
    void Forget(Win32FormWindow& form) noexcept;
    bool IsMainForm(const Win32FormWindow& form) const noexcept { return &form == mainForm_; }
    bool Minimized() const noexcept { return IsIconic(handle_) != FALSE; }

    // Hides the main form and minimises this window; the control with the focus is remembered.
    void MinimizeApplication();
    // Restores this window and shows the main form again at its size before, focus included.
    void RestoreApplication();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void ActivateMainForm();
    // This window was minimised or restored, by whatever route: the main form follows.
    void HideMainForm();
    void ShowMainForm();

    HWND handle_ = nullptr;
    Win32FormWindow* mainForm_ = nullptr;
    ApplicationEvents* events_ = nullptr;
    bool mainFormHidden_ = false;
};
