#pragma once

#include "ui/platform/Platform.h"

// Error boxes as modal QMessageBoxes with the critical icon and one OK button.
class QtDialogService final : public DialogService {
public:
    void ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                        NativeFormWindow* owner) override;
};
