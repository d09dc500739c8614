// The notes example whose Clear button fails as the guide's error example does: the throw is in
// the program's own code, compiled with what the installed SDK hands it.
#include "MainForm.h"

#include <runtime/Exception.h>
#include <ui/Application.h>
#include <ui/ProgramForms.h>
#include <ui/ProgramMain.h>
#include <ui/platform/PlatformFactory.h>

DECLARE_EXCEPTION_CLASS(ENoteError, Exception);

namespace {

// The start cannot fail here, so nothing reports a failed one.
int FailingNotesMain()
{
    Application->Initialize();
    Application->CreateForm(MainForm);
    // Run builds the form; the queued call runs once its loop does, before it first waits for the user.
    Application->QueueOnGuiThread(
        [] { MainForm->ClearButton->OnClick = [](TObject*) { throw ENoteError("A note needs a title"); }; });
    Application->Run();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const auto platform = CreatePlatform(argc, argv, ProgramForms());
    return RunProgram(*platform, FailingNotesMain);
}
