#pragma once

#include "ui/platform/Platform.h"

// Error boxes as a modal alertdialog over the whole page with one OK button. The program waits
// until it is dismissed; what the user does meanwhile stays queued and is handled afterwards.
class WebDialogService final : public DialogService {
public:
    void ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                        NativeFormWindow* owner) override;
};
