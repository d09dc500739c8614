#include "platform/qt/QtDialogService.h"

#include "platform/qt/QtFormWindow.h"
#include "platform/qt/QtString.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon ToQtIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void QtDialogService::ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                     NativeFormWindow* owner)
{
    auto* ownerWindow = dynamic_cast<QtFormWindow*>(owner);
    QWidget* parent = ownerWindow != nullptr && ownerWindow->Visible() ? &ownerWindow->Widget() : nullptr;
    QMessageBox box(ToQtIcon(icon), ToQString(title), ToQString(text), QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // With an owner only that window is blocked; without one, the whole GUI thread.
    box.setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}
