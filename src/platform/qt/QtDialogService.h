#pragma once

#include "ui/platform/Platform.h"

class QWidget;

// Message boxes as modal QMessageBoxes.
class QtDialogService final : public DialogService {
public:
    void ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                        NativeFormWindow* owner) override;
    std::optional<DialogButton> AskMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                              std::span<const DialogButton> buttons, DialogButton defaultButton,
                                              NativeFormWindow* owner) override;
};

// The widget a modal dialog of the program belongs to: the owner's window while it is shown, else
// none, and the dialog blocks the whole GUI thread.
QWidget* DialogParent(NativeFormWindow* owner);
