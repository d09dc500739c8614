#include "ui/Form.h"

#include "runtime/Exception.h"
#include "runtime/ScopedValue.h"
#include "ui/Application.h"

#include <algorithm>
#include <utility>

Platform& TForm::ApplicationPlatform()
{
    if (!Application)
        throw EArgumentNilException("A form needs the application object, which does not exist");
    return Application->GetPlatform();
}

TForm::TForm(TComponent* Owner) : TForm(Owner, 0)
{
    FDescriptionPending = true;
}

TForm::TForm(TComponent* Owner, int /*Dummy*/)
    : TComponent(Owner), FWindow(ApplicationPlatform().CreateFormWindow(*this))
{
    FSizes = CurrentSizes();
}

TForm::~TForm()
{
    BeginDestroying();
    if (Application)
        Application->FormDestroyed(*this);
    // The controls' peers live in the window, so the controls go first.
    DestroyComponents();
    ReleaseChildren();
    // A menu of another owner stays, without this form.
    SetMenuLink(nullptr);
}

void TForm::AfterConstruction()
{
    LayoutAtClientSize();
    if (OnCreate)
        OnCreate(this);
    if (OnResize)
        OnResize(this);
}

void TForm::SetCaption(std::string_view caption)
{
    FCaption = caption;
    FWindow->SetCaption(caption);
}

// The size asked for is recorded first: a hidden window may report it only when first shown, and
// a window that reports at once replaces it with what it made.
void TForm::SetClientWidth(int width)
{
    FSizes.Client.Width = std::max(width, 0);
    FWindow->SetClientSize(FSizes.Client.Width, FSizes.Client.Height);
}

void TForm::SetClientHeight(int height)
{
    FSizes.Client.Height = std::max(height, 0);
    FWindow->SetClientSize(FSizes.Client.Width, FSizes.Client.Height);
}

void TForm::SetBorderStyle(TFormBorderStyle value)
{
    FFrame.BorderStyle = value;
    FWindow->SetFrame(FFrame);
}

void TForm::SetBorderIcons(TBorderIcons value)
{
    FFrame.BorderIcons = value;
    FWindow->SetFrame(FFrame);
}

void TForm::SetFormStyle(TFormStyle value)
{
    FFrame.FormStyle = value;
    FWindow->SetFrame(FFrame);
}

// The form reaches its menu through the link alone, which keeps the menus' code out of programs
// without menus.
void TForm::SetMenuLink(MainMenuLink* link)
{
    if (link == FMenu)
        return;
    MainMenuLink* previous = std::exchange(FMenu, link);
    if (previous)
        previous->ShownBy(nullptr);
    if (link)
        link->ShownBy(this);
}

void TForm::Show()
{
    if (!FShownOnce)
        PlaceForFirstShow();
    FWindow->Show();
    Shown();
}

void TForm::Shown()
{
    if (Application)
        Application->FormActivated(*this);
    if (std::exchange(FShownOnce, true))
        return;
    LayoutAtClientSize();
    FocusActiveControl();
}

void TForm::PlaceForFirstShow()
{
    switch (FPosition) {
    case TFormPosition::Default:
    case TFormPosition::DefaultPosOnly: return;
    case TFormPosition::ScreenCenter:
    case TFormPosition::MainFormCenter:
    case TFormPosition::OwnerFormCenter: {
        const TForm* over = CenteringForm();
        FWindow->CenterOn(over ? &over->Window() : nullptr);
        return;
    }
    }
}

const TForm* TForm::CenteringForm() const
{
    const TForm* over = nullptr;
    if (FPosition == TFormPosition::MainFormCenter && Application)
        over = Application->MainForm();
    else if (FPosition == TFormPosition::OwnerFormCenter)
        over = dynamic_cast<const TForm*>(Owner());
    // A hidden form has no place on the screen to centre on.
    return over && over != this && over->Visible() ? over : nullptr;
}

void TForm::Close()
{
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (FClosing)
        return;
    const ScopedValue closing(FClosing, true);
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    switch (action) {
    case caNone:
        return;
    case caMinimize:
        FWindow->Minimize();
        return;
    case caHide:
    case caFree:
        if (Application && Application->MainForm() == this)
            Application->Terminate();
        else if (action == caFree && Application)
            Application->Release(*this);
        else
            FWindow->Hide();
        return;
    }
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

WindowSizes TForm::CurrentSizes() const
{
    return {FWindow->GetOuterSize(), FWindow->GetClientSize()};
}
