#include "ui/Application.h"

#include "runtime/ScopeExit.h"
#include "runtime/ScopedValue.h"
#include "ui/Form.h"

#include <utility>

void TApplication::Run()
{
    const ScopedValue running(FRunning, true);
    // However Run leaves, no handed-over call runs after it.
    const ScopeExit closeCalls([this] { FGuiThreadCalls.Close(); });
    BuildPendingForms();
    FMainForm = FPendingForms.empty() ? nullptr : FPendingForms.front().Instance;
    if (FMainForm) {
        FMainForm->Show();
        RunMessageLoop();
    }
}

void TApplication::RunMessageLoop()
{
    RunLoopUntil([] { return false; });
}

void TApplication::RunLoopUntil(const std::function<bool()>& ended)
{
    while (!FTerminated) {
        try {
            if (ended())
                return;
            ProcessMessage();
        } catch (...) {
            HandleException(this);
        }
    }
}

void TApplication::ProcessMessage()
{
    EventLoop& loop = FPlatform.Loop();
    EventLoop::PumpResult result = EventLoop::PumpResult::Empty;
    try {
        const ScopedValue dispatching(FDispatching, true);
        result = loop.PumpOne();
    } catch (...) {
        FreeReleasedForms();
        PostQuitIfTerminating();
        throw;
    }
    FreeReleasedForms();
    switch (result) {
    case EventLoop::PumpResult::Quit:
        FTerminated = true;
        break;
    case EventLoop::PumpResult::Dispatched:
        PostQuitIfTerminating();
        break;
    case EventLoop::PumpResult::Empty:
        // A message sent from another thread or process is handled inside the look into the
        // queue, which then reports it empty; a Terminate from it still needs its quit.
        if (FTerminateRequested) {
            loop.PostQuit();
            break;
        }
        if (RunIdleWork())
            loop.WaitForMessage();
        break;
    }
}

bool TApplication::RunIdleWork()
{
    bool done = true;
    if (OnIdle)
        OnIdle(this, done);
    const bool platformDone = FPlatform.Loop().Idle();
    const bool ranCalls = FGuiThreadCalls.RunHandedOver([this] { HandleException(this); });
    return done && platformDone && !ranCalls;
}

void TApplication::PostQuitIfTerminating()
{
    if (FTerminateRequested)
        FPlatform.Loop().PostQuit();
}

void TApplication::Terminate()
{
    if (std::exchange(FTerminateRequested, true))
        return;
    // Outside a dispatch no message would carry the quit after it, so it is posted at once.
    if (!FDispatching)
        FPlatform.Loop().PostQuit();
}
