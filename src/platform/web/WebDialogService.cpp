/*
 * Shows message boxes through the page and suspends the program until the user answers. A question
 * sends its buttons as one string of labels and gets an index back, which is mapped to the button
 * at the same place in the caller's span.
 */
#include "platform/web/WebDialogService.h"

#include "platform/web/Page.h"

#include <string>

void WebDialogService::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon /*icon*/,
                                      NativeFormWindow* /*owner*/)
{
    // One page, one window: the box is modal to the whole page whoever owns it.
    page_wait_for_message_box(title.data(), title.size(), text.data(), text.size());
}

namespace {
// The page's names of its signs.
std::string_view IconName(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Error: return "error";
    case DialogIcon::Warning: return "warning";
    case DialogIcon::Information: return "information";
    case DialogIcon::Question: return "question";
    }
    // Reached only by a value outside the enumerators.
    return "error";
}

std::string_view LabelOf(DialogButton button)
{
    switch (button) {
    case DialogButton::Yes: return "Yes";
    case DialogButton::No: return "No";
    case DialogButton::Ok: return "OK";
    case DialogButton::Cancel: return "Cancel";
    case DialogButton::Abort: return "Abort";
    case DialogButton::Retry: return "Retry";
    case DialogButton::Ignore: return "Ignore";
    }
    return {};
}
}

std::optional<DialogButton> WebDialogService::AskMessageBox(std::string_view title, std::string_view text,
                                                            DialogIcon icon, std::span<const DialogButton> buttons,
                                                            DialogButton defaultButton, NativeFormWindow* /*owner*/)
{
    // One label per line, in the order of buttons: Yes, No and Cancel give "Yes\nNo\nCancel" and a
    // cancelIndex of 2.
    std::string labels;
    // The first button has the focus if defaultButton isn't among them.
    int defaultIndex = 0;
    // Stays -1 without a Cancel button, and Escape then presses nothing.
    int cancelIndex = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        labels += (i == 0 ? "" : "\n") + std::string(LabelOf(buttons[i]));
        if (buttons[i] == defaultButton)
            defaultIndex = static_cast<int>(i);
        if (buttons[i] == DialogButton::Cancel)
            cancelIndex = static_cast<int>(i);
    }
    const std::string_view iconName = IconName(icon);
    const int pressed = page_wait_for_question(title.data(), title.size(), text.data(), text.size(), iconName.data(),
                                               iconName.size(), labels.data(), labels.size(), defaultIndex, cancelIndex);
    // The negative test must come before the cast, which would turn -1 into a huge index. An index
    // that names no button counts as no answer.
    if (pressed < 0 || static_cast<std::size_t>(pressed) >= buttons.size())
        return std::nullopt;
    return buttons[static_cast<std::size_t>(pressed)];
}
