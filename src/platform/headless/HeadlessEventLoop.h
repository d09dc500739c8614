#pragma once

#include "ui/platform/Platform.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// The simulated GUI thread's queue. A message is a call run when it is dispatched; what it throws
// leaves PumpOne. When the loop would block on an empty queue the next step of the test's script
// runs instead; with no step left the loop reports it on stderr and posts a quit, so a test that
// forgot to end the loop fails instead of hanging. A Wake ends the wait before the next step; a
// test with other threads can have the wait block until Wake instead, once no step is left. Only
// Wake, AwaitBlocked and BlockedCount may be called from another thread.
class HeadlessEventLoop final : public EventLoop {
public:
    using Message = std::function<void()>;
    using ScriptStep = std::function<void()>;

    PumpResult PumpOne() override;
    bool Idle() override;
    void WaitForMessage() override;
    void PostQuit() override;
    void Wake() override;

    void Post(Message message);
    // A message sent from another thread or process: it is handled inside the next look into the
    // queue, which then still reports the queue empty if nothing was posted.
    void Send(Message message);
    void AddScriptStep(ScriptStep step);
    // Idle work the test supplies; it may throw. Without it the idle work is done at once.
    void SetIdleWork(std::function<void()> work) { idleWork_ = std::move(work); }

    // From now on, with no scripted step left, WaitForMessage blocks until Wake.
    void BlockWhenScriptEnds() noexcept { blockWhenScriptEnds_ = true; }
    // From another thread: returns once the loop is blocked in WaitForMessage.
    void AwaitBlocked();
    // Waits that blocked until a Wake.
    int BlockedCount() const;

    bool ScriptExhausted() const noexcept { return scriptExhausted_; }
    int DispatchedCount() const noexcept { return dispatched_; }
    int IdleCount() const noexcept { return idleCount_; }
    int WaitCount() const noexcept { return waitCount_; }
    int QuitsPosted() const noexcept { return quitsPosted_; }
    std::size_t PendingCount() const noexcept { return queue_.size(); }

private:
    struct Entry {
        Message Call;
        bool Quit = false;
    };

    bool TakeWake();
    void BlockUntilWoken();

    std::deque<Entry> queue_;
    std::deque<Message> sent_;
    std::deque<ScriptStep> script_;
    std::function<void()> idleWork_;
    bool scriptExhausted_ = false;
    int dispatched_ = 0;
    int idleCount_ = 0;
    int waitCount_ = 0;
    int quitsPosted_ = 0;
    bool blockWhenScriptEnds_ = false;

    mutable std::mutex wakeMutex_;
    std::condition_variable wakeChanged_;
    bool woken_ = false;
    bool blocked_ = false;
    int blockedCount_ = 0;
};
