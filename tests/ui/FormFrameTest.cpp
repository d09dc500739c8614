// The form's own stored properties: the frame and stacking its window takes, where the window is
// first shown, and the control that has the focus then.
#include "ApplicationFixture.h"

#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/ObjectStreamWriter.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"

#include <string>

namespace {
class FormFrameTest : public ApplicationFixture {
protected:
    // A form read from the lines of its description (between "object F: TForm" and "end").
    TForm* Read(const std::string& lines, TComponent* owner = nullptr)
    {
        // The form belongs to the given owner, or to the application. When reading throws, the
        // caller gets no pointer to delete and the form is left to that owner.
        auto* form = new TForm(owner ? owner : Application, 0);
        // Set before reading, so that a description with its own ClientWidth and ClientHeight
        // overrides it. The outer size of 316 x 239 used further down follows from this 300 x 200.
        form->SetClientWidth(300);
        form->SetClientHeight(200);
        // The closing "end" is appended directly, so the last of the lines has to finish with a
        // line break.
        form->ReadDescription(ObjectStreamWriter::Write(FormTextParser::Parse("object F: TForm\n" + lines + "end\n")));
        return form;
    }

    // The cast is unchecked; it holds because the fixture runs on the headless platform, whose
    // windows are of this type.
    static HeadlessWindow& WindowOf(const TForm& form) { return static_cast<HeadlessWindow&>(form.Window()); }
};

TEST_F(FormFrameTest, StoredFramePropertiesReachTheWindow)
{
    struct Row {
        const char* Lines;
        // The whole frame expected: a field that is not named keeps its default, so each row also
        // checks that one property leaves the others alone.
        FormFrame Frame;
    };
    const TBorderIcons help = TBorderIcons().Include(biSystemMenu).Include(biHelp);
    // Value names are read without regard to case ("dialog"), an empty set differs from an absent
    // one, and a property stored twice takes the later value, which in the last row is the default
    // again.
    const Row rows[] = {
        {"", {}},
        {"  BorderStyle = Single\n", {.BorderStyle = TFormBorderStyle::Single}},
        {"  BorderStyle = dialog\n", {.BorderStyle = TFormBorderStyle::Dialog}},
        {"  BorderStyle = None\n", {.BorderStyle = TFormBorderStyle::None}},
        {"  BorderIcons = [biSystemMenu, biHelp]\n", {.BorderIcons = help}},
        {"  BorderIcons = []\n", {.BorderIcons = TBorderIcons()}},
        {"  FormStyle = StayOnTop\n", {.FormStyle = TFormStyle::StayOnTop}},
        {"  FormStyle = StayOnTop\n  FormStyle = Normal\n", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Lines);
        TForm* form = Read(row.Lines);
        // The window is checked apart from the form's own properties, so a value that was stored
        // but not passed on fails here.
        EXPECT_EQ(WindowOf(*form).Frame(), row.Frame);
        EXPECT_EQ(form->BorderStyle(), row.Frame.BorderStyle);
        EXPECT_EQ(form->BorderIcons(), row.Frame.BorderIcons);
        EXPECT_EQ(form->FormStyle(), row.Frame.FormStyle);
        delete form;
    }
}

TEST_F(FormFrameTest, BadStoredValuesAreRefusedAtTheirProperty)
{
    struct Row {
        const char* Lines;
        // A part of the message to look for: the path of the property, or for an ActiveControl
        // that cannot be used, the name it gave.
        const char* Property;
    };
    // The quoted values fail for their quotes alone: Single is a valid style and the edit E does
    // exist. In the last row L exists too, so being found in the form is not enough for an active
    // control.
    const Row rows[] = {
        {"  BorderStyle = Thick\n", "F.BorderStyle"},
        {"  BorderStyle = 'Single'\n", "F.BorderStyle"},
        {"  BorderIcons = [biSystemMenu, biClose]\n", "F.BorderIcons"},
        {"  Position = Centre\n", "F.Position"},
        {"  FormStyle = 1\n", "F.FormStyle"},
        {"  ActiveControl = 'E'\n  object E: TEdit\n  end\n", "F.ActiveControl"},
        {"  ActiveControl = Nothing\n", "names Nothing"},
        {"  ActiveControl = L\n  object L: TLabel\n  end\n", "names L"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Lines);
        try {
            // The delete is reached only when the reader wrongly accepts the text, and then frees
            // the form.
            delete Read(row.Lines);
            ADD_FAILURE() << "the reader accepted it";
        } catch (const EReadError& E) {
            EXPECT_NE(E.Message().find(row.Property), std::string::npos) << E.Message();
        }
    }
}

// The window system's user cannot do what the frame does not offer.
TEST_F(FormFrameTest, OnlyASizeableFrameSizesAndOnlyOneWithTheBoxMaximises)
{
    struct Row {
        const char* Lines;
        bool Sizes;
        bool Maximises;
    };
    // The last two rows each lack one icon: maximising needs biMaximize, and biMaximize has no
    // effect without biSystemMenu. Sizing depends on the border style alone.
    const Row rows[] = {
        {"", true, true},
        {"  BorderStyle = Single\n", false, false},
        {"  BorderStyle = Dialog\n", false, false},
        {"  BorderStyle = None\n", false, false},
        {"  BorderIcons = [biSystemMenu, biMinimize]\n", true, false},
        {"  BorderIcons = [biMinimize, biMaximize]\n", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Lines);
        TForm* form = Read(row.Lines);
        form->Show();
        // Resizes as the user would, so the frame may refuse it; the client area then stays at 300
        // x 200. The parentheses around the expected size keep the macro from splitting its
        // arguments at the commas in the braces.
        WindowOf(*form).UserResize(350, 250);
        EXPECT_EQ(form->CurrentClientSize(), (row.Sizes ? ClientSize{350, 250} : ClientSize{300, 200}));
        WindowOf(*form).Maximize();
        EXPECT_EQ(WindowOf(*form).Maximized(), row.Maximises);
        delete form;
    }
}

TEST_F(FormFrameTest, AFrameSetInCodeReachesAShownWindowAndKeepsTheClientSize)
{
    TForm* form = Read("");
    // Shown first, so that the setters below have to change an existing window and cannot rely on
    // its creation to pick up the frame.
    form->Show();
    form->SetBorderStyle(TFormBorderStyle::Dialog);
    form->SetFormStyle(TFormStyle::StayOnTop);
    form->SetBorderIcons(TBorderIcons().Include(biSystemMenu));
    EXPECT_EQ(WindowOf(*form).Frame(), (FormFrame{TFormBorderStyle::Dialog, TBorderIcons().Include(biSystemMenu),
                                                   TFormStyle::StayOnTop}));
    EXPECT_EQ(form->CurrentClientSize(), (ClientSize{300, 200}));
    delete form;
}

TEST_F(FormFrameTest, PositionPlacesTheWindowAtItsFirstShowingOnly)
{
    // Outer 316 x 239 pixels on a 1920 x 1040 screen.
    TForm* owner = Read("  Position = ScreenCenter\n");
    // Centred at (1920 - 316) / 2 = 802 and (1040 - 239) / 2 = 400, the half pixel dropped by the
    // integer division.
    owner->Show();
    EXPECT_EQ(WindowOf(*owner).Left(), (1920 - 316) / 2);
    EXPECT_EQ(WindowOf(*owner).Top(), (1040 - 239) / 2);

    // Moved away from the centre, so that a second centring would show. The rows below also count
    // from this place.
    WindowOf(*owner).MoveTo(100, 60);
    owner->Window().Hide();
    owner->Show();
    EXPECT_EQ(WindowOf(*owner).Left(), 100) << "a form shown before keeps its place";

    struct Row {
        const char* Lines;
        // A negative value stands for the place the window had before Show, which these positions
        // leave alone. Over the owner at 100, 60 the smaller form lands at 100 + 50 = 150 and 60 +
        // 50 = 110. The forms here are not made with CreateForm, and MainFormCenter is expected to
        // fall back to the middle of the screen.
        int Left;
        int Top;
    };
    // A 200 x 100 client area: outer 216 x 139.
    const Row rows[] = {
        {"  Position = OwnerFormCenter\n", 100 + (316 - 216) / 2, 60 + (239 - 139) / 2},
        {"  Position = MainFormCenter\n", (1920 - 216) / 2, (1040 - 139) / 2},
        {"  Position = DefaultPosOnly\n", -1, -1},
        {"  Position = Default\n", -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Lines);
        TForm* form = Read(std::string(row.Lines) + "  ClientWidth = 200\n  ClientHeight = 100\n", owner);
        // Read before Show, as Show is what applies Position.
        const int left = WindowOf(*form).Left();
        const int top = WindowOf(*form).Top();
        form->Show();
        EXPECT_EQ(WindowOf(*form).Left(), row.Left < 0 ? left : row.Left);
        EXPECT_EQ(WindowOf(*form).Top(), row.Top < 0 ? top : row.Top);
        delete form;
    }
}

TEST_F(FormFrameTest, CentringStaysOnTheScreen)
{
    TForm* owner = Read("");
    owner->Show();
    // Both forms have the same size, so centring alone would put the second at 1800, 1000 too,
    // with its right edge at 2116 on a screen 1920 wide. It is moved back until it just fits, to
    // 1604, 801.
    WindowOf(*owner).MoveTo(1800, 1000);
    TForm* form = Read("  Position = OwnerFormCenter\n", owner);
    form->Show();
    EXPECT_EQ(WindowOf(*form).Left(), 1920 - 316);
    EXPECT_EQ(WindowOf(*form).Top(), 1040 - 239);
}

TEST_F(FormFrameTest, TheActiveControlHasTheFocusAtTheFirstShowing)
{
    // ActiveControl comes before the control it names, so the name can be resolved only after the
    // children have been read. Second is also last in the tab order, so focus on it cannot come
    // from taking the first control.
    TForm* form = Read("  ActiveControl = Second\n"
                       "  object First: TEdit\n    TabOrder = 0\n  end\n"
                       "  object Second: TEdit\n    TabOrder = 1\n  end\n");
    TControl* second = dynamic_cast<TControl*>(form->FindComponent("Second"));
    ASSERT_TRUE(second);
    EXPECT_EQ(form->ActiveControl(), second);
    form->Show();
    EXPECT_EQ(form->FocusedControl(), second);
    delete form;
}

TEST_F(FormFrameTest, AnActiveControlSetOnAShownFormTakesTheFocusAndGoesWithTheControl)
{
    TForm* form = Read("  object First: TEdit\n  end\n  object Second: TButton\n  end\n");
    form->Show();
    // Without a stored active control the form shows with no focus, so the focus checked next
    // comes from SetActiveControl.
    EXPECT_EQ(form->FocusedControl(), nullptr);
    auto* button = dynamic_cast<TControl*>(form->FindComponent("Second"));
    form->SetActiveControl(button);
    EXPECT_EQ(form->FocusedControl(), button);

    TForm* other = Read("  object Elsewhere: TEdit\n  end\n", form);
    // A control of another form is refused, even though that form is owned by this one.
    EXPECT_THROW(form->SetActiveControl(dynamic_cast<TControl*>(other->FindComponent("Elsewhere"))),
                 EArgumentException);
    delete other;

    // The form must drop its pointer when the control is freed, or ActiveControl would point to
    // freed memory.
    delete button;
    EXPECT_EQ(form->ActiveControl(), nullptr);
    delete form;
}
}
