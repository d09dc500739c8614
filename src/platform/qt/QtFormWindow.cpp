#include "platform/qt/QtFormWindow.h"

#include "ui/platform/CallbackGuard.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtString.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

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

void QtFormWindow::Hide()
{
    widget_->hide();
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
    if (container)
        throw std::logic_error("Containers have no peer on this platform yet");
    auto control = std::make_unique<QtControl>(kind, *widget_);
    NativeControl* peer = control.get();
    const auto clicked = [this, peer] { guard_.Run([this, peer] { events_.ControlClicked(*peer); }); };
    const auto changed = [this, peer] { guard_.Run([this, peer] { events_.ControlChanged(*peer); }); };
    QWidget* widget = control->Widget();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(button, &QAbstractButton::clicked, widget_, clicked);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        QObject::connect(edit, &QLineEdit::textEdited, widget_, changed);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        QObject::connect(memo, &QPlainTextEdit::textChanged, widget_, changed);
    return control;
}

QWidget& QtFormWindow::Widget() const noexcept
{
    return *widget_;
}
