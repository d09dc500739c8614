/*
 * Turns a message box request in the library's terms into a platform dialog call, and the answer
 * back into a modal result. MessageDlg takes the platform and the owner window from Application
 * and hands over to MessageDialog. That function checks the arguments before showing anything,
 * then takes one of two ways: a plain box for OK alone, or a question whose pressed button is
 * looked up in kButtons.
 */
#include "ui/MessageDialog.h"

#include "runtime/Exception.h"
#include "ui/Application.h"
#include "ui/Form.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

struct DialogLook {
    std::string_view Title;
    DialogIcon Icon;
};

DialogLook LookOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return {"Warning", DialogIcon::Warning};
    case mtError:
        return {"Error", DialogIcon::Error};
    case mtInformation:
        return {"Information", DialogIcon::Information};
    case mtConfirmation:
        return {"Confirm", DialogIcon::Question};
    }
    // A value cast from outside the four enumerators ends here, before a box is shown.
    throw EArgumentException("Unknown message dialog type");
}

// Each button with the platform's button and the result it gives, in the order a box shows them:
// Cancel last.
struct ButtonMeaning {
    TMsgDlgBtn Button;
    DialogButton Native;
    TModalResult Result;
};
// Serves both directions: from button to platform when asking, from platform to result when
// answering. The row order is the order in which buttons are offered and differs from the
// enumeration, where mbCancel comes before mbAbort.
constexpr ButtonMeaning kButtons[] = {
    {mbYes, DialogButton::Yes, mrYes},         {mbNo, DialogButton::No, mrNo},
    {mbOK, DialogButton::Ok, mrOk},            {mbAbort, DialogButton::Abort, mrAbort},
    {mbRetry, DialogButton::Retry, mrRetry},   {mbIgnore, DialogButton::Ignore, mrIgnore},
    {mbCancel, DialogButton::Cancel, mrCancel},
};

bool IsOfferedSet(TMsgDlgButtons buttons)
{
    // Sets compare by their bits, so the order of writing does not matter: mbYes is bit 0 and mbNo
    // bit 1, and {mbNo, mbYes} is 3 just like {mbYes, mbNo}.
    const TMsgDlgButtons kSets[] = {{mbOK},        {mbOK, mbCancel},           {mbYes, mbNo},
                                    {mbYes, mbNo, mbCancel}, {mbAbort, mbRetry, mbIgnore}, {mbRetry, mbCancel}};
    return std::find(std::begin(kSets), std::end(kSets), buttons) != std::end(kSets);
}

const ButtonMeaning& MeaningOf(TMsgDlgBtn button)
{
    // The result is dereferenced without a test for the end, so a button added to TMsgDlgBtn needs
    // a row in kButtons.
    return *std::find_if(std::begin(kButtons), std::end(kButtons),
                         [button](const ButtonMeaning& meaning) { return meaning.Button == button; });
}

TModalResult ResultOf(DialogButton pressed)
{
    return std::find_if(std::begin(kButtons), std::end(kButtons),
                        [pressed](const ButtonMeaning& meaning) { return meaning.Native == pressed; })
        ->Result;
}

} // namespace

TModalResult MessageDialog(DialogService& dialogs, NativeFormWindow* owner, std::string_view message,
                           TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton)
{
    if (!IsOfferedSet(buttons))
        throw EArgumentException("A message box offers OK; OK and Cancel; Yes and No; Yes, No and Cancel; Abort, "
                                 "Retry and Ignore; or Retry and Cancel");
    if (!buttons.Contains(defaultButton))
        throw EArgumentException("A message box's default button must be one of its buttons");
    const DialogLook look = LookOf(type);
    // A box with one OK button is the platform's plain box, the one the error report uses.
    if (buttons == TMsgDlgButtons{mbOK}) {
        if (owner)
            dialogs.ShowMessageBox(look.Title, message, look.Icon, owner);
        else
            dialogs.ShowApplicationMessageBox(look.Title, message, look.Icon);
        return mrOk;
    }
    std::vector<DialogButton> offered;
    // Walking the table instead of the set fixes the order: {mbCancel, mbNo, mbYes} is offered as
    // Yes, No, Cancel.
    for (const ButtonMeaning& meaning : kButtons)
        if (buttons.Contains(meaning.Button))
            offered.push_back(meaning.Native);
    const std::optional<DialogButton> pressed =
        dialogs.AskMessageBox(look.Title, message, look.Icon, offered, MeaningOf(defaultButton).Native, owner);
    // An empty answer gives mrCancel even for sets without Cancel, so a caller offering Yes and No
    // must expect it too.
    return pressed ? ResultOf(*pressed) : mrCancel;
}

TModalResult MessageDlg(std::string_view message, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton)
{
    if (!Application)
        throw EArgumentNilException("A message box needs the application object, which does not exist");
    TForm* active = Application->ActiveForm();
    return MessageDialog(Application->GetPlatform().Dialogs(), active ? &active->Window() : nullptr, message, type,
                         buttons, defaultButton);
}
