#pragma once

#include "ui/ModalResult.h"
#include "ui/platform/Platform.h"

#include <initializer_list>
#include <string_view>

// The kind of a message box; it gives the box its title and icon.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
// The buttons a message box can offer; a box shows Cancel last, the others in this order.
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };

// A set of buttons, built like the library's other small sets: TMsgDlgButtons{mbOK}.
class TMsgDlgButtons {
public:
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) noexcept
    {
        for (TMsgDlgBtn button : buttons)
            FBits |= Bit(button);
    }
    bool Contains(TMsgDlgBtn button) const noexcept { return (FBits & Bit(button)) != 0; }
    bool operator==(const TMsgDlgButtons&) const = default;

private:
    static unsigned Bit(TMsgDlgBtn button) noexcept { return 1u << static_cast<unsigned>(button); }
    unsigned FBits = 0;
};

// The library's modal message box, shown through the platform's dialog service. Returns when the
// user has dismissed it, with the result of the button that did so; a box closed without one gives
// mrCancel. owner: the form window that takes no input meanwhile, or null for the application's own
// window (or the whole GUI thread where the platform has no such window). The buttons are one of
// the sets every system box offers: OK; OK and Cancel; Yes and No; Yes, No and Cancel; Abort,
// Retry and Ignore; Retry and Cancel (EArgumentException otherwise). They must hold the default button.
TModalResult MessageDialog(DialogService& dialogs, NativeFormWindow* owner, std::string_view message,
                           TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton);

// The same box through the application's platform, owned by the active form (by the application's
// window when no form is active). Needs the application object (EArgumentNilException).
TModalResult MessageDlg(std::string_view message, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton);
