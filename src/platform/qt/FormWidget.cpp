#include "platform/qt/FormWidget.h"

#include "ui/platform/CallbackGuard.h"
#include "ui/platform/NativeFormWindow.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>

FormWidget::FormWidget(FormWindowEvents& events, CallbackGuard& guard)
    : events_(events), guard_(guard)
{
    // The focus starts nowhere; Tab into the window reaches focusNextPrevChild through here.
    setFocusPolicy(Qt::NoFocus);
}

bool FormWidget::event(QEvent* event)
{
    // Qt sends these before it moves the keyboard focus: a deactivated form still finds its control
    // focused, and an activated one none of its own yet.
    if (event->type() == QEvent::WindowActivate)
        guard_.Run([this] { events_.WindowActivated(); });
    else if (event->type() == QEvent::WindowDeactivate)
        guard_.Run([this] { events_.WindowDeactivated(); });
    return QWidget::event(event);
}

void FormWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ReportSizes();
}

void FormWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (wasMinimized != isMinimized())
        ReportSizes();
}

void FormWidget::ReportSizes()
{
    // A top-level widget's size is its client area, in device-independent pixels: our logical units.
    // The widget's own size rather than the event's: on Wayland the one event that follows the
    // compositor's first size can still carry the size from before it.
    const WindowSizes sizes{.Outer = {frameGeometry().width(), frameGeometry().height()},
                            .Client = {width(), height()},
                            .Minimized = isMinimized()};
    guard_.Run([this, sizes] { events_.WindowResized(sizes); });
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The form decides; its window lives on until the form destroys it.
    event->ignore();
    guard_.Run([this] { events_.CloseRequested(); });
}

bool FormWidget::focusNextPrevChild(bool next)
{
    guard_.Run([this, next] { events_.TabPressed(!next); });
    return true;
}
