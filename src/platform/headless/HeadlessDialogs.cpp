/*
 * Records message boxes and plays the user's part in them. Each kind of box ends in Show, which
 * takes the activation away, stores the record, runs the test's answer and then hands the
 * activation back. A question's button is settled before its box is shown.
 */
#include "platform/headless/HeadlessDialogs.h"

#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <stdexcept>

void HeadlessDialogs::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                     NativeFormWindow* owner)
{
    Show({std::string(title), std::string(text), icon, owner, false});
}

void HeadlessDialogs::ShowApplicationMessageBox(std::string_view title, std::string_view text, DialogIcon icon)
{
    Show({std::string(title), std::string(text), icon, nullptr, true});
}

std::optional<DialogButton> HeadlessDialogs::AskMessageBox(std::string_view title, std::string_view text,
                                                           DialogIcon icon, std::span<const DialogButton> buttons,
                                                           DialogButton defaultButton, NativeFormWindow* owner)
{
    std::optional<DialogButton> pressed = defaultButton;
    // A queued nullopt also replaces the default: it stands for the close box.
    if (!pressed_.empty()) {
        pressed = pressed_.front();
        pressed_.pop_front();
    }
    // Checked before Show, so a button that isn't offered leaves no record.
    if (pressed && std::find(buttons.begin(), buttons.end(), *pressed) == buttons.end())
        throw std::logic_error("headless: the test pressed a button the box does not offer");
    Show({std::string(title), std::string(text), icon, owner, false, {buttons.begin(), buttons.end()}, defaultButton});
    return pressed;
}

void HeadlessDialogs::Show(MessageBoxRecord record)
{
    HeadlessWindow* activeBefore = platform_.BoxOpened();
    shown_.push_back(std::move(record));
    if (answer_) {
        // A copy, because the answer may open another box and make shown_ reallocate.
        const MessageBoxRecord shown = shown_.back();
        answer_(shown);
    }
    platform_.BoxClosed(activeBefore);
}
