#pragma once

#include "runtime/Component.h"
#include "runtime/Exception.h"
#include "ui/FormConstruction.h"
#include "ui/GuiThreadCalls.h"
#include "ui/platform/Platform.h"

#include <functional>
#include <thread>
#include <type_traits>
#include <vector>
#include <version>

class TForm;

using TExceptionEvent = std::function<void(TObject* Sender, const Exception& E)>;
// Idle work's event: Done starts true; a handler that sets it false keeps the loop from blocking.
using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;

// The application object: builds the forms, runs the message loop, reports what reaches the top.
// It owns the forms it builds and destroys them with itself.
class TApplication : public TComponent, private ApplicationEvents {
    DECLARE_CLASS_INFO(TApplication, TComponent)

    explicit TApplication(Platform& platform);
    ~TApplication() override;

    Platform& GetPlatform() const noexcept { return FPlatform; }

    // Prepares the process-wide services, once.
    void Initialize();

    // Before Run builds the forms: records the pair and touches nothing. Afterwards: builds the form
    // at once, storing its address in reference before its constructor runs and null if building fails.
    // The instance class is the variable's class unless given: CreateForm<TDerived>(variable).
    template <class InstanceClass = void, class Variable>
    void CreateForm(Variable*& reference)
    {
        using T = std::conditional_t<std::is_void_v<InstanceClass>, Variable, InstanceClass>;
        PendingForm pending{&ClassInfoOf<T>(), [this, &reference] { return ConstructForm<T>(this, reference); }};
        if (FFormsBuilt)
            pending.Build();
        else
            FPendingForms.push_back(std::move(pending));
    }

    // Builds the pending forms, shows the main form and runs the message loop until terminated.
    void Run();
    // Ends the loop after the message being handled now.
    void Terminate();
    // The message loop, run by a modal form inside the message it handles: it returns once ended()
    // is true (asked before each message) or the application is terminated. What a message or
    // ended() throws goes to HandleException.
    void RunLoopUntil(const std::function<bool()>& ended);
    bool Terminated() const noexcept { return FTerminated; }
    // True while Run runs.
    bool Running() const noexcept { return FRunning; }
    TForm* MainForm() const noexcept { return FMainForm; }
    TForm* ActiveForm() const noexcept { return FActiveForm; }

    // Reports the exception being handled (std::current_exception); call it inside a catch block.
    void HandleException(TObject* Sender);
    // The modal error box for E; returns when the user has dismissed it. From another thread the
    // box is handed to the GUI thread (RunOnGuiThread) and this waits until it is dismissed; once
    // the application runs no more handed-over calls it shows nothing.
    void ShowException(const Exception& E);

    // Replaces the standard report in HandleException when assigned.
    TExceptionEvent OnException;
    // Runs first in the loop's idle work; unassigned by default.
    TIdleEvent OnIdle;

    // From any thread. Runs call on the GUI thread, in the message loop's idle work, and waits until
    // it has run; on the GUI thread itself it runs call at once. What call throws is rethrown here,
    // in the calling thread. Returns false, without running call, when the application runs no
    // more handed-over calls (its message loop has ended, or the application is being destroyed)
    // or when the GUI thread is waiting in WaitForThread for the calling thread to end. A worker
    // that gets false should end: nothing it hands over will run any more.
    bool RunOnGuiThread(std::function<void()> call);
    // From any thread, the GUI thread too: queues call to run on the GUI thread in the loop's idle
    // work, in the order queued, and returns at once. What it throws is reported like a handler's
    // exception (HandleException). Returns false when the call will never run (same cases as
    // above); a queued call that is dropped later, when the loop ends or WaitForThread begins,
    // is not reported to its thread.
    bool QueueOnGuiThread(std::function<void()> call);
    // On the GUI thread: waits until the worker has ended (a std::jthread is first asked to stop).
    // Meanwhile calls that worker hands over do not run: its RunOnGuiThread returns false, its
    // queued calls are dropped. A form that owns a worker calls this from its OnClose or destructor,
    // so no call of that worker runs on a destroyed form and neither thread waits for the other for
    // ever. Called inside a call that this worker waits on, it throws instead of waiting.
    void WaitForThread(std::thread& thread);
#ifdef __cpp_lib_jthread // the web build's standard library has none
    void WaitForThread(std::jthread& thread);
#endif

    // Frees the form once the message being handled has been handled: a form must not be freed
    // while its own window's event runs.
    void Release(TForm& form);

    // Called by a form when its window is shown or activated; that form becomes the active one.
    void FormActivated(TForm& form) noexcept { FActiveForm = &form; }
    // Called by a form being destroyed; the application forgets it.
    void FormDestroyed(const TForm& form) noexcept;
    // The exit step: clears the active form and destroys every component the application owns.
    void DestroyOwnedComponents();

private:
    struct PendingForm {
        const TClassInfo* Class;
        std::function<TForm*()> Build;
        TForm* Instance = nullptr;
    };

    // The application's hidden window is gone: the application ends.
    void ApplicationWindowDestroyed() override { Terminate(); }
    // No form is active while the application is minimised: a report goes to its hidden window.
    void ApplicationMinimized() override { FActiveForm = nullptr; }
    void BuildPendingForms();
    void RunMessageLoop();
    void ProcessMessage();
    // The loop's idle work; true when it is done and the loop may block.
    bool RunIdleWork();
    template <class Thread>
    void Join(Thread& thread);
    void PostQuitIfTerminating();
    void FreeReleasedForms() noexcept;
    [[gnu::noinline]] void ShowGenericReport(const void* address);

    Platform& FPlatform;
    GuiThreadCalls FGuiThreadCalls;
    std::vector<PendingForm> FPendingForms;
    std::vector<TForm*> FReleasedForms;
    TForm* FMainForm = nullptr;
    TForm* FActiveForm = nullptr;
    bool FInitialized = false;
    bool FFormsBuilt = false;
    bool FRunning = false;
    bool FTerminateRequested = false;
    bool FTerminated = false;
    bool FDispatching = false;
};

// The one application object; RunProgram creates and frees it.
extern TApplication* Application;
