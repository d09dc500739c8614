/*
 * Runs the system's open or save dialog for a request and returns the chosen path as UTF-8, or
 * nothing when the user cancels. The request's texts are converted to wide strings that stay alive
 * in RunFileDialog while the dialog structure points at them. One buffer carries the suggested
 * name in and the chosen path out.
 */
#include "platform/win32/Win32DialogService.h"
#include "platform/win32/Win32FormWindow.h"
#include "platform/win32/WideText.h"
#include "runtime/Exception.h"
#include "ui/platform/NativeFileDialog.h"

#include <commdlg.h>

namespace {
// Each pair as "Text files\0*.txt;*.log\0", the list ended by an empty string.
std::wstring FilterList(const FileDialogRequest& request)
{
    // The zeros are part of the string. The last pair ends with one, and the terminator that
    // c_str() adds after it forms the empty string that closes the list.
    std::wstring list;
    for (const FileFilter& filter : request.Filters) {
        list += ToWide(filter.Description);
        list += L'\0';
        for (std::size_t i = 0; i < filter.Patterns.size(); ++i)
            list += (i == 0 ? L"" : L";") + ToWide(filter.Patterns[i]);
        list += L'\0';
    }
    return list;
}

// The longest path the system's dialog returns, with its terminating zero.
constexpr std::size_t kPathCapacity = 32768;
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request, NativeFormWindow* owner)
{
    const bool saving = request.Purpose == FileDialogRequest::Kind::Save;
    const std::wstring filters = FilterList(request);
    const std::wstring title = ToWide(request.Title);
    const std::wstring extension = ToWide(request.DefaultExt);
    std::wstring path = ToWide(request.FileName);
    // A suggestion that leaves no room for the terminating zero is dropped whole, not cut to a
    // different path.
    if (path.size() >= kPathCapacity)
        path.clear();
    path.resize(kPathCapacity, L'\0');

    auto* form = dynamic_cast<Win32FormWindow*>(owner);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = form ? form->Handle() : nullptr;
    dialog.lpstrFilter = filters.empty() ? nullptr : filters.c_str();
    // The system counts filters from 1, so the request's index 0 becomes 1.
    dialog.nFilterIndex = static_cast<DWORD>(request.FilterIndex + 1);
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                   (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    BOOL picked = FALSE;
    {
        // The inner block ends the scope right after the dialog, so the activation is given back
        // before a result is returned or an error thrown.
        const SystemDialogScope scope;
        picked = saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    }
    // Going through c_str() stops at the first zero; the string itself is always kPathCapacity
    // characters long.
    if (picked)
        return ToUtf8(path.c_str());
    // The extended error is 0 when the user merely cancelled.
    if (const DWORD error = CommDlgExtendedError())
        throw Exception("The file dialog failed with error " + std::to_string(error));
    return std::nullopt;
}

void OfferSavedFile(const std::string& /*path*/)
{
    // The file is where the user chose: nothing to offer.
}
