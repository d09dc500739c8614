#include "app/AppMain.h"
#include "app/AppResources.h"
#include "ui/ProgramMain.h"
#include "ui/platform/PlatformFactory.h"

int main(int argc, char** argv)
{
    const std::unique_ptr<Platform> platform = CreatePlatform(argc, argv, AppDataResources());
    return RunProgram(*platform, AppMain);
}
