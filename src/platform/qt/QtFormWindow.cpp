#include "platform/qt/QtFormWindow.h"

#include "ui/platform/CallbackGuard.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtString.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>
#include <stdexcept>

QtFormWindow::QtFormWindow(FormWindowEvents& events, CallbackGuard& guard)
    : events_(events), guard_(guard), widget_(new FormWidget(events, guard))
{
}

QtFormWindow::~QtFormWindow()
{
    delete widget_;
}

void QtFormWindow::SetCaption(std::string_view utf8)
{
    widget_->setWindowTitle(ToQString(utf8));
}

void QtFormWindow::SetClientSize(int width, int height)
{
    // A top-level widget's size is its client area; resize keeps the top-left corner.
    widget_->resize(std::max(0, width), std::max(0, height));
}

ClientSize QtFormWindow::GetClientSize() const
{
    const QSize size = widget_->size();
    return {size.width(), size.height()};
}

ClientSize QtFormWindow::GetOuterSize() const
{
    const QSize frame = widget_->frameGeometry().size();
    return {frame.width(), frame.height()};
}

void QtFormWindow::Show()
{
    // Never moved by us, so the window manager places it like any new window.
    widget_->show();
    widget_->activateWindow();
}

void QtFormWindow::ShowModal()
{
    activeBeforeModal_ = QApplication::activeWindow();
    widget_->setWindowModality(Qt::ApplicationModal);
    Show();
}

void QtFormWindow::Hide()
{
    widget_->hide();
    if (widget_->windowModality() == Qt::NonModal)
        return;
    // Qt takes a change of modality only while the window is hidden.
    widget_->setWindowModality(Qt::NonModal);
    if (QWidget* previous = activeBeforeModal_.data(); previous && previous->isVisible())
        previous->activateWindow();
    activeBeforeModal_ = nullptr;
}

void QtFormWindow::Minimize()
{
    widget_->showMinimized();
}

bool QtFormWindow::Visible() const
{
    return widget_->isVisible();
}

float QtFormWindow::Scale() const
{
    return static_cast<float>(widget_->devicePixelRatioF());
}

std::unique_ptr<NativeControl> QtFormWindow::CreateControl(NativeControlKind kind, NativeControl* container)
{
    QWidget* parent = widget_;
    if (container != nullptr) {
        auto* panel = dynamic_cast<QtControl*>(container);
        if (panel == nullptr || panel->Kind() != NativeControlKind::Panel || panel->Widget() == nullptr
            || panel->Widget()->window() != widget_)
            throw std::invalid_argument("A control's container must be a panel of the same window");
        parent = panel->Widget();
    }
    auto control = std::make_unique<QtControl>(kind, *parent);
    NativeControl* peer = control.get();
    const auto clicked = [this, peer] { guard_.Run([this, peer] { events_.ControlClicked(*peer); }); };
    const auto changed = [this, peer] { guard_.Run([this, peer] { events_.ControlChanged(*peer); }); };
    QWidget* widget = control->Widget();
    // Each of these signals comes from the user alone: the peer sets its state without them.
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        QObject::connect(check, &QAbstractButton::clicked, widget_, changed);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(button, &QAbstractButton::clicked, widget_, clicked);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        QObject::connect(edit, &QLineEdit::textEdited, widget_, changed);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        QObject::connect(memo, &QPlainTextEdit::textChanged, widget_, changed);
    else if (auto* list = qobject_cast<QListWidget*>(widget))
        QObject::connect(list, &QListWidget::itemSelectionChanged, widget_, changed);
    widget->installEventFilter(widget_);
    return control;
}

QWidget& QtFormWindow::Widget() const noexcept
{
    return *widget_;
}
