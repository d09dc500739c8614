#pragma once

#include "ui/platform/Platform.h"

#include <memory>

class CallbackGuard;
class QObject;
class QThread;

// The GUI thread's queue as Qt's event dispatcher sees it. A quit is a posted event, so it is
// taken in queue order after whatever was posted before it. It is created on the GUI thread.
class QtEventLoop final : public EventLoop {
public:
    explicit QtEventLoop(CallbackGuard& guard);
    ~QtEventLoop() override;
    QtEventLoop(const QtEventLoop&) = delete;
    QtEventLoop& operator=(const QtEventLoop&) = delete;

    PumpResult PumpOne() override;
    bool Idle() override;
    void WaitForMessage() override;
    void PostQuit() override;
    // The GUI thread's dispatcher wakes from any thread (its wakeUp is thread-safe).
    void Wake() override;

private:
    class QuitReceiver;

    bool TakeQuit() noexcept;

    CallbackGuard& guard_;
    // Its dispatcher is the one that QApplication creates after this loop.
    QThread* const guiThread_;
    std::unique_ptr<QuitReceiver> quitReceiver_;
    bool quitTaken_ = false;
};
