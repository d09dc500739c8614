#include "ApplicationFixture.h"
#include "TestForms.h"

#include "platform/headless/HeadlessControl.h"
#include "ui/Edit.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// The keyboard focus across activation: each form notes its focused control when its window loses
// the activation and gives it back when the window is activated again. Two forms, A (the main form)
// and B, each with Edit1 and Edit2, run through the real loop; each step is one thing the user or
// the window system does, followed by what the desktop shows.
namespace {
enum class Act {
    Click,        // a click on the control: activates its window, then focuses the control
    Activate,     // a click on the caption or the task-bar button
    OtherProgram, // the user switches to another program
    Minimize,
    Restore,
    Hide,
    Show,
    // Types into the focused control a text whose change handler throws; the error box shown
    // through the loop is dismissed.
    TypeFailing,
    FreeControl,
};

struct Step {
    Act What;
    char Form;
    int Control; // 1 or 2 where the act is on a control
    // The active window's form, then "." and the focused control when one has the focus; "-" when
    // none of the program's windows is active.
    const char* Expected;
};

struct ActivationCase {
    const char* What;
    std::vector<Step> Steps;
};

const ActivationCase kActivationCases[] = {
    {"switch to another program and back",
     {{Act::Click, 'A', 2, "A.Edit2"}, {Act::OtherProgram, 0, 0, "-"}, {Act::Activate, 'A', 0, "A.Edit2"}}},
    {"a click on another control brings the window back with that control",
     {{Act::Click, 'A', 2, "A.Edit2"}, {Act::OtherProgram, 0, 0, "-"}, {Act::Click, 'A', 1, "A.Edit1"},
      {Act::OtherProgram, 0, 0, "-"}, {Act::Activate, 'A', 0, "A.Edit1"}}},
    {"the error box takes the activation and gives it back",
     {{Act::Click, 'A', 2, "A.Edit2"}, {Act::TypeFailing, 'A', 0, "A.Edit2"}, {Act::TypeFailing, 'A', 0, "A.Edit2"}}},
    {"minimise and restore",
     {{Act::Click, 'A', 1, "A.Edit1"}, {Act::Minimize, 'A', 0, "-"}, {Act::Restore, 'A', 0, "A.Edit1"},
      {Act::Minimize, 'A', 0, "-"}, {Act::Activate, 'A', 0, "A.Edit1"}}},
    {"two forms, each with its own focused control",
     {{Act::Activate, 'B', 0, "B"},
      {Act::Click, 'A', 1, "A.Edit1"},
      {Act::Click, 'B', 2, "B.Edit2"},
      {Act::Activate, 'A', 0, "A.Edit1"},
      {Act::Activate, 'B', 0, "B.Edit2"},
      {Act::OtherProgram, 0, 0, "-"},
      {Act::Activate, 'A', 0, "A.Edit1"},
      {Act::TypeFailing, 'A', 0, "A.Edit1"},
      {Act::Hide, 'A', 0, "B.Edit2"},
      {Act::Activate, 'A', 0, "B.Edit2"}}},
    {"the remembered control freed while the window is inactive",
     {{Act::Click, 'A', 2, "A.Edit2"}, {Act::Activate, 'B', 0, "B"}, {Act::FreeControl, 'A', 2, "B"},
      {Act::Activate, 'A', 0, "A"}, {Act::Click, 'A', 1, "A.Edit1"}}},
    {"a form shown again after a hide",
     {{Act::Click, 'B', 1, "B.Edit1"}, {Act::Hide, 'B', 0, "A"}, {Act::Click, 'A', 2, "A.Edit2"},
      {Act::Activate, 'B', 0, "A.Edit2"}, {Act::Show, 'B', 0, "B.Edit1"}, {Act::Activate, 'A', 0, "A.Edit2"}}},
};

struct TwoEditForm {
    TForm* Form = nullptr;
    std::array<TEdit*, 2> Edits{};
};

class FocusActivationTest : public ApplicationFixture {
protected:
    void Build(TwoEditForm& f)
    {
        for (int i = 0; i < 2; ++i) {
            auto* edit = new TEdit(f.Form);
            edit->SetName("Edit" + std::to_string(i + 1));
            edit->SetParent(f.Form);
            edit->SetBounds(10, 10 + 40.0f * static_cast<float>(i), 100, 22);
            edit->OnChange = [edit](TObject*) {
                if (edit->Text().ends_with('!'))
                    throw Exception("change failed");
            };
            f.Edits[static_cast<std::size_t>(i)] = edit;
        }
    }

    TwoEditForm& FormOf(char name) { return name == 'A' ? a : b; }
    HeadlessWindow& WindowOf(char name) { return static_cast<HeadlessWindow&>(FormOf(name).Form->Window()); }
    TEdit*& EditOf(const Step& step) { return FormOf(step.Form).Edits[static_cast<std::size_t>(step.Control - 1)]; }

    std::string State()
    {
        std::string state = "-";
        for (char name : {'A', 'B'})
            if (platform.ActiveWindow() == &WindowOf(name))
                state = name;
        for (char name : {'A', 'B'}) {
            const TControl* focused = FormOf(name).Form->FocusedControl();
            if (!focused)
                continue;
            // A control of an inactive window never has the focus: such a state matches no row.
            state += state == std::string(1, name) ? "." : " but focus in " + std::string(1, name) + ".";
            state += focused->Name();
        }
        return state;
    }

    void Perform(const Step& step)
    {
        HeadlessWindow& window = WindowOf(step.Form ? step.Form : 'A');
        switch (step.What) {
        case Act::Click: {
            const TRectF& bounds = static_cast<const HeadlessControl*>(EditOf(step)->Peer())->Bounds();
            window.ClickAt({bounds.Left + 1, bounds.Top + 1});
            break;
        }
        case Act::Activate: window.Activate(); break;
        case Act::OtherProgram: platform.ActivateOtherProgram(); break;
        case Act::Minimize: window.Minimize(); break;
        case Act::Restore: window.Restore(); break;
        case Act::Hide: window.Hide(); break;
        case Act::Show: FormOf(step.Form).Form->Show(); break;
        case Act::TypeFailing: platform.Queue().Post([this] { platform.ActiveWindow()->Type("x!"); }); break;
        case Act::FreeControl: delete std::exchange(EditOf(step), nullptr); break;
        }
    }

    TwoEditForm a;
    TwoEditForm b;
};

TEST_F(FocusActivationTest, EachFormGetsItsFocusedControlBackWhenItsWindowIsActivated)
{
    for (const ActivationCase& row : kActivationCases) {
        SCOPED_TRACE(row.What);
        DestroyApplication();
        RecreateApplication();
        const std::size_t boxesBefore = platform.Boxes().Shown().size();
        std::vector<std::string> whileBoxShown;
        platform.Boxes().SetAnswer([&](const MessageBoxRecord&) { whileBoxShown.push_back(State()); });

        TBareForm* main = nullptr;
        Application->CreateForm(main);
        // Each scripted step runs once the loop has handled what the step before posted.
        platform.Queue().AddScriptStep([&] {
            a = {main, {}};
            Build(a);
            b = {new TBareForm(Application), {}};
            Build(b);
            b.Form->Show();
            WindowOf('A').Activate();
            ASSERT_EQ(State(), "A") << "the main form is active with no control focused";
        });
        std::vector<std::string> seen;
        for (const Step& step : row.Steps) {
            platform.Queue().AddScriptStep([&, step] {
                Perform(step);
                // A posted act is seen in the next step.
                if (step.What != Act::TypeFailing)
                    seen.push_back(State());
            });
            if (step.What == Act::TypeFailing)
                platform.Queue().AddScriptStep([&] { seen.push_back(State()); });
        }
        platform.Queue().AddScriptStep([&] { platform.PostQuit(); });
        Application->Run();

        std::vector<std::string> expected;
        std::size_t failures = 0;
        for (const Step& step : row.Steps) {
            expected.push_back(step.Expected);
            failures += step.What == Act::TypeFailing ? 1 : 0;
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(platform.Boxes().Shown().size(), boxesBefore + failures);
        EXPECT_EQ(whileBoxShown, std::vector<std::string>(failures, "-")) << "the box holds the activation";
    }
}
}
