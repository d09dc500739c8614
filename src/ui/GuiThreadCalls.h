#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Calls that other threads hand to the GUI thread, kept in the order handed over. The GUI thread
// is the one that creates the queue; it runs the calls in its idle work. A handing thread either
// waits until its call has run or goes on at once. Once closed, the queue runs nothing more: calls
// that wait return as not run, queued ones are dropped, later ones are turned away.
class GuiThreadCalls {
public:
    // wake: makes the GUI thread's wait for a message return; called from the handing thread.
    explicit GuiThreadCalls(std::function<void()> wake);
    // Closes the queue and returns once no handing thread is inside it any more.
    ~GuiThreadCalls();
    GuiThreadCalls(const GuiThreadCalls&) = delete;
    GuiThreadCalls& operator=(const GuiThreadCalls&) = delete;

    bool OnGuiThread() const noexcept { return std::this_thread::get_id() == FGuiThread; }

    // From a thread other than the GUI thread: hands call over and waits until it has run. What
    // call threw is rethrown here. False when it did not run (closed, or the thread shut out).
    bool RunAndWait(std::function<void()> call);
    // From any thread: queues call and returns at once; false when it will never run.
    bool Queue(std::function<void()> call);

    // On the GUI thread: runs the calls handed over before this moment, in order. What a queued
    // call throws goes to report, called inside the catch block. True when any call ran.
    bool RunHandedOver(const std::function<void()>& report);

    // Waiting calls return as not run, queued ones are dropped, and from now on every call is.
    void Close();

    // While the GUI thread waits for thread to end: its waiting call returns as not run, its queued
    // calls are dropped, its later calls are turned away until Readmit. Throws when a waited call
    // of that thread runs now, since neither thread could then go on.
    void ShutOut(std::thread::id thread);
    void Readmit(std::thread::id thread);

private:
    // The handing thread's side of a waited call; it lives on that thread's stack.
    struct Waiter {
        bool Finished = false;
        bool Ran = false;
        std::exception_ptr Error;
    };
    struct Entry {
        std::function<void()> Call;
        std::thread::id From;
        std::uint64_t Serial = 0;
        Waiter* Waiting = nullptr;
    };

    bool AcceptsLocked(std::thread::id from) const;
    void AddLocked(Entry entry);
    void FinishLocked(Waiter& waiter, bool ran, std::exception_ptr error);
    // Takes out the entries that match; waiters among them return as not run.
    std::deque<Entry> DropLocked(const std::function<bool(const Entry&)>& matches);

    const std::thread::id FGuiThread = std::this_thread::get_id();
    const std::function<void()> FWake;
    std::mutex FMutex;
    // Signals finished waiters and a handing thread leaving.
    std::condition_variable FChanged;
    std::deque<Entry> FEntries;
    std::vector<std::thread::id> FShutOut;
    // Threads whose waited call runs now on the GUI thread (nested calls stack up).
    std::vector<std::thread::id> FRunningWaited;
    std::uint64_t FNextSerial = 0;
    int FWaitingThreads = 0;
    bool FClosed = false;
};
