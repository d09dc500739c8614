// A program whose controls mark mnemonics, for the platforms' tests.
#include "MnemonicsForm.h"

#include <ui/ProgramForms.h>
#include <ui/ProgramMain.h>
#include <ui/platform/PlatformFactory.h>

int main(int argc, char** argv)
{
    const auto platform = CreatePlatform(argc, argv, ProgramForms());
    return RunProgram(*platform, [] { return RunMainForm<TMnemonicsForm>(MnemonicsForm); });
}
