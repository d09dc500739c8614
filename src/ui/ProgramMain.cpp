/*
 * Brackets a program's main function with the life of the application object, and reports
 * exceptions of foreign types through it.
 */
#include "ui/ProgramMain.h"

#include "ui/Application.h"
#include "ui/ErrorText.h"

#include <memory>

int RunProgram(Platform& platform, int (*appMain)())
{
    auto application = std::make_unique<TApplication>(platform);
    Application = application.get();
    struct ReleaseApplication {
        std::unique_ptr<TApplication>& Owned;
        ~ReleaseApplication()
        {
            // Application still points to the object while its components go, so their destructors
            // can reach it.
            Owned->DestroyOwnedComponents();
            Owned.reset();
            Application = nullptr;
        }
    } release{application};
    return appMain();
}

void ShowForeignException()
{
    try {
        // The text is read before the throw, while the caller's exception is still the current
        // one.
        throw Exception(CurrentStandardExceptionText());
    } catch (const Exception& E) {
        Application->ShowException(E);
    }
}
