#pragma once

#include "ui/platform/Platform.h"

// Message boxes as a modal alertdialog over the whole page: the error box with one OK button, a
// question with its buttons. The program waits until it is dismissed; what the user does meanwhile
// stays queued and is handled afterwards.
class WebDialogService final : public DialogService {
public:
    void ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                        NativeFormWindow* owner) override;
    std::optional<DialogButton> AskMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                              std::span<const DialogButton> buttons, DialogButton defaultButton,
                                              NativeFormWindow* owner) override;
};
