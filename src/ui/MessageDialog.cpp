#include "ui/MessageDialog.h"

#include "runtime/Exception.h"

namespace {

struct DialogLook {
    std::string_view Title;
    DialogIcon Icon;
};

DialogLook LookOf(TMsgDlgType type)
{
    switch (type) {
    case mtError:
        return {"Error", DialogIcon::Error};
    }
    throw EArgumentException("Unknown message dialog type");
}

} // namespace

TModalResult MessageDialog(DialogService& dialogs, NativeFormWindow* owner, std::string_view message,
                           TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton)
{
    // Every platform box offers exactly one OK button, which is also its default.
    if (!buttons.Contains(mbOK) || defaultButton != mbOK)
        throw EArgumentException("A message box offers the OK button as its default");
    const DialogLook look = LookOf(type);
    if (owner)
        dialogs.ShowMessageBox(look.Title, message, look.Icon, owner);
    else
        dialogs.ShowApplicationMessageBox(look.Title, message, look.Icon);
    return mrOk;
}
