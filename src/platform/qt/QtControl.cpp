#include "platform/qt/QtControl.h"

#include "platform/qt/QtString.h"
#include "platform/qt/WidgetGeometry.h"
#include "ui/platform/Mnemonic.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>

#include <limits>
#include <stdexcept>

namespace {

// A label that shows its '&' mnemonic as the style shows a buddy label's, without the shortcut a
// buddy label grabs: the form, not the label, decides what Alt and a letter do.
class MnemonicLabel final : public QLabel {
public:
    explicit MnemonicLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
        style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(), foregroundRole());
    }
};

// Hands a button's, a check box's or a group box's own '&' shortcut to the form as the key press it
// was, which reaches the form's mnemonics as any unused key does: the form decides what every
// mnemonic does (the toolkit's would click a button without focusing it, and look for a group box's
// child that Tab reaches, while Tab is the form's). The widget still underlines the letter.
class MnemonicToForm final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto& widget = static_cast<QWidget&>(*watched);
        const auto& shortcut = static_cast<const QShortcutEvent&>(*event);
        const QKeyCombination key = shortcut.key()[0];
        QWidget* focused = QApplication::focusWidget();
        QWidget* receiver = focused && widget.window()->isAncestorOf(focused) ? focused : widget.window();
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), QString(QChar(key.key())).toLower());
        // The press would meet this shortcut again on its way.
        widget.setShortcutEnabled(shortcut.shortcutId(), false);
        QCoreApplication::sendEvent(receiver, &press);
        widget.setShortcutEnabled(shortcut.shortcutId(), true);
        return true;
    }
};

template <class Widget>
Widget* WithMnemonicToForm(Widget* widget)
{
    widget->installEventFilter(new MnemonicToForm(widget));
    return widget;
}

QWidget* CreatePeerWidget(NativeControlKind kind, QWidget& parent)
{
    switch (kind) {
    case NativeControlKind::Memo: {
        auto* memo = new QPlainTextEdit(&parent);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setWordWrapMode(QTextOption::NoWrap);
        // Tab always leaves the memo; the form moves the focus to the next control.
        memo->setTabChangesFocus(true);
        return memo;
    }
    case NativeControlKind::Edit: {
        auto* edit = new QLineEdit(&parent);
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case NativeControlKind::Button:
        return WithMnemonicToForm(new QPushButton(&parent));
    case NativeControlKind::Label:
        return new MnemonicLabel(&parent);
    case NativeControlKind::CheckBox:
        return WithMnemonicToForm(new QCheckBox(&parent));
    case NativeControlKind::ListBox: {
        auto* list = new QListWidget(&parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        return list;
    }
    case NativeControlKind::Panel:
        return WithMnemonicToForm(new QGroupBox(&parent));
    }
    throw std::invalid_argument("Unknown native control kind");
}

bool TakesFocus(NativeControlKind kind)
{
    return kind != NativeControlKind::Label && kind != NativeControlKind::Panel;
}

} // namespace

QtControl::QtControl(NativeControlKind kind, QWidget& parent)
    : kind_(kind), widget_(CreatePeerWidget(kind, parent))
{
    // Not a Qt tab stop: the focus starts nowhere and the form's own order drives Tab.
    widget_->setFocusPolicy(TakesFocus(kind) ? Qt::ClickFocus : Qt::NoFocus);
    // A new child is stacked above its older siblings: z-order is creation order.
    widget_->raise();
    widget_->show();
}

QtControl::~QtControl()
{
    UnnameLabelled();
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
    else if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget_)) {
        label->setText(text);
        label->setAccessibleName(ToQString(Mnemonic::PlainText(utf8)));
        NameLabelled();
    }
    else if (auto* panel = qobject_cast<QGroupBox*>(widget_))
        panel->setTitle(text);
}

std::string QtControl::Text() const
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget_))
        return FromQString(memo->toPlainText());
    if (auto* edit = qobject_cast<QLineEdit*>(widget_))
        return FromQString(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        return FromQString(button->text());
    if (auto* label = qobject_cast<QLabel*>(widget_))
        return FromQString(label->text());
    if (auto* panel = qobject_cast<QGroupBox*>(widget_))
        return FromQString(panel->title());
    return {};
}

void QtControl::SetFocus()
{
    if (!widget_ || !TakesFocus(kind_))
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

void QtControl::SetVisible(bool visible)
{
    // Hidden explicitly, not by a hidden window: the widget shows with its window only when visible.
    if (widget_)
        widget_->setHidden(!visible);
}

void QtControl::SetEnabled(bool enabled)
{
    if (widget_)
        widget_->setEnabled(enabled);
}

void QtControl::SetChecked(bool checked)
{
    // The user's toggle arrives as a click, which setChecked does not send.
    if (auto* box = qobject_cast<QCheckBox*>(widget_))
        box->setChecked(checked);
}

bool QtControl::Checked() const
{
    const auto* box = qobject_cast<const QCheckBox*>(widget_.data());
    return box != nullptr && box->isChecked();
}

void QtControl::SetItems(std::span<const std::string> items)
{
    auto* list = qobject_cast<QListWidget*>(widget_);
    if (list == nullptr)
        return;
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& item : items)
        list->addItem(ToQString(item));
}

void QtControl::InsertItem(std::span<const std::string> items, int index)
{
    if (auto* list = qobject_cast<QListWidget*>(widget_)) {
        const QSignalBlocker quiet(list);
        list->insertItem(index, ToQString(items[static_cast<std::size_t>(index)]));
    }
}

void QtControl::DeleteItem(std::span<const std::string>, int index)
{
    if (auto* list = qobject_cast<QListWidget*>(widget_)) {
        const QSignalBlocker quiet(list);
        delete list->takeItem(index);
    }
}

void QtControl::SetItemIndex(int index)
{
    auto* list = qobject_cast<QListWidget*>(widget_);
    if (list == nullptr)
        return;
    const QSignalBlocker quiet(list);
    list->setCurrentRow(index >= 0 && index < list->count() ? index : -1);
}

int QtControl::ItemIndex() const
{
    const auto* list = qobject_cast<const QListWidget*>(widget_.data());
    if (list == nullptr)
        return -1;
    // The selected row, not the current one: Ctrl and an arrow move the current row alone.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void QtControl::SetLabelFor(NativeControl* target)
{
    if (kind_ != NativeControlKind::Label)
        return;
    UnnameLabelled();
    labelled_ = target != nullptr ? static_cast<QtControl&>(*target).Widget() : nullptr;
    NameLabelled();
}

void QtControl::SetDefaultButton(bool isDefault)
{
    // The look only: the form's widget hands Enter to the form, which presses the button.
    if (auto* button = qobject_cast<QPushButton*>(widget_.data()))
        button->setDefault(isDefault);
}

void QtControl::NameLabelled()
{
    if (!labelled_ || !widget_)
        return;
    givenName_ = widget_->accessibleName();
    labelled_->setAccessibleName(givenName_);
}

void QtControl::UnnameLabelled()
{
    if (labelled_ && labelled_->accessibleName() == givenName_)
        labelled_->setAccessibleName(QString());
    labelled_ = nullptr;
    givenName_.clear();
}
