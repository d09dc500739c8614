/*
 * Shows the system's message box and turns the id of the pressed button back into a DialogButton.
 * A call combines the flags for buttons, icon and, where needed, default button and modality into
 * one word and passes it to ShowBox, which holds a SystemDialogScope while the box is open. That
 * scope tells the form with the focus beforehand that it loses the activation, and afterwards
 * returns the activation to the window that had it.
 */
#include "platform/win32/Win32DialogService.h"

#include "platform/win32/Win32AppWindow.h"
#include "platform/win32/Win32FormWindow.h"
#include "platform/win32/WideText.h"
#include "runtime/Exception.h"

#include <algorithm>
#include <vector>

namespace {

UINT IconFlags(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Error:
        return MB_ICONERROR;
    case DialogIcon::Warning:
        return MB_ICONWARNING;
    case DialogIcon::Information:
        return MB_ICONINFORMATION;
    case DialogIcon::Question:
        return MB_ICONQUESTION;
    }
    return 0;
}

// The system box's button sets, each in the order the box shows its buttons.
struct ButtonSet {
    UINT Flags;
    std::vector<DialogButton> Buttons;
};

// The order of the caller's buttons does not matter: {Cancel, Ok} finds the MB_OKCANCEL row, and
// the box still shows OK first. A list that matches no row, such as an empty one or {Ok, Ok},
// throws. The table is static, so the returned reference stays valid after the call.
const ButtonSet& SetOf(std::span<const DialogButton> buttons)
{
    using B = DialogButton;
    static const ButtonSet kSets[] = {
        {MB_OK, {B::Ok}},
        {MB_OKCANCEL, {B::Ok, B::Cancel}},
        {MB_YESNO, {B::Yes, B::No}},
        {MB_YESNOCANCEL, {B::Yes, B::No, B::Cancel}},
        {MB_ABORTRETRYIGNORE, {B::Abort, B::Retry, B::Ignore}},
        {MB_RETRYCANCEL, {B::Retry, B::Cancel}},
    };
    for (const ButtonSet& set : kSets)
        if (std::is_permutation(set.Buttons.begin(), set.Buttons.end(), buttons.begin(), buttons.end()))
            return set;
    throw EArgumentException("The system's message box offers no such set of buttons");
}

// For {Yes, No, Cancel}, No is at index 1 and gives MB_DEFBUTTON2. The minimum keeps the index
// inside the three-entry table.
UINT DefaultButtonFlag(const ButtonSet& set, DialogButton defaultButton)
{
    constexpr UINT kDefaults[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};
    const auto at = std::find(set.Buttons.begin(), set.Buttons.end(), defaultButton) - set.Buttons.begin();
    return kDefaults[std::min<std::ptrdiff_t>(at, 2)];
}

std::optional<DialogButton> ButtonOf(int id)
{
    switch (id) {
    case IDOK: return DialogButton::Ok;
    case IDCANCEL: return DialogButton::Cancel;
    case IDYES: return DialogButton::Yes;
    case IDNO: return DialogButton::No;
    case IDABORT: return DialogButton::Abort;
    case IDRETRY: return DialogButton::Retry;
    case IDIGNORE: return DialogButton::Ignore;
    // MessageBoxW returns 0 when it cannot show the box, which ends here as no answer.
    default: return std::nullopt;
    }
}

int ShowBox(HWND owner, std::string_view title, std::string_view text, UINT flags)
{
    const SystemDialogScope scope;
    return MessageBoxW(owner, ToWide(text).c_str(), ToWide(title).c_str(), flags);
}

// Without an owner the box is modal to every window of the GUI thread.
HWND OwnerHandle(NativeFormWindow* owner, UINT& modality)
{
    // The cast gives null both for no owner and for an owner that is no Win32FormWindow.
    auto* form = dynamic_cast<Win32FormWindow*>(owner);
    modality = form ? 0 : MB_TASKMODAL;
    return form ? form->Handle() : nullptr;
}

} // namespace

// The active window is noted in the initialiser, before ReportDeactivated runs the form's event
// code, which could change it.
SystemDialogScope::SystemDialogScope() : active_(GetActiveWindow())
{
    if (Win32FormWindow* form = Win32FormWindow::Containing(GetFocus()))
        form->ReportDeactivated();
}

SystemDialogScope::~SystemDialogScope()
{
    // The window may have been destroyed or hidden while the dialog was open, and one that is
    // active already needs no call.
    if (active_ && IsWindow(active_) && IsWindowVisible(active_) && GetActiveWindow() != active_)
        SetForegroundWindow(active_);
}

void Win32DialogService::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                        NativeFormWindow* owner)
{
    UINT modality = 0;
    const HWND handle = OwnerHandle(owner, modality);
    ShowBox(handle, title, text, MB_OK | IconFlags(icon) | modality);
}

std::optional<DialogButton> Win32DialogService::AskMessageBox(std::string_view title, std::string_view text,
                                                              DialogIcon icon, std::span<const DialogButton> buttons,
                                                              DialogButton defaultButton, NativeFormWindow* owner)
{
    const ButtonSet& set = SetOf(buttons);
    UINT modality = 0;
    const HWND handle = OwnerHandle(owner, modality);
    return ButtonOf(
        ShowBox(handle, title, text, set.Flags | DefaultButtonFlag(set, defaultButton) | IconFlags(icon) | modality));
}

void Win32DialogService::ShowApplicationMessageBox(std::string_view title, std::string_view text, DialogIcon icon)
{
    ShowBox(appWindow_.Handle(), title, text, MB_OK | IconFlags(icon));
}
