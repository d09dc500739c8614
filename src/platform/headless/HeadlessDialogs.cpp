#include "platform/headless/HeadlessDialogs.h"

void HeadlessDialogs::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                     NativeFormWindow* owner)
{
    shown_.push_back({std::string(title), std::string(text), icon, owner});
    if (answer_) {
        const MessageBoxRecord shown = shown_.back();
        answer_(shown);
    }
}
