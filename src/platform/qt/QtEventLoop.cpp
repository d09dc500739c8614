#include "platform/qt/QtEventLoop.h"

#include "ui/platform/CallbackGuard.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QThread>

#include <utility>

namespace {

const QEvent::Type kQuitEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

QAbstractEventDispatcher& Dispatcher()
{
    return *QThread::currentThread()->eventDispatcher();
}

} // namespace

// Takes our posted quit. Like a quit message reaching a modal box's own loop, it also ends a
// modal dialog that is running, so the outer loop sees the quit.
class QtEventLoop::QuitReceiver final : public QObject {
public:
    explicit QuitReceiver(bool& quitTaken) : quitTaken_(quitTaken) {}

    bool event(QEvent* event) override
    {
        if (event->type() != kQuitEvent)
            return QObject::event(event);
        quitTaken_ = true;
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Rejected);
        return true;
    }

private:
    bool& quitTaken_;
};

QtEventLoop::QtEventLoop(CallbackGuard& guard)
    : guard_(guard), guiThread_(QThread::currentThread()), quitReceiver_(std::make_unique<QuitReceiver>(quitTaken_))
{
}

QtEventLoop::~QtEventLoop() = default;

EventLoop::PumpResult QtEventLoop::PumpOne()
{
    // What was kept during an earlier dispatch (also one inside WaitForMessage) comes first.
    guard_.RethrowOldest();
    if (TakeQuit())
        return PumpResult::Quit;
    const bool dispatched = Dispatcher().processEvents(QEventLoop::AllEvents);
    guard_.RethrowOldest();
    if (TakeQuit())
        return PumpResult::Quit;
    return dispatched ? PumpResult::Dispatched : PumpResult::Empty;
}

bool QtEventLoop::Idle()
{
    return true;
}

void QtEventLoop::WaitForMessage()
{
    if (quitTaken_ || guard_.HasPending())
        return;
    Dispatcher().processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

void QtEventLoop::PostQuit()
{
    QCoreApplication::postEvent(quitReceiver_.get(), new QEvent(kQuitEvent));
}

void QtEventLoop::Wake()
{
    if (QAbstractEventDispatcher* dispatcher = guiThread_->eventDispatcher())
        dispatcher->wakeUp();
}

bool QtEventLoop::TakeQuit() noexcept
{
    return std::exchange(quitTaken_, false);
}
