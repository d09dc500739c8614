#include "platform/win32/Win32DialogService.h"

#include "platform/win32/Win32FormWindow.h"
#include "platform/win32/WideText.h"

void Win32DialogService::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                        NativeFormWindow* owner)
{
    UINT flags = MB_OK;
    if (icon == DialogIcon::Error)
        flags |= MB_ICONERROR;
    auto* form = dynamic_cast<Win32FormWindow*>(owner);
    // Without an owner the box is modal to every window of the GUI thread.
    if (!form)
        flags |= MB_TASKMODAL;
    MessageBoxW(form ? form->Handle() : nullptr, ToWide(text).c_str(), ToWide(title).c_str(), flags);
}
