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

} // namespace

void Win32DialogService::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                        NativeFormWindow* owner)
{
    auto* form = dynamic_cast<Win32FormWindow*>(owner);
    // Without an owner the box is modal to every window of the GUI thread.
    const UINT modality = form ? 0 : MB_TASKMODAL;
    MessageBoxW(form ? form->Handle() : nullptr, ToWide(text).c_str(), ToWide(title).c_str(),
                MB_OK | IconFlags(icon) | modality);
}

void Win32DialogService::ShowApplicationMessageBox(std::string_view title, std::string_view text, DialogIcon icon)
{
    MessageBoxW(appWindow_.Handle(), ToWide(text).c_str(), ToWide(title).c_str(), MB_OK | IconFlags(icon));
}
