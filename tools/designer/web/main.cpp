// formdesigner: the form designer's program in the browser. It shows the design in the page's host
// element and answers the page's calls (DesignerExports.cpp) while it waits for events.
#include "DesignerForm.h"
#include "DesignerProgram.h"

#include "ui/ProgramMain.h"
#include "ui/platform/PlatformFactory.h"

namespace {
int DesignerMain()
{
    return RunMainForm<TDesignerForm>(DesignerForm);
}
}

int main(int argc, char** argv)
{
    const std::unique_ptr<Platform> platform = CreatePlatform(argc, argv, {});
    return RunProgram(*platform, DesignerMain);
}
