#include "platform/qt/QtMenus.h"

#include "platform/qt/FormWidget.h"
#include "platform/qt/QtFormWindow.h"
#include "platform/qt/QtString.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cmath>
#include <utility>

namespace {

// Qt marks a mnemonic with '&' as we do, and shows what follows a tab as the entry's shortcut.
QString ActionText(const MenuEntry& entry)
{
    if (entry.ShortCutText.empty())
        return ToQString(entry.Caption);
    return ToQString(entry.Caption + '\t' + entry.ShortCutText);
}

} // namespace

std::unique_ptr<NativeMenus> CreateNativeMenus(NativeFormWindow& window)
{
    return std::make_unique<QtMenus>(static_cast<QtFormWindow&>(window).Form());
}

QtMenus::QtMenus(FormWidget& form) : form_(&form)
{
}

QtMenus::~QtMenus()
{
    if (form_ && bar_)
        form_->SetTopBar(nullptr);
    delete bar_.data();
    delete popup_.data();
}

void QtMenus::SetMenuBar(std::span<const MenuEntry> entries)
{
    if (!form_)
        return;
    QMenuBar* bar = nullptr;
    if (!entries.empty()) {
        bar = new QMenuBar(form_);
        // Inside the window, never handed to a desktop's global menu.
        bar->setNativeMenuBar(false);
        Fill(*bar, entries);
    }
    // A choice reaches the form after the menu is done with it, so the old bar may go at once.
    delete std::exchange(bar_, bar).data();
    form_->SetTopBar(bar);
    if (bar)
        bar->show();
}

void QtMenus::ShowPopup(std::span<const MenuEntry> entries, TPointF at)
{
    if (!form_ || entries.empty())
        return;
    if (popup_)
        popup_->close();
    auto* popup = new QMenu(form_);
    Fill(*popup, entries);
    QObject::connect(popup, &QMenu::aboutToHide, popup, &QObject::deleteLater);
    popup_ = popup;
    const QPoint point(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y)));
    popup->popup(form_->Client().mapToGlobal(point));
}

void QtMenus::Fill(QWidget& menu, std::span<const MenuEntry> entries)
{
    for (const MenuEntry& entry : entries) {
        QAction* action = nullptr;
        if (entry.Separator) {
            action = new QAction(&menu);
            action->setSeparator(true);
        } else if (!entry.Items.empty()) {
            auto* sub = new QMenu(&menu);
            Fill(*sub, entry.Items);
            action = sub->menuAction();
            action->setText(ActionText(entry));
            // A screen reader names the open menu after its entry, as the user reads it ("File").
            sub->setAccessibleName(action->iconText());
        } else {
            action = new QAction(ActionText(entry), &menu);
            const int id = entry.Id;
            QObject::connect(action, &QAction::triggered, form_, [form = form_, id] { form->ReportMenuItem(id); },
                             Qt::QueuedConnection);
        }
        action->setEnabled(entry.Enabled);
        if (entry.Checked) {
            action->setCheckable(true);
            action->setChecked(true);
            // The form decides the mark: a choice does not toggle it.
            QObject::connect(action, &QAction::toggled, action, [action] { action->setChecked(true); });
        }
        menu.addAction(action);
    }
}
