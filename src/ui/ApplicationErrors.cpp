/*
 * Turns an exception that reached the top into a call of OnException or a modal box.
 * HandleException works on the exception in flight, and ShowException first moves itself to the
 * GUI thread.
 */
#include "ui/Application.h"

#include "runtime/ThrowSite.h"
#include "ui/ErrorText.h"
#include "ui/Form.h"
#include "ui/MessageDialog.h"

#include <exception>

void TApplication::HandleException(TObject* Sender)
{
    std::exception_ptr current = std::current_exception();
    // Rethrowing a null exception_ptr is undefined, so a real exception is raised and caught to
    // take its place.
    if (!current) {
        try {
            throw EArgumentNilException("Handled null exception");
        } catch (...) {
            current = std::current_exception();
        }
    }
    try {
        // Rethrown only to sort it by type; an EAbort ends here without any report.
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
        // E can be captured by reference because this thread waits until the box is closed.
        RunOnGuiThread([this, &E] { ShowException(E); });
        return;
    }
    MessageDialog(FPlatform.Dialogs(), FActiveForm ? &FActiveForm->Window() : nullptr, ErrorBoxText(E), mtError,
                  {mbOK}, mbOK);
}
