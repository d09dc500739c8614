// A test build of the program whose form fails, for the error paths seen from outside:
//   ThrowingDemo create   building the form throws: the error box, no window, exit code 0
//   ThrowingDemo          a form with three anchored buttons:
//     "Throw"             throws an Exception: the box, the form goes on
//     "Throw foreign"     throws a non-exception: the generic report
//     "End"               destroys the application's hidden window, which ends the program
#include "ThrowingDemo.h"

#include "app/AppMain.h"
#include "platform/win32/Win32FormWindow.h"
#include "runtime/Exception.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/ProgramMain.h"
#include "ui/platform/PlatformFactory.h"

#include <windows.h>

#include <string>

namespace {

std::string Mode;

BOOL CALLBACK DestroyApplicationWindow(HWND window, LPARAM)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wstring_view(name) == L"AnchorDemoApplication")
        DestroyWindow(window);
    return TRUE;
}

// Named, so that the driver can tell the place of the throw from the place that caught it.
[[gnu::noinline]] void ThrowForeign()
{
    throw 42;
}

class TThrowingForm : public TForm {
    DECLARE_CLASS_INFO(TThrowingForm, TForm)

    explicit TThrowingForm(TComponent* Owner) : TForm(Owner, 0)
    {
        SetCaption("Throwing demo");
        SetClientWidth(ThrowingLayout::kClientWidth);
        SetClientHeight(ThrowingLayout::kClientHeight);
        if (Mode == "create")
            throw Exception("Form could not be built");
        const auto built = ThrowingLayout::At(ThrowingLayout::kClientWidth, ThrowingLayout::kClientHeight);
        AddButton(built.Throw, TAnchors::Default(), "Throw",
                  [](TObject*) { throw Exception("Button handler failed"); });
        AddButton(built.Foreign, TAnchors::Default().Include(akRight), "Throw foreign",
                  [](TObject*) { ThrowForeign(); });
        AddButton(built.End, TAnchors().Include(akRight).Include(akBottom), "End",
                  [](TObject*) { EnumThreadWindows(GetCurrentThreadId(), &DestroyApplicationWindow, 0); });
        SetPropW(dynamic_cast<Win32FormWindow&>(Window()).Handle(), kThrowForeignProperty,
                 reinterpret_cast<HANDLE>(&ThrowForeign));
    }

private:
    void AddButton(ThrowingLayout::Bounds bounds, TAnchors anchors, std::string_view text, TNotifyEvent onClick)
    {
        auto* button = new TButton(this);
        button->SetParent(this);
        button->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        button->SetAnchors(anchors);
        button->SetText(text);
        button->OnClick = std::move(onClick);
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
