#pragma once

#include "ui/platform/Platform.h"

// Message boxes as modal QMessageBoxes.
class QtDialogService final : public DialogService {
public:
    void ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                        NativeFormWindow* owner) override;
    std::optional<DialogButton> AskMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                              std::span<const DialogButton> buttons, DialogButton defaultButton,
                                              NativeFormWindow* owner) override;
};
