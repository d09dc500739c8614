// A test build of the program whose form fails, for the error paths seen from outside:
//   ThrowingDemo create    building the form throws: the error box, no window, exit code 0
//   ThrowingDemo click     pressing its button throws an Exception: the box, the form goes on
//   ThrowingDemo foreign   pressing its button throws a non-exception: the generic report
#include "app/AppMain.h"
#include "runtime/Exception.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/ProgramMain.h"
#include "ui/platform/PlatformFactory.h"

#include <string>

namespace {

std::string Mode;

class TThrowingForm : public TForm {
    DECLARE_CLASS_INFO(TThrowingForm, TForm)

    explicit TThrowingForm(TComponent* Owner) : TForm(Owner, 0)
    {
        SetCaption("Throwing demo");
        SetClientWidth(300);
        SetClientHeight(200);
        if (Mode == "create")
            throw Exception("Form could not be built");
        auto* button = new TButton(this);
        button->SetParent(this);
        button->SetBounds(10, 10, 80, 22);
        button->SetText("Throw");
        if (Mode == "foreign")
            button->OnClick = [](TObject*) { throw 42; };
        else
            button->OnClick = [](TObject*) { throw Exception("Button handler failed"); };
    }
};

const TClassInfo TThrowingForm::ClassInfoData = ClassInfoFor<TThrowingForm>();

TThrowingForm* ThrowingForm = nullptr;

// The program's own main function, with the failing form in place of TForm1.
int ThrowingMain()
{
    return RunMainForm<TThrowingForm>(ThrowingForm);
}

} // namespace

int main(int argc, char** argv)
{
    Mode = argc > 1 ? argv[1] : "";
    const std::unique_ptr<Platform> platform = CreatePlatform(argc, argv, {});
    return RunProgram(*platform, ThrowingMain);
}
