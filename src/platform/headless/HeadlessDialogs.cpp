#include "platform/headless/HeadlessDialogs.h"

#include "platform/headless/HeadlessPlatform.h"

void HeadlessDialogs::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                     NativeFormWindow* owner)
{
    Show({std::string(title), std::string(text), icon, owner, false});
}

void HeadlessDialogs::ShowApplicationMessageBox(std::string_view title, std::string_view text, DialogIcon icon)
{
    Show({std::string(title), std::string(text), icon, nullptr, true});
}

void HeadlessDialogs::Show(MessageBoxRecord record)
{
    HeadlessWindow* activeBefore = platform_.BoxOpened();
    shown_.push_back(std::move(record));
    if (answer_) {
        const MessageBoxRecord shown = shown_.back();
        answer_(shown);
    }
    platform_.BoxClosed(activeBefore);
}
