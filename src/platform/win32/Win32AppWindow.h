#pragma once

#include <windows.h>

class ApplicationEvents;
class Win32FormWindow;

// The application's own top-level window: a zero-size popup with a minimise box that owns the
// form windows, so the task bar shows one button for the program, labelled with the main form's
// caption. The main form is the first form shown. The program minimises and restores as a whole
// through this window, as the task-bar button shows it. The window is made when first needed (the
// first form window, a box of the application), so none exists before the program's own code runs.
class Win32AppWindow {
public:
    static constexpr const wchar_t* kClassName = L"AnchorDemoApplication";
    // The procedure of the window class.
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Win32AppWindow() = default;
    ~Win32AppWindow();
    Win32AppWindow(const Win32AppWindow&) = delete;
    Win32AppWindow& operator=(const Win32AppWindow&) = delete;

    // The window, made at the first call.
    HWND Handle();
    void SetEvents(ApplicationEvents* events) noexcept { events_ = events; }
    void FormShown(Win32FormWindow& form);
    void CaptionChanged(Win32FormWindow& form);
    void Forget(Win32FormWindow& form) noexcept;
    bool IsMainForm(const Win32FormWindow& form) const noexcept { return &form == mainForm_; }
    bool Minimized() const noexcept { return handle_ && IsIconic(handle_); }

    // Hides the main form, which hears first that it loses the activation, and minimises this window.
    void MinimizeApplication();
    // Restores this window and shows the main form again at its size before, active.
    void RestoreApplication();

private:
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
