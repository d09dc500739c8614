#include "ui/Application.h"

#include "runtime/ScopeExit.h"
#include "runtime/ScopedValue.h"
#include "runtime/ThrowSite.h"
#include "ui/ErrorText.h"
#include "ui/Form.h"
#include "ui/MessageDialog.h"
#include "ui/StandardControls.h"

#include <algorithm>
#include <utility>

TApplication* Application = nullptr;

const TClassInfo TApplication::ClassInfoData = ClassInfoFor<TApplication>();

TApplication::TApplication(Platform& platform)
    : TComponent(nullptr), FPlatform(platform), FGuiThreadCalls([&platform] { platform.Loop().Wake(); })
{
    RegisterStandardControls();
    FPlatform.SetApplicationEvents(this);
}

TApplication::~TApplication()
{
    FGuiThreadCalls.Close();
    FPlatform.SetApplicationEvents(nullptr);
    DestroyOwnedComponents();
}

void TApplication::Initialize()
{
    if (std::exchange(FInitialized, true))
        return;
    FPlatform.InitializeServices();
}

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

void TApplication::BuildPendingForms()
{
    FFormsBuilt = true;
    for (PendingForm& pending : FPendingForms) {
        if (pending.Instance)
            continue;
        TForm* form = pending.Build();
        for (PendingForm& same : FPendingForms)
            if (same.Class == pending.Class)
                same.Instance = form;
    }
}

void TApplication::RunMessageLoop()
{
    while (!FTerminated) {
        try {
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

void TApplication::PostQuitIfTerminating()
{
    if (FTerminateRequested)
        FPlatform.Loop().PostQuit();
}

void TApplication::Release(TForm& form)
{
    if (std::find(FReleasedForms.begin(), FReleasedForms.end(), &form) == FReleasedForms.end())
        FReleasedForms.push_back(&form);
}

void TApplication::FreeReleasedForms() noexcept
{
    while (!FReleasedForms.empty()) {
        TForm* form = FReleasedForms.back();
        FReleasedForms.pop_back();
        delete form;
    }
}

void TApplication::Terminate()
{
    if (std::exchange(FTerminateRequested, true))
        return;
    // Outside a dispatch no message would carry the quit after it, so it is posted at once.
    if (!FDispatching)
        FPlatform.Loop().PostQuit();
}

void TApplication::HandleException(TObject* Sender)
{
    std::exception_ptr current = std::current_exception();
    if (!current) {
        try {
            throw EArgumentNilException("Handled null exception");
        } catch (...) {
            current = std::current_exception();
        }
    }
    try {
        std::rethrow_exception(current);
    } catch (const EAbort&) {
    } catch (const Exception& E) {
        if (OnException)
            OnException(Sender, E);
        else
            ShowException(E);
    } catch (...) {
        // Where the object was raised, if the build records it; else where it reached this handler.
        const void* raisedAt = CurrentThrowSite();
        ShowGenericReport(raisedAt ? raisedAt : __builtin_return_address(0));
    }
}

void TApplication::ShowGenericReport(const void* address)
{
    FPlatform.Dialogs().ShowMessageBox(
        "Application Error", ApplicationErrorText(CurrentExceptionClassName(), FPlatform.ModuleName(address), address,
                                                  CurrentStandardExceptionText()),
        DialogIcon::Error, nullptr);
}

void TApplication::ShowException(const Exception& E)
{
    if (!FGuiThreadCalls.OnGuiThread()) {
        RunOnGuiThread([this, &E] { ShowException(E); });
        return;
    }
    MessageDialog(FPlatform.Dialogs(), FActiveForm ? &FActiveForm->Window() : nullptr, ErrorBoxText(E), mtError,
                  {mbOK}, mbOK);
}

void TApplication::FormDestroyed(const TForm& form) noexcept
{
    std::erase(FReleasedForms, &form);
    if (FActiveForm == &form)
        FActiveForm = nullptr;
    if (FMainForm == &form)
        FMainForm = nullptr;
    for (PendingForm& pending : FPendingForms)
        if (pending.Instance == &form)
            pending.Instance = nullptr;
}

void TApplication::DestroyOwnedComponents()
{
    FActiveForm = nullptr;
    DestroyComponents();
}
