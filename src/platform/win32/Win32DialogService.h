#pragma once

#include "ui/platform/Platform.h"

#include <windows.h>

class Win32AppWindow;

// The system's standard message box.
class Win32DialogService final : public DialogService {
public:
    explicit Win32DialogService(Win32AppWindow& appWindow) : appWindow_(appWindow) {}

    void ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                        NativeFormWindow* owner) override;
    void ShowApplicationMessageBox(std::string_view title, std::string_view text, DialogIcon icon) override;
    std::optional<DialogButton> AskMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                              std::span<const DialogButton> buttons, DialogButton defaultButton,
                                              NativeFormWindow* owner) override;

private:
    Win32AppWindow& appWindow_;
};

// Held while one of the system's modal dialogs (a box, a file dialog) is shown. The dialog disables
// the windows it blocks, which takes the focus away before the system reports the lost activation:
// the form with the focus hears of it first. A dialog without owner closes while every window of the
// thread is still disabled, so the system activates none of them: the window active before gets the
// activation back at the end.
class SystemDialogScope {
public:
    SystemDialogScope();
    ~SystemDialogScope();
    SystemDialogScope(const SystemDialogScope&) = delete;
    SystemDialogScope& operator=(const SystemDialogScope&) = delete;

private:
    HWND active_;
};
