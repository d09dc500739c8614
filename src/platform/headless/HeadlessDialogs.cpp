#include "platform/headless/HeadlessDialogs.h"

void HeadlessDialogs::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                     NativeFormWindow* owner)
{
    FShown.push_back({std::string(title), std::string(text), icon, owner});
    if (FAnswer) {
        const MessageBoxRecord shown = FShown.back();
        FAnswer(shown);
    }
}
