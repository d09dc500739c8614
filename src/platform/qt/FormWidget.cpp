#include "platform/qt/FormWidget.h"

#include "platform/qt/QtKeys.h"
#include "ui/platform/CallbackGuard.h"
#include "ui/platform/NativeFormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

FormWidget::FormWidget(FormWindowEvents& events, CallbackGuard& guard)
    : events_(events), guard_(guard)
{
    // The focus starts nowhere; Tab into the window reaches focusNextPrevChild through here.
    setFocusPolicy(Qt::NoFocus);
}

QWidget& FormWidget::Client() noexcept
{
    return client_ ? *client_ : *this;
}

void FormWidget::SetClientSize(QSize client, bool fixed)
{
    fixedSize_ = fixed;
    barHeight_ = TopBarHeight(client.width());
    const QSize outer(client.width(), client.height() + barHeight_);
    if (fixed) {
        setFixedSize(outer);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(outer);
    }
    // A hidden widget hears of its new size only when shown.
    LayOutTopBar();
}

QSize FormWidget::ClientSize() const
{
    return {width(), std::max(0, height() - barHeight_)};
}

void FormWidget::SetTopBar(QWidget* bar)
{
    const QSize client = ClientSize();
    topBar_ = bar;
    if (bar && !client_)
        MakeClient();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        barHeight_ = TopBarHeight(width());
        LayOutTopBar();
        ReportSizes();
    } else {
        SetClientSize(client, fixedSize_);
    }
}

void FormWidget::MakeClient()
{
    QWidget* focused = focusWidget();
    client_ = new QWidget(this);
    // In stacking order, which the move keeps; windows (popups, boxes) stay where they are.
    for (QObject* child : QObjectList(children())) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == client_ || widget == topBar_ || widget->isWindow())
            continue;
        const bool hidden = widget->isHidden();
        widget->setParent(client_);
        widget->setVisible(!hidden);
    }
    client_->show();
    if (focused && focused != this)
        focused->setFocus();
}

int FormWidget::TopBarHeight(int width) const
{
    if (!topBar_ || topBar_->isHidden())
        return 0;
    const int height = topBar_->hasHeightForWidth() ? topBar_->heightForWidth(width) : -1;
    return height >= 0 ? height : topBar_->sizeHint().height();
}

void FormWidget::LayOutTopBar()
{
    if (topBar_)
        topBar_->setGeometry(0, 0, width(), barHeight_);
    if (client_)
        client_->setGeometry(0, barHeight_, width(), std::max(0, height() - barHeight_));
}

void FormWidget::ReportMenuItem(int id)
{
    guard_.Run([this, id] { events_.MenuItemChosen(id); });
}

bool FormWidget::ReportContextMenu(NativeControl& control, std::optional<QPoint> at)
{
    const std::optional<TPointF> point =
        at ? std::optional(TPointF{static_cast<float>(at->x()), static_cast<float>(at->y())}) : std::nullopt;
    // A popup the form opens becomes Qt's active popup at once.
    const QWidget* before = QApplication::activePopupWidget();
    guard_.Run([&] { events_.ContextMenuRequested(control, point); });
    const QWidget* after = QApplication::activePopupWidget();
    return after && after != before;
}

bool FormWidget::event(QEvent* event)
{
    // With no control focused, Qt offers the window a key before it tries its shortcuts (the menu
    // bar's mnemonics); an accepted offer delivers the key here, where keyPressEvent drops it.
    if (event->type() == QEvent::ShortcutOverride && focusWidget() == nullptr
        && OfferShortCut(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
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
    barHeight_ = TopBarHeight(width());
    LayOutTopBar();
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
                            .Client = {ClientSize().width(), ClientSize().height()},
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
    if ((focusWidget() == nullptr && (PressShortCut(*event) || ReportMnemonic(*event))) || ReportDialogKey(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Only where the key arrives: a panel passed an unused key by its child has been asked already.
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->hasFocus())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride && OfferShortCut(static_cast<QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<QKeyEvent&>(*event);
        return PressShortCut(key) || ReportMnemonic(key);
    }
    return QWidget::eventFilter(watched, event);
}

bool FormWidget::OfferShortCut(const QKeyEvent& event)
{
    const TShortCut key = ShortCutOf(event);
    offered_.reset();
    if (key == 0)
        return false;
    const bool taken = AskShortCut(key);
    offered_ = OfferedKey{key, taken};
    return taken;
}

bool FormWidget::PressShortCut(const QKeyEvent& event)
{
    const TShortCut key = ShortCutOf(event);
    if (key == 0)
        return false;
    // A key sent without Qt's offer first is asked about now.
    if (const std::optional<OfferedKey> offered = std::exchange(offered_, std::nullopt); offered && offered->Key == key)
        return offered->Taken;
    return AskShortCut(key);
}

bool FormWidget::AskShortCut(TShortCut key)
{
    bool taken = false;
    guard_.Run([&] { taken = events_.ShortCutPressed(key); });
    return taken;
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
