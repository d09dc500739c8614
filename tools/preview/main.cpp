// formc-preview: shows a form description in a window and follows the file as it is saved.
// `formc preview <file.form>` runs it.
#include "PreviewForm.h"

#include "ui/ProgramMain.h"
#include "ui/platform/PlatformFactory.h"

#include <iostream>

namespace {
TPreviewForm* PreviewForm = nullptr;

int PreviewMain()
{
    return RunMainForm<TPreviewForm>(PreviewForm);
}
}

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: formc preview <in.form>\n";
        return 2;
    }
    TPreviewForm::CommandLineFile = argv[1];
    // The file is ours, not the window system's.
    int platformArgc = 1;
    const std::unique_ptr<Platform> platform = CreatePlatform(platformArgc, argv, {});
    return RunProgram(*platform, PreviewMain);
}
