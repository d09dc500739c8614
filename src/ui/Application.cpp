#include "ui/Application.h"

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/ErrorText.h"
#include "ui/Form.h"
#include "ui/Memo.h"

#include <utility>

TApplication* Application = nullptr;

const TClassInfo TApplication::ClassInfoData{.Name = "TApplication", .Parent = &TComponent::ClassInfoData};

TApplication::TApplication(Platform& platform) : TComponent(nullptr), FPlatform(platform)
{
    // The control classes a stored description may name without a published field of that class.
    RegisterClass(TMemo::ClassInfoData);
    RegisterClass(TEdit::ClassInfoData);
    RegisterClass(TButton::ClassInfoData);
    FPlatform.SetApplicationEvents(this);
}

TApplication::~TApplication()
{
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
    FRunning = true;
    try {
        BuildPendingForms();
        FMainForm = FPendingForms.empty() ? nullptr : FPendingForms.front().Instance;
        if (FMainForm) {
            FMainForm->Show();
            RunMessageLoop();
        }
    } catch (...) {
        FRunning = false;
        throw;
    }
    FRunning = false;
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
    FDispatching = true;
    try {
        result = loop.PumpOne();
    } catch (...) {
        FDispatching = false;
        PostQuitIfTerminating();
        throw;
    }
    FDispatching = false;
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
        if (loop.Idle())
            loop.WaitForMessage();
        break;
    }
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
        // The report's address is where the exception reached this handler: the caller's code.
        ShowGenericReport(__builtin_return_address(0));
    }
}

void TApplication::ShowGenericReport(const void* address)
{
    FPlatform.Dialogs().ShowMessageBox(
        "Application Error", ApplicationErrorText(CurrentExceptionClassName(), FPlatform.ModuleName(), address),
        DialogIcon::Error, nullptr);
}

void TApplication::ShowException(const Exception& E)
{
    if (FActiveForm)
        FPlatform.Dialogs().ShowMessageBox("Error", ErrorBoxText(E), DialogIcon::Error, &FActiveForm->Window());
    else
        FPlatform.Dialogs().ShowApplicationMessageBox("Error", ErrorBoxText(E), DialogIcon::Error);
}

void TApplication::FormDestroyed(const TForm& form) noexcept
{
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
    while (!Components().empty())
        delete Components().front();
}
