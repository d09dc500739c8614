#include "ui/GuiThreadCalls.h"

#include "runtime/Exception.h"

#include <algorithm>
#include <utility>

GuiThreadCalls::GuiThreadCalls(std::function<void()> wake) : FWake(std::move(wake)) {}

GuiThreadCalls::~GuiThreadCalls()
{
    Close();
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return FWaitingThreads == 0; });
}

bool GuiThreadCalls::AcceptsLocked(std::thread::id from) const
{
    return !FClosed && std::find(FShutOut.begin(), FShutOut.end(), from) == FShutOut.end();
}

bool GuiThreadCalls::RunAndWait(std::function<void()> call)
{
    const std::thread::id from = std::this_thread::get_id();
    Waiter waiter;
    std::unique_lock lock(FMutex);
    if (!AcceptsLocked(from))
        return false;
    AddLocked({std::move(call), from, FNextSerial++, &waiter});
    ++FWaitingThreads;
    FChanged.wait(lock, [&waiter] { return waiter.Finished; });
    // A closing destructor waits for the last one to leave.
    if (--FWaitingThreads == 0 && FClosed)
        FChanged.notify_all();
    lock.unlock();
    if (waiter.Error)
        std::rethrow_exception(waiter.Error);
    return waiter.Ran;
}

bool GuiThreadCalls::Queue(std::function<void()> call)
{
    const std::thread::id from = std::this_thread::get_id();
    const std::lock_guard lock(FMutex);
    if (!AcceptsLocked(from))
        return false;
    AddLocked({std::move(call), from, FNextSerial++, nullptr});
    return true;
}

void GuiThreadCalls::AddLocked(Entry entry)
{
    // Only the first call needs a wake: the loop runs the calls before it waits again, and keeps
    // running them as long as there are any.
    const bool wasEmpty = FEntries.empty();
    FEntries.push_back(std::move(entry));
    // Under the lock, so that a closing destructor cannot free the loop meanwhile.
    if (wasEmpty)
        FWake();
}

bool GuiThreadCalls::RunHandedOver(const std::function<void()>& report)
{
    std::unique_lock lock(FMutex);
    if (FEntries.empty())
        return false;
    // Calls handed over while these run wait for the next idle work, so the loop looks at its
    // messages in between even when a thread hands calls without pause.
    const std::uint64_t last = FEntries.back().Serial;
    while (!FEntries.empty() && FEntries.front().Serial <= last) {
        Entry entry = std::move(FEntries.front());
        FEntries.pop_front();
        if (entry.Waiting)
            FRunningWaited.push_back(entry.From);
        lock.unlock();
        std::exception_ptr error;
        try {
            entry.Call();
        } catch (...) {
            if (entry.Waiting)
                error = std::current_exception();
            else
                report();
        }
        // What the call captured is freed outside the lock: its destructors may hand calls too.
        entry.Call = nullptr;
        lock.lock();
        if (entry.Waiting) {
            FRunningWaited.erase(std::find(FRunningWaited.begin(), FRunningWaited.end(), entry.From));
            entry.Waiting->Finished = true;
            entry.Waiting->Ran = true;
            entry.Waiting->Error = std::move(error);
            // Signalled with the lock free, so the woken thread does not wait for it at once.
            lock.unlock();
            FChanged.notify_all();
            lock.lock();
        }
    }
    return true;
}

void GuiThreadCalls::FinishLocked(Waiter& waiter, bool ran, std::exception_ptr error)
{
    waiter.Finished = true;
    waiter.Ran = ran;
    waiter.Error = std::move(error);
    FChanged.notify_all();
}

std::deque<GuiThreadCalls::Entry> GuiThreadCalls::DropLocked(const std::function<bool(const Entry&)>& matches)
{
    std::deque<Entry> dropped;
    std::deque<Entry> kept;
    for (Entry& entry : FEntries) {
        if (!matches(entry)) {
            kept.push_back(std::move(entry));
            continue;
        }
        if (entry.Waiting)
            FinishLocked(*entry.Waiting, false, nullptr);
        // The waiter leaves with its thread once the lock is free; nothing may reach it after.
        entry.Waiting = nullptr;
        dropped.push_back(std::move(entry));
    }
    FEntries = std::move(kept);
    return dropped;
}

void GuiThreadCalls::Close()
{
    std::deque<Entry> dropped;
    {
        const std::lock_guard lock(FMutex);
        FClosed = true;
        dropped = DropLocked([](const Entry&) { return true; });
    }
}

void GuiThreadCalls::ShutOut(std::thread::id thread)
{
    std::deque<Entry> dropped;
    {
        const std::lock_guard lock(FMutex);
        if (std::find(FRunningWaited.begin(), FRunningWaited.end(), thread) != FRunningWaited.end())
            throw Exception("A thread cannot be waited for inside a call that it waits on");
        FShutOut.push_back(thread);
        dropped = DropLocked([thread](const Entry& entry) { return entry.From == thread; });
    }
}

void GuiThreadCalls::Readmit(std::thread::id thread)
{
    const std::lock_guard lock(FMutex);
    const auto found = std::find(FShutOut.begin(), FShutOut.end(), thread);
    if (found != FShutOut.end())
        FShutOut.erase(found);
}
