#include "platform/qt/QtControl.h"

#include "platform/qt/QtString.h"
#include "platform/qt/WidgetGeometry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <limits>
#include <stdexcept>

namespace {

QWidget* CreatePeerWidget(NativeControlKind kind, QWidget& form)
{
    switch (kind) {
    case NativeControlKind::Memo: {
        auto* memo = new QPlainTextEdit(&form);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setWordWrapMode(QTextOption::NoWrap);
        // Tab always leaves the memo; the form moves the focus to the next control.
        memo->setTabChangesFocus(true);
        return memo;
    }
    case NativeControlKind::Edit: {
        auto* edit = new QLineEdit(&form);
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case NativeControlKind::Button:
        return new QPushButton(&form);
    case NativeControlKind::Label:
    case NativeControlKind::CheckBox:
    case NativeControlKind::ListBox:
    case NativeControlKind::Panel:
        break;
    }
    throw std::invalid_argument("Unknown native control kind");
}

} // namespace

QtControl::QtControl(NativeControlKind kind, QWidget& form)
    : kind_(kind), widget_(CreatePeerWidget(kind, form))
{
    // Not a Qt tab stop: the focus starts nowhere and the form's own order drives Tab.
    widget_->setFocusPolicy(Qt::ClickFocus);
    // A new child is stacked above its older siblings: z-order is creation order.
    widget_->raise();
    widget_->show();
}

QtControl::~QtControl()
{
    delete widget_.data();
}

void QtControl::SetBounds(const TRectF& bounds)
{
    if (widget_)
        widget_->setGeometry(WidgetRectFromLogical(bounds));
}

void QtControl::SetText(std::string_view utf8)
{
    const QString text = ToQString(utf8);
    // Only the user's changes are reported; the memo's signal would also report this one.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget_)) {
        const QSignalBlocker quiet(memo);
        memo->setPlainText(text);
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(widget_))
        edit->setText(text);
    else if (auto* button = qobject_cast<QPushButton*>(widget_))
        button->setText(text);
}

std::string QtControl::Text() const
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget_))
        return FromQString(memo->toPlainText());
    if (auto* edit = qobject_cast<QLineEdit*>(widget_))
        return FromQString(edit->text());
    if (auto* button = qobject_cast<QPushButton*>(widget_))
        return FromQString(button->text());
    return {};
}

void QtControl::SetFocus()
{
    if (!widget_)
        return;
    // The control its window last focused gets the focus back as at an activation, keeping its
    // caret and selection (a text box tabbed into selects all its text).
    const bool returning = widget_->window()->focusWidget() == widget_;
    widget_->setFocus(returning ? Qt::ActiveWindowFocusReason : Qt::TabFocusReason);
}

bool QtControl::Focused() const
{
    return widget_ && widget_->hasFocus();
}
