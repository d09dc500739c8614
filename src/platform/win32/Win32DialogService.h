#pragma once

#include "ui/platform/Platform.h"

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
