#pragma once

#include "ui/platform/Platform.h"

// The system's standard message box.
class Win32DialogService final : public DialogService {
public:
    void ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                        NativeFormWindow* owner) override;
};
