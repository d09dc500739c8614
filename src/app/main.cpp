/*
 * Creates the platform with the program's forms and runs AppMain on it.
 */
#include "app/AppMain.h"
#include "ui/ProgramForms.h"
#include "ui/ProgramMain.h"
#include "ui/platform/PlatformFactory.h"

int main(int argc, char** argv)
{
    const std::unique_ptr<Platform> platform = CreatePlatform(argc, argv, ProgramForms());
    return RunProgram(*platform, AppMain);
}
