#include "platform/win32/Win32DialogService.h"

#include "platform/win32/Win32AppWindow.h"
#include "platform/win32/Win32FormWindow.h"
#include "platform/win32/WideText.h"

namespace {

UINT IconFlags(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Error:
        return MB_ICONERROR;
    }
    return 0;
}

// Shows a box and gives the activation back afterwards. The box disables the windows it blocks,
// which takes the focus away before the system reports the lost activation: the form with the
// focus hears of it first. A box without owner closes while every window of the thread is still
// disabled, so the system activates none of them.
void ShowBox(HWND owner, std::string_view title, std::string_view text, UINT flags)
{
    const HWND active = GetActiveWindow();
    if (Win32FormWindow* form = Win32FormWindow::Containing(GetFocus()))
        form->ReportDeactivated();
    MessageBoxW(owner, ToWide(text).c_str(), ToWide(title).c_str(), flags);
    if (active && IsWindow(active) && IsWindowVisible(active) && GetActiveWindow() != active)
        SetForegroundWindow(active);
}

} // namespace

void Win32DialogService::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                        NativeFormWindow* owner)
{
    auto* form = dynamic_cast<Win32FormWindow*>(owner);
    // Without an owner the box is modal to every window of the GUI thread.
    const UINT modality = form ? 0 : MB_TASKMODAL;
    ShowBox(form ? form->Handle() : nullptr, title, text, MB_OK | IconFlags(icon) | modality);
}

void Win32DialogService::ShowApplicationMessageBox(std::string_view title, std::string_view text, DialogIcon icon)
{
    ShowBox(appWindow_.Handle(), title, text, MB_OK | IconFlags(icon));
}
