#include "ui/ProgramMain.h"

#include "ui/Application.h"

#include <memory>

int RunProgram(Platform& platform, int (*appMain)())
{
    auto application = std::make_unique<TApplication>(platform);
    Application = application.get();
    struct ReleaseApplication {
        std::unique_ptr<TApplication>& Owned;
        ~ReleaseApplication()
        {
            Owned->DestroyOwnedComponents();
            Owned.reset();
            Application = nullptr;
        }
    } release{application};
    return appMain();
}
