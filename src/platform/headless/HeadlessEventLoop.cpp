/*
 * Simulates the GUI thread's loop over sent calls, posted entries and the test's script. PumpOne
 * runs the sent calls before it takes one posted entry, and WaitForMessage runs script steps until
 * a message or a wake arrives. Only the wake state is guarded by wakeMutex_; the queues have no
 * lock and belong to the loop's thread.
 */
#include "platform/headless/HeadlessEventLoop.h"

#include <cstdio>
#include <utility>

EventLoop::PumpResult HeadlessEventLoop::PumpOne()
{
    while (!sent_.empty()) {
        // Taken off the queue before the call, so a call that throws isn't run again.
        Message sent = std::move(sent_.front());
        sent_.pop_front();
        sent();
    }
    if (queue_.empty())
        return PumpResult::Empty;
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    if (entry.Quit)
        return PumpResult::Quit;
    ++dispatched_;
    entry.Call();
    return PumpResult::Dispatched;
}

bool HeadlessEventLoop::Idle()
{
    ++idleCount_;
    if (idleWork_)
        idleWork_();
    return true;
}

void HeadlessEventLoop::WaitForMessage()
{
    ++waitCount_;
    // A wake that came before the wait is used up here instead of being lost.
    if (TakeWake())
        return;
    // A sent message wakes the wait as a posted one does.
    while (queue_.empty() && sent_.empty() && !script_.empty()) {
        ScriptStep step = std::move(script_.front());
        script_.pop_front();
        step();
        if (TakeWake())
            return;
    }
    if (!queue_.empty() || !sent_.empty())
        return;
    if (blockWhenScriptEnds_) {
        BlockUntilWoken();
        return;
    }
    scriptExhausted_ = true;
    std::fputs("headless platform: the loop would block for ever (no scripted step left); posting quit\n", stderr);
    PostQuit();
}

void HeadlessEventLoop::PostQuit()
{
    ++quitsPosted_;
    // The quit queues behind messages already posted, which are dispatched first.
    queue_.push_back({.Call = {}, .Quit = true});
}

void HeadlessEventLoop::Post(Message message)
{
    queue_.push_back({.Call = std::move(message)});
}

void HeadlessEventLoop::Send(Message message)
{
    sent_.push_back(std::move(message));
}

void HeadlessEventLoop::AddScriptStep(ScriptStep step)
{
    script_.push_back(std::move(step));
}

void HeadlessEventLoop::Wake()
{
    const std::lock_guard lock(wakeMutex_);
    woken_ = true;
    wakeChanged_.notify_all();
}

bool HeadlessEventLoop::TakeWake()
{
    const std::lock_guard lock(wakeMutex_);
    return std::exchange(woken_, false);
}

void HeadlessEventLoop::BlockUntilWoken()
{
    std::unique_lock lock(wakeMutex_);
    blocked_ = true;
    ++blockedCount_;
    // AwaitBlocked waits on the same condition variable for blocked_.
    wakeChanged_.notify_all();
    // The predicate also catches a Wake that came after TakeWake but before this lock.
    wakeChanged_.wait(lock, [this] { return woken_; });
    woken_ = false;
    blocked_ = false;
}

void HeadlessEventLoop::AwaitBlocked()
{
    std::unique_lock lock(wakeMutex_);
    wakeChanged_.wait(lock, [this] { return blocked_; });
}

int HeadlessEventLoop::BlockedCount() const
{
    const std::lock_guard lock(wakeMutex_);
    return blockedCount_;
}
