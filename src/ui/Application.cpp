/*
 * Connects the application to its platform and manages the lifetime of its forms. Form pointers
 * sit in the pending entries, the list of released forms and the active and main form fields;
 * FormDestroyed clears a form from all of them.
 */
#include "ui/Application.h"

#include "ui/Form.h"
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
    // The call queue closes and platform events stop before the components go. Destroying those
    // here, not in the base destructor, keeps the fields FormDestroyed uses alive meanwhile.
    FGuiThreadCalls.Close();
    FPlatform.SetApplicationEvents(nullptr);
    DestroyOwnedComponents();
}

void TApplication::Initialize()
{
    // The flag is set before the services start, so a repeated call does nothing.
    if (std::exchange(FInitialized, true))
        return;
    FPlatform.InitializeServices();
}

void TApplication::BuildPendingForms()
{
    FFormsBuilt = true;
    for (PendingForm& pending : FPendingForms) {
        if (pending.Instance)
            continue;
        TForm* form = pending.Build();
        // Entries of the same class share one form, so a class queued twice is built once.
        for (PendingForm& same : FPendingForms)
            if (same.Class == pending.Class)
                same.Instance = form;
    }
}

void TApplication::Release(TForm& form)
{
    // Listing a form twice would delete it twice.
    if (std::find(FReleasedForms.begin(), FReleasedForms.end(), &form) == FReleasedForms.end())
        FReleasedForms.push_back(&form);
}

void TApplication::FreeReleasedForms() noexcept
{
    // The form leaves the list before it is deleted, and the list is tested afresh each time, so
    // its destructor may change the list.
    while (!FReleasedForms.empty()) {
        TForm* form = FReleasedForms.back();
        FReleasedForms.pop_back();
        delete form;
    }
}

void TApplication::FormDestroyed(const TForm& form) noexcept
{
    std::erase(FReleasedForms, &form);
    if (FActiveForm == &form)
        FActiveForm = nullptr;
    if (FMainForm == &form)
        FMainForm = nullptr;
    // An entry without an instance counts as unbuilt, so another BuildPendingForms would build it
    // again.
    for (PendingForm& pending : FPendingForms)
        if (pending.Instance == &form)
            pending.Instance = nullptr;
}

void TApplication::DestroyOwnedComponents()
{
    FActiveForm = nullptr;
    DestroyComponents();
}
