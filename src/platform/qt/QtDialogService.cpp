/*
 * Shows modal message boxes, translating the program's icon and button values to Qt's. Both
 * service methods resolve the owner to a parent widget, build a QMessageBox on the stack and block
 * in RunBox until it ends. A question then matches the result against the buttons it offered. The
 * file dialog also uses DialogParent, so both kinds of dialog choose their parent by one rule.
 */
#include "platform/qt/QtDialogService.h"

#include "platform/qt/QtFormWindow.h"
#include "platform/qt/QtString.h"

#include <QMessageBox>

#include <algorithm>
#include <iterator>

namespace {

QMessageBox::Icon ToQtIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Error:
        return QMessageBox::Critical;
    case DialogIcon::Warning:
        return QMessageBox::Warning;
    case DialogIcon::Information:
        return QMessageBox::Information;
    case DialogIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct ButtonPair {
    DialogButton Button;
    QMessageBox::StandardButton Qt;
};
// Every button offered or made the default needs a row here: ToQtButton uses its search result
// without comparing it to the end.
constexpr ButtonPair kButtons[] = {
    {DialogButton::Yes, QMessageBox::Yes},       {DialogButton::No, QMessageBox::No},
    {DialogButton::Ok, QMessageBox::Ok},         {DialogButton::Cancel, QMessageBox::Cancel},
    {DialogButton::Abort, QMessageBox::Abort},   {DialogButton::Retry, QMessageBox::Retry},
    {DialogButton::Ignore, QMessageBox::Ignore},
};

QMessageBox::StandardButton ToQtButton(DialogButton button)
{
    return std::find_if(std::begin(kButtons), std::end(kButtons), [button](const ButtonPair& p) { return p.Button == button; })
        ->Qt;
}

// A modal box: with an owner only that window is blocked; without one, the whole GUI thread.
int RunBox(QMessageBox& box, QWidget* parent)
{
    // Left to itself, Qt guesses the format, and a message that looks like HTML would lose its
    // tags.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    return box.exec();
}

} // namespace

QWidget* DialogParent(NativeFormWindow* owner)
{
    // The cast gives null for a null owner as well as for another window type, so both end up
    // without a parent.
    auto* ownerWindow = dynamic_cast<QtFormWindow*>(owner);
    return ownerWindow != nullptr && ownerWindow->Visible() ? &ownerWindow->Widget() : nullptr;
}

void QtDialogService::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                     NativeFormWindow* owner)
{
    QWidget* parent = DialogParent(owner);
    QMessageBox box(ToQtIcon(icon), ToQString(title), ToQString(text), QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    RunBox(box, parent);
}

std::optional<DialogButton> QtDialogService::AskMessageBox(std::string_view title, std::string_view text,
                                                           DialogIcon icon, std::span<const DialogButton> buttons,
                                                           DialogButton defaultButton, NativeFormWindow* owner)
{
    QWidget* parent = DialogParent(owner);
    QMessageBox::StandardButtons offered;
    for (DialogButton button : buttons)
        offered |= ToQtButton(button);
    QMessageBox box(ToQtIcon(icon), ToQString(title), ToQString(text), offered, parent);
    box.setDefaultButton(ToQtButton(defaultButton));
    const int pressed = RunBox(box, parent);
    // Translates each offered button again instead of keeping a reverse table. With Yes and No
    // offered, a box ended by the event loop's quit through done(Rejected) matches neither, and
    // the caller gets nullopt.
    for (DialogButton button : buttons)
        if (ToQtButton(button) == pressed)
            return button;
    return std::nullopt;
}
