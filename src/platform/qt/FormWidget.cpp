#include "platform/qt/FormWidget.h"

#include "ui/platform/CallbackGuard.h"
#include "ui/platform/NativeFormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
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

void FormWidget::keyPressEvent(QKeyEvent* event)
{
    // With a control focused, the key has been offered on its way in and is coming back unused.
    if ((focusWidget() == nullptr && ReportMnemonic(*event)) || ReportDialogKey(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Only where the key arrives: a panel passed an unused key by its child has been asked already.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->hasFocus())
        return ReportMnemonic(static_cast<QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

bool FormWidget::ReportMnemonic(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    // A letter's key code is its upper-case character.
    const int key = event.key();
    if (key <= 0 || key > 0xFFFF || !QChar(key).isLetterOrNumber())
        return false;
    const char32_t character = QChar(key).toLower().unicode();
    bool taken = false;
    guard_.Run([&] { taken = events_.MnemonicPressed(character); });
    return taken;
}

bool FormWidget::ReportDialogKey(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int key = event.key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
        return false;
    bool taken = false;
    guard_.Run([&] { taken = events_.DialogKeyPressed(key == Qt::Key_Escape ? DialogKey::Escape : DialogKey::Enter); });
    return taken;
}
