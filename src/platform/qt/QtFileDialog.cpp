#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtString.h"
#include "ui/platform/NativeFileDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace {
// "Text files (*.txt *.log)": Qt reads the patterns from the last parentheses. A description that
// ends with them already ("Text files (*.txt)") is shown as written, not with them twice.
QStringList NameFilters(const FileDialogRequest& request)
{
    QStringList filters;
    for (const FileFilter& filter : request.Filters) {
        QStringList patterns;
        for (const std::string& pattern : filter.Patterns)
            patterns << ToQString(pattern);
        const QString description = ToQString(filter.Description);
        const QString named = "(" + patterns.join(' ') + ")";
        filters << (description.endsWith(named) ? description : description + " " + named);
    }
    return filters;
}
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request, NativeFormWindow* owner)
{
    const bool saving = request.Purpose == FileDialogRequest::Kind::Save;
    QWidget* parent = DialogParent(owner);
    // Saving, the dialog asks before it replaces a file; opening, it takes only a file that exists.
    QFileDialog dialog(parent, ToQString(request.Title));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(request);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(static_cast<qsizetype>(request.FilterIndex), filters.first()));
    }
    dialog.setDefaultSuffix(ToQString(request.DefaultExt));
    if (!request.FileName.empty())
        dialog.selectFile(ToQString(request.FileName));
    dialog.setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQString(dialog.selectedFiles().first());
}

void OfferSavedFile(const std::string& /*path*/)
{
    // The file is where the user chose: nothing to offer.
}
