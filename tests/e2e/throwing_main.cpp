// The program with a failing form: argv[1] picks the failure (create, click, foreign, at, change); after
// change, argv[2] and argv[3] are the texts the form starts its memo and edit with. With second, no
// failure: the main form's button shows a second form captioned argv[2], whose button closes it,
// and frees it if argv[3] is free.
#include "ThrowingForm.h"
#include "app/AppMain.h"
#include "ui/ProgramForms.h"
#include "ui/ProgramMain.h"
#include "ui/platform/PlatformFactory.h"

#include <array>
#include <string_view>

namespace {

int ThrowingAppMain()
{
    return RunMainForm<TThrowingForm>(Form1);
}

TThrowingForm::Failure FailureNamed(std::string_view name)
{
    if (name == "click")
        return TThrowingForm::Failure::InClickHandler;
    if (name == "foreign")
        return TThrowingForm::Failure::ForeignObjectInClickHandler;
    if (name == "at")
        return TThrowingForm::Failure::CppRuntimeThrowInClickHandler;
    if (name == "change")
        return TThrowingForm::Failure::InChangeHandlers;
    if (name == "second")
        return TThrowingForm::Failure::None;
    return TThrowingForm::Failure::InFormCreate;
}

} // namespace

int main(int argc, char** argv)
{
    TThrowingForm::Planted = FailureNamed(argc > 1 ? argv[1] : "create");
    if (TThrowingForm::Planted == TThrowingForm::Failure::InChangeHandlers && argc > 3) {
        TThrowingForm::StartMemoText = argv[2];
        TThrowingForm::StartEditText = argv[3];
    }
    if (TThrowingForm::Planted == TThrowingForm::Failure::None && argc > 2) {
        TThrowingForm::SecondCaption = argv[2];
        TThrowingForm::SecondFreed = argc > 3 && std::string_view(argv[3]) == "free";
    }
    // The failing form reads the main form's stored description under its own class name.
    const std::array<DataResource, 1> resources{{{"TTHROWINGFORM", ProgramForms().front().Bytes}}};
    const std::unique_ptr<Platform> platform = CreatePlatform(argc, argv, resources);
    return RunProgram(*platform, ThrowingAppMain);
}
