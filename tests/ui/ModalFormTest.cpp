#include "ApplicationFixture.h"
#include "TestForms.h"

#include "platform/headless/HeadlessControl.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Memo.h"

#include <functional>
#include <string>
#include <vector>

// A form shown modally over the main form, driven through the real loop by the simulated user.
namespace {

// A dialog with a text box, a memo, OK (Default, mrOk), Cancel (Cancel, mrCancel) and Apply (no result).
class TDialogForm : public TBareForm {
    DECLARE_CLASS_INFO(TDialogForm, TBareForm)

    explicit TDialogForm(TComponent* Owner) : TBareForm(Owner)
    {
        Edit = Add<TEdit>("Edit", 10);
        Memo = Add<TMemo>("Memo", 40);
        Ok = Add<TButton>("Ok", 150);
        Ok->SetDefault(true);
        Ok->SetModalResult(mrOk);
        Cancel = Add<TButton>("Cancel", 175);
        Cancel->SetCancel(true);
        Cancel->SetModalResult(mrCancel);
        Apply = Add<TButton>("Apply", 200 - 22);
        Apply->SetPositionX(200);
    }

    template <class T>
    T* Add(const char* name, float top)
    {
        auto* control = new T(this);
        control->SetName(name);
        control->SetParent(this);
        control->SetBounds(10, top, control->Size().Width, control->Size().Height);
        return control;
    }

    TEdit* Edit;
    TMemo* Memo;
    TButton* Ok;
    TButton* Cancel;
    TButton* Apply;
};
inline const TClassInfo TDialogForm::ClassInfoData = ClassInfoFor<TDialogForm>();

// The main form: a text box and a button that shows the dialog.
class TOwnerForm : public TBareForm {
    DECLARE_CLASS_INFO(TOwnerForm, TBareForm)

    explicit TOwnerForm(TComponent* Owner) : TBareForm(Owner)
    {
        Edit = new TEdit(this);
        Edit->SetParent(this);
        Edit->SetBounds(10, 10, 100, 22);
        Open = new TButton(this);
        Open->SetParent(this);
        Open->SetBounds(10, 50, 80, 22);
    }

    TEdit* Edit;
    TButton* Open;
};
inline const TClassInfo TOwnerForm::ClassInfoData = ClassInfoFor<TOwnerForm>();

enum class Act { ClickOk, ClickCancel, ClickApply, FocusEdit, FocusMemo, Enter, Escape, CloseBox, Tab };

struct ModalCase {
    const char* What;
    std::vector<Act> Acts;
    TModalResult Expected;
    // The number of times OnCloseQuery refuses before it lets the form close.
    int Refusals = 0;
};

const ModalCase kModalCases[] = {
    {"OK", {Act::ClickOk}, mrOk},
    {"Cancel", {Act::ClickCancel}, mrCancel},
    {"a button without a result keeps the form", {Act::ClickApply, Act::ClickOk}, mrOk},
    {"Enter in a text box presses the Default button", {Act::FocusEdit, Act::Enter}, mrOk},
    {"Enter with nothing focused", {Act::Enter}, mrOk},
    {"Enter in the memo is a line break; Escape", {Act::FocusMemo, Act::Enter, Act::Escape}, mrCancel},
    {"Escape presses the Cancel button", {Act::FocusEdit, Act::Escape}, mrCancel},
    {"the close box", {Act::CloseBox}, mrCancel},
    {"a refusing CloseQuery keeps the form until it lets it go", {Act::ClickOk, Act::Escape}, mrCancel, 1},
    {"a button's own handler sets the form's result", {Act::Tab, Act::ClickApply}, mrRetry, -1},
};

class ModalFormTest : public ApplicationFixture {
protected:
    // Builds the forms once Run starts, then runs first; the main form's button shows the dialog
    // modally and records the result.
    void BuildForms(std::function<void()> first)
    {
        Application->CreateForm(main);
        Application->CreateForm(dialog);
        Then([this, first = std::move(first)] {
            main->Open->OnClick = [this](TObject*) { results.push_back(dialog->ShowModal()); };
            first();
        });
    }

    // The user's next act, handled as a message of the loop that waits then.
    void Then(std::function<void()> act)
    {
        platform.Queue().AddScriptStep([this, act = std::move(act)] { platform.Queue().Post(act); });
    }

    static void ClickOn(const TControl& control)
    {
        const TRectF& bounds = static_cast<const HeadlessControl*>(control.Peer())->Bounds();
        static_cast<HeadlessWindow&>(control.Form()->Window()).ClickAt({bounds.Left + 1, bounds.Top + 1});
    }

    void Perform(Act act)
    {
        HeadlessWindow& window = static_cast<HeadlessWindow&>(dialog->Window());
        switch (act) {
        case Act::ClickOk: ClickOn(*dialog->Ok); break;
        case Act::ClickCancel: ClickOn(*dialog->Cancel); break;
        case Act::ClickApply: ClickOn(*dialog->Apply); break;
        case Act::FocusEdit: ClickOn(*dialog->Edit); break;
        case Act::FocusMemo: ClickOn(*dialog->Memo); break;
        case Act::Enter: window.PressKey(HeadlessKey::Enter); break;
        case Act::Escape: window.PressKey(HeadlessKey::Escape); break;
        case Act::CloseBox: window.RequestClose(); break;
        case Act::Tab: window.PressTab(false); break;
        }
    }

    HeadlessWindow& MainWindow() const { return static_cast<HeadlessWindow&>(main->Window()); }

    TOwnerForm* main = nullptr;
    TDialogForm* dialog = nullptr;
    std::vector<TModalResult> results;
};

TEST_F(ModalFormTest, TheUsersWayOutGivesItsResult)
{
    for (const ModalCase& row : kModalCases) {
        SCOPED_TRACE(row.What);
        DestroyApplication();
        RecreateApplication();
        results.clear();
        int refusals = row.Refusals;
        BuildForms([&] {
            dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = refusals-- <= 0; };
            if (row.Refusals < 0)
                dialog->Apply->OnClick = [&](TObject*) { dialog->SetModalResult(mrRetry); };
            ClickOn(*main->Edit);
            ClickOn(*main->Open);
        });
        for (Act act : row.Acts)
            Then([&, act] {
                ASSERT_TRUE(dialog->Modal());
                Perform(act);
            });
        Then([&] { platform.PostQuit(); });
        Application->Run();

        EXPECT_EQ(results, std::vector<TModalResult>{row.Expected});
        EXPECT_EQ(dialog->ModalResult(), row.Expected);
        EXPECT_FALSE(dialog->Visible());
        EXPECT_FALSE(dialog->Modal());
        EXPECT_EQ(dialog->Memo->Text(), std::string(row.Acts.size() > 1 && row.Acts[0] == Act::FocusMemo ? "\n" : ""));
    }
}

// While the dialog is up the main form takes no input; afterwards it is active again with the focus
// where it was, and it can show the dialog a second time.
TEST_F(ModalFormTest, TheOwnerIsBlockedMeanwhileAndGetsItsFocusBack)
{
    int mainCloses = 0;
    BuildForms([&] {
        main->OnClose = [&](TObject*, TCloseAction&) { ++mainCloses; };
        // Enter presses the main form's default button, which opens the dialog; the text box keeps
        // the focus meanwhile.
        main->Open->SetDefault(true);
        ClickOn(*main->Edit);
        MainWindow().PressKey(HeadlessKey::Enter);
    });
    Then([&] {
        EXPECT_TRUE(MainWindow().Blocked());
        EXPECT_EQ(platform.ActiveWindow(), &dialog->Window());
        EXPECT_EQ(Application->ActiveForm(), dialog);
        MainWindow().Activate();
        ClickOn(*main->Open);
        MainWindow().PressTab(false);
        MainWindow().RequestClose();
        EXPECT_EQ(platform.ActiveWindow(), &dialog->Window());
        EXPECT_EQ(mainCloses, 0);
        static_cast<HeadlessWindow&>(dialog->Window()).PressKey(HeadlessKey::Escape);
    });
    Then([&] {
        EXPECT_FALSE(MainWindow().Blocked());
        EXPECT_EQ(platform.ActiveWindow(), &MainWindow());
        EXPECT_EQ(Application->ActiveForm(), main);
        EXPECT_EQ(main->FocusedControl(), main->Edit);
        ClickOn(*main->Open);
    });
    Then([&] { ClickOn(*dialog->Ok); });
    Then([&] { platform.PostQuit(); });
    Application->Run();
    EXPECT_EQ(results, (std::vector<TModalResult>{mrCancel, mrOk}));
}

// What a handler throws while the dialog is up is reported as usual, and the dialog stays.
TEST_F(ModalFormTest, AnExceptionInsideTheModalLoopIsReportedAndTheLoopGoesOn)
{
    BuildForms([&] {
        dialog->Apply->OnClick = [](TObject*) { throw Exception("apply failed"); };
        ClickOn(*main->Open);
    });
    Then([&] { ClickOn(*dialog->Apply); });
    Then([&] {
        EXPECT_TRUE(dialog->Modal());
        ClickOn(*dialog->Ok);
    });
    Then([&] { platform.PostQuit(); });
    Application->Run();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"apply failed."});
    EXPECT_EQ(results, std::vector<TModalResult>{mrOk});
}

TEST_F(ModalFormTest, TerminateEndsTheModalLoopWithCancelAndAVisibleFormCannotBeModal)
{
    BuildForms([&] {
        ClickOn(*main->Open);
    });
    Then([&] {
        EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
        EXPECT_THROW(main->ShowModal(), EInvalidOperation);
        Application->Terminate();
    });
    Application->Run();
    EXPECT_EQ(results, std::vector<TModalResult>{mrCancel});
    EXPECT_TRUE(Application->Terminated());
}

// Outside a modal loop Enter and Escape still press the Default and Cancel buttons; a form without
// them lets the keys go.
TEST_F(ModalFormTest, DialogKeysOfAModelessForm)
{
    std::vector<std::string> pressed;
    BuildForms([&] {
        dialog->Ok->SetModalResult(mrNone);
        dialog->Ok->OnClick = [&](TObject*) { pressed.push_back("Ok"); };
        dialog->Cancel->OnClick = [&](TObject*) { pressed.push_back("Cancel"); };
        dialog->Show();
        auto& window = static_cast<HeadlessWindow&>(dialog->Window());
        window.PressKey(HeadlessKey::Enter);
        window.PressKey(HeadlessKey::Escape);
        dialog->Ok->SetDefault(false);
        window.PressKey(HeadlessKey::Enter);
        platform.PostQuit();
    });
    Application->Run();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Ok", "Cancel"}));
    // Cancel's result is the form's, though the form was not modal.
    EXPECT_EQ(dialog->ModalResult(), mrCancel);
    EXPECT_TRUE(dialog->Visible());
}

} // namespace
