/*
 * Lets other threads hand calls to the GUI thread and lets that thread wait for a worker, with
 * FGuiThreadCalls deciding which calls still run.
 */
#include "ui/Application.h"

#include "runtime/ScopeExit.h"

#include <utility>

bool TApplication::RunOnGuiThread(std::function<void()> call)
{
    if (!call)
        throw EArgumentNilException("RunOnGuiThread was given no call");
    if (!FGuiThreadCalls.OnGuiThread())
        return FGuiThreadCalls.RunAndWait(std::move(call));
    call();
    return true;
}

bool TApplication::QueueOnGuiThread(std::function<void()> call)
{
    // Refused in the calling thread, before the empty call could reach the loop.
    if (!call)
        throw EArgumentNilException("QueueOnGuiThread was given no call");
    return FGuiThreadCalls.Queue(std::move(call));
}

template <class Thread>
void TApplication::Join(Thread& thread)
{
    if (!thread.joinable())
        return;
    const std::thread::id id = thread.get_id();
    // Must precede the join: a worker waiting for a handed-over call could not end while this
    // thread is blocked.
    FGuiThreadCalls.ShutOut(id);
    // A thread that ends frees its id for a new one.
    const ScopeExit readmit([this, id] { FGuiThreadCalls.Readmit(id); });
    thread.join();
}

void TApplication::WaitForThread(std::thread& thread)
{
    Join(thread);
}

#ifdef __cpp_lib_jthread
void TApplication::WaitForThread(std::jthread& thread)
{
    thread.request_stop();
    Join(thread);
}
#endif
