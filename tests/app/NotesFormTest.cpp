// The notes example's main form on the headless window system, driven as its user drives it.
#include "ApplicationFixture.h"
#include "MainForm.h"
#include "ScriptedProgram.h"

#include "platform/headless/HeadlessControl.h"
#include "ui/FormConstruction.h"
#include "ui/ProgramForms.h"
#include "ui/ProgramMain.h"

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace {
// The cast relies on the control's peer having been made by the headless platform. The control
// must already have a peer, since the result is dereferenced unchecked.
HeadlessControl& PeerOf(const TControl* control)
{
    return *static_cast<HeadlessControl*>(control->Peer());
}

class NotesFormTest : public ApplicationFixture {
protected:
    NotesFormTest()
    {
        // The descriptions have to be in the platform before ConstructForm, which builds the form
        // from the one stored for its class.
        for (const DataResource& stored : ProgramForms())
            platform.AddDataResource(std::string(stored.Name), {stored.Bytes.begin(), stored.Bytes.end()});
        form.reset(ConstructForm<TMainForm>(nullptr, MainForm));
        form->Show();
    }
    ~NotesFormTest() override
    {
        // The form goes first, while the platform in the base class still exists. The global
        // pointer is cleared after it, so that it does not dangle into the next test.
        form.reset();
        MainForm = nullptr;
    }

    HeadlessWindow& Window() const { return static_cast<HeadlessWindow&>(form->Window()); }

    // Each control's bounds in its container and, for one in the panel, the panel's.
    std::map<std::string, TRectF> Layout() const
    {
        std::map<std::string, TRectF> bounds;
        // Must name the same controls as each row of kLayouts: the maps are compared whole, so a
        // control missing from either side fails the test.
        const TControl* const controls[] = {form->TitleLabel,    form->TitleEdit,    form->DetailsButton, form->NotesMemo,
                                            form->PriorityLabel, form->PriorityList, form->PinnedCheck,   form->ActionsPanel,
                                            form->ClearButton,   form->CloseButton,  form->FoldersList,   form->StatusPanel,
                                            form->StatusLabel, form->OptionsButton};
        for (const TControl* c : controls) {
            // Bounds is relative to the container, as BoundsRect is; WindowBounds, used further
            // down, is relative to the window.
            EXPECT_EQ(PeerOf(c).Bounds(), c->BoundsRect()) << c->Name() << ": the peer stands where the control is";
            bounds[c->Name()] = c->BoundsRect();
        }
        return bounds;
    }

    std::unique_ptr<TMainForm> form;
};

struct LayoutCase {
    int Width;
    int Height;
    std::map<std::string, TRectF> Bounds;
};

// The description's layout and where its docking and anchors take it: the folders along the left
// and the status bar along the bottom, the rest beside and above them.
const LayoutCase kLayouts[] = {
    {520, 324,
     {{"TitleLabel", {128, 12, 40, 17}},
      {"TitleEdit", {176, 8, 248, 22}},
      {"DetailsButton", {432, 8, 80, 22}},
      {"NotesMemo", {128, 40, 264, 168}},
      {"PriorityLabel", {400, 40, 112, 17}},
      {"PriorityList", {400, 60, 112, 120}},
      {"PinnedCheck", {400, 188, 112, 20}},
      {"ActionsPanel", {128, 216, 384, 76}},
      {"OptionsButton", {120, 36, 80, 22}},
      {"ClearButton", {208, 36, 80, 22}},
      {"CloseButton", {296, 36, 80, 22}},
      {"FoldersList", {8, 8, 112, 284}},
      {"StatusPanel", {0, 300, 520, 24}},
      {"StatusLabel", {8, 0, 504, 24}}}},
    {720, 474,
     {{"TitleLabel", {128, 12, 40, 17}},
      {"TitleEdit", {176, 8, 448, 22}},
      {"DetailsButton", {632, 8, 80, 22}},
      {"NotesMemo", {128, 40, 464, 318}},
      {"PriorityLabel", {600, 40, 112, 17}},
      {"PriorityList", {600, 60, 112, 270}},
      {"PinnedCheck", {600, 338, 112, 20}},
      {"ActionsPanel", {128, 366, 584, 76}},
      {"OptionsButton", {320, 36, 80, 22}},
      {"ClearButton", {408, 36, 80, 22}},
      {"CloseButton", {496, 36, 80, 22}},
      {"FoldersList", {8, 8, 112, 434}},
      {"StatusPanel", {0, 450, 720, 24}},
      {"StatusLabel", {8, 0, 704, 24}}}},
    {320, 144,
     {{"TitleLabel", {128, 12, 40, 17}},
      {"TitleEdit", {176, 8, 48, 22}},
      {"DetailsButton", {232, 8, 80, 22}},
      {"NotesMemo", {128, 40, 64, 0}},
      {"PriorityLabel", {200, 40, 112, 17}},
      {"PriorityList", {200, 60, 112, 0}},
      {"PinnedCheck", {200, 8, 112, 20}},
      {"ActionsPanel", {128, 36, 184, 76}},
      {"OptionsButton", {-80, 36, 80, 22}},
      {"ClearButton", {8, 36, 80, 22}},
      {"CloseButton", {96, 36, 80, 22}},
      {"FoldersList", {8, 8, 112, 104}},
      {"StatusPanel", {0, 120, 320, 24}},
      {"StatusLabel", {8, 0, 304, 24}}}}
};

// The rows differ by the change in client size. From 520 x 324 to 720 x 474 adds 200 and 150:
// TitleEdit widens from 248 to 448, PriorityList grows from 120 to 270 high, and CloseButton moves
// from 296 to 496. At 320 x 144, which is 200 and 180 less than the first row, NotesMemo's height
// would be 168 - 180 = -12 and stops at 0, while OptionsButton's left edge may go negative: 120 -
// 200 = -80.
TEST_F(NotesFormTest, TheControlsFollowTheWindowAndThePanelsButtonsItsRightEdge)
{
    for (const LayoutCase& row : kLayouts) {
        SCOPED_TRACE(std::to_string(row.Width) + " x " + std::to_string(row.Height));
        Window().UserResize(row.Width, row.Height);
        EXPECT_EQ(Layout(), row.Bounds);
    }
    // Growing again after the smallest size also shows that the heights cut to 0 come back.
    Window().UserResize(720, 474);
    // The panel's corner plus the button's place in it: 128 + 496 = 624 and 366 + 36 = 402.
    EXPECT_EQ(PeerOf(form->CloseButton).WindowBounds(), (TRectF{624, 402, 80, 22})) << "inside the panel's box";
    EXPECT_EQ(form->ControlAt(630, 410), form->CloseButton);
    EXPECT_EQ(Window().ControlAt({630, 410}), form->CloseButton->Peer());
    // This point is (12, 4) inside the panel, above its buttons, which start 36 down.
    EXPECT_EQ(Window().ControlAt({140, 370}), form->ActionsPanel->Peer()) << "the panel where no child is";
    EXPECT_EQ(PeerOf(form->StatusLabel).WindowBounds(), (TRectF{8, 450, 704, 24})) << "inside the status bar";

    // The status bar says the folder the user picks.
    EXPECT_EQ(form->StatusLabel->Text(), "Folder: Inbox");
    // The list's top is at 8; one row height passes Inbox, and 4 more lands inside the second row,
    // Work.
    Window().ClickAt({40, 8 + HeadlessControl::kListRowHeight + 4});
    EXPECT_EQ(form->StatusLabel->Text(), "Folder: Work");
}

TEST_F(NotesFormTest, TabGoesThroughThePanelAndMnemonicsFocusTheLabelledControls)
{
    // Gives the walk a known start. There are nine tab stops, so nine presses come round to
    // TitleEdit again, and the panel's three buttons are visited together between PinnedCheck and
    // FoldersList.
    form->TitleEdit->Peer()->SetFocus();
    std::vector<std::string> order;
    for (int i = 0; i < 9; ++i) {
        Window().PressTab(false);
        order.push_back(form->FocusedControl() ? form->FocusedControl()->Name() : "none");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"DetailsButton", "NotesMemo", "PriorityList", "PinnedCheck",
                                               "OptionsButton", "ClearButton", "CloseButton", "FoldersList", "TitleEdit"}));
    // Backwards from the first stop wraps round to the last.
    Window().PressTab(true);
    EXPECT_EQ(form->FocusedControl(), form->FoldersList);

    EXPECT_TRUE(Window().PressAlt(U'p'));
    EXPECT_EQ(form->FocusedControl(), form->PriorityList);
    EXPECT_TRUE(Window().PressAlt(U'T')) << "in either case";
    EXPECT_EQ(form->FocusedControl(), form->TitleEdit);
    EXPECT_FALSE(Window().PressAlt(U'x')) << "no label marks x";
    // The letter i occurs in both Title and Priority but is marked in neither. A press that finds
    // no mnemonic returns false and leaves the focus alone.
    EXPECT_FALSE(Window().PressAlt(U'i')) << "only the marked letter";
    EXPECT_EQ(form->FocusedControl(), form->TitleEdit);

    // A labelled control takes its accessible name from its label, without the mark of the
    // mnemonic; the memo's name is empty.
    EXPECT_EQ(PeerOf(form->TitleEdit).AccessibleName(), "Title");
    EXPECT_EQ(PeerOf(form->PriorityList).AccessibleName(), "Priority");
    EXPECT_EQ(PeerOf(form->NotesMemo).AccessibleName(), "");
}

TEST_F(NotesFormTest, TheCaptionFollowsTheTitleThePinAndThePriority)
{
    // The three items have the indexes 0, 1 and 2. Normal, the initial choice, adds nothing to the
    // caption, while Low and High are appended in parentheses after the pin.
    EXPECT_EQ(PeerOf(form->PriorityList).Items(), (std::vector<std::string>{"Low", "Normal", "High"}));
    EXPECT_EQ(PeerOf(form->PriorityList).ItemIndex(), 1);
    Window().ClickAt({180, 12});
    Window().Type("Shopping");
    EXPECT_EQ(Window().Caption(), "Notes - Shopping");
    Window().ClickAt({410, 195});
    EXPECT_TRUE(form->PinnedCheck->IsChecked());
    EXPECT_EQ(Window().Caption(), "Notes - Shopping (pinned)");
    // The click above gave the check box the focus, so Space toggles it; the second Space pins the
    // note again for the captions that follow.
    Window().PressKey(HeadlessKey::Space);
    EXPECT_EQ(Window().Caption(), "Notes - Shopping");
    Window().PressKey(HeadlessKey::Space);

    Window().PressAlt(U'p');
    Window().PressKey(HeadlessKey::Down);
    EXPECT_EQ(form->PriorityList->ItemIndex(), 2);
    EXPECT_EQ(Window().Caption(), "Notes - Shopping (pinned) (High)");
    Window().PressKey(HeadlessKey::Home);
    EXPECT_EQ(Window().Caption(), "Notes - Shopping (pinned) (Low)");
    Window().Type("n");
    EXPECT_EQ(Window().Caption(), "Notes - Shopping (pinned)") << "type-ahead selected Normal";
    Window().PressKey(HeadlessKey::End);
    EXPECT_EQ(form->PriorityList->SelectedItem(), "High");

    // Changes made in code are not the user's: no handler runs, the caption stays.
    const std::string caption = Window().Caption();
    form->PinnedCheck->SetIsChecked(false);
    form->PriorityList->SetItemIndex(0);
    form->TitleEdit->SetText("Other");
    EXPECT_EQ(Window().Caption(), caption);
    // The peers did follow the changes made in code; it was the handlers that stayed quiet.
    EXPECT_FALSE(PeerOf(form->PinnedCheck).Checked());
    EXPECT_EQ(PeerOf(form->PriorityList).ItemIndex(), 0);
}

TEST_F(NotesFormTest, ClearEmptiesTheNotes)
{
    // Makes sure there is text to clear, so that the empty result comes from the click.
    ASSERT_EQ(form->NotesMemo->Text(), "Notes");
    Window().UserResize(720, 474);
    // At this size the Clear button starts at (128 + 408, 366 + 36) = (536, 402), so the click
    // also depends on the button having moved with the panel.
    Window().ClickAt({540, 410});
    EXPECT_EQ(form->NotesMemo->Text(), "");
}

// The program as main.cpp runs it, driven through its loop. The main form's Options and Close buttons
// at its first size, and the options form's check box.
constexpr TPointF kOptions{128 + 120 + 40, 216 + 36 + 11};
// The panel's corner, the button's place in it and half of its 80 x 22: (464, 263). The numbers
// hold for a client area of 520 x 324 and must change with the stored layout.
constexpr TPointF kClose{128 + 296 + 40, 216 + 36 + 11};
constexpr TPointF kPriorityInCaption{16, 22};

class NotesProgramTest : public ScriptedProgram<TMainForm, MainForm> {
protected:
    NotesProgramTest() : ScriptedProgram("notes") {}

    // The main form's caption, read while it runs.
    std::function<void()> ReadCaption()
    {
        // The lambda runs as a script step, not when ReadCaption is called, so it sees the caption
        // that the steps before it led to.
        return [this] { caption = MainForm->Caption(); };
    }

    std::string caption;
};

// The options form is modal: Cancel and Escape leave the option as it was, OK and Enter put it in force.
TEST_F(NotesProgramTest, TheOptionsTakeEffectOnlyOnOk)
{
    struct Case {
        const char* What;
        std::function<void(HeadlessWindow&)> Dismiss;
        const char* Caption;
    };
    // Each row clicks the check box before it dismisses the form. Where the change takes effect,
    // the caption loses its "(High)"; where it is dropped, the priority stays.
    const Case cases[] = {
        {"Cancel", [](HeadlessWindow& w) { w.ClickAt({192 + 40, 66 + 11}); }, "Notes - Plan (High)"},
        {"Escape", [](HeadlessWindow& w) { w.PressKey(HeadlessKey::Escape); }, "Notes - Plan (High)"},
        {"OK", [](HeadlessWindow& w) { w.ClickAt({104 + 40, 66 + 11}); }, "Notes - Plan"},
        {"Enter", [](HeadlessWindow& w) { w.PressKey(HeadlessKey::Enter); }, "Notes - Plan"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.What);
        Restart();
        // Two neighbouring rows expect the same caption, so one left over from the row before
        // could hide a step that never ran.
        caption.clear();
        bool mainBlocked = false;
        // The last click opens the options form, so Top() in the second step is that form, and the
        // third step runs once it has been dismissed.
        Run({[this] {
                 Top().ClickAt({180, 12});
                 Top().Type("Plan");
                 Top().PressAlt(U'p');
                 Top().PressKey(HeadlessKey::Down);
                 Top().ClickAt(kOptions);
             },
             [&] {
                 mainBlocked = static_cast<HeadlessWindow&>(MainForm->Window()).Blocked();
                 Top().ClickAt(kPriorityInCaption);
                 row.Dismiss(Top());
             },
             ReadCaption()});
        EXPECT_TRUE(mainBlocked);
        EXPECT_EQ(caption, row.Caption);
        EXPECT_TRUE(stillRunning);
    }
}

// Closing with notes typed asks first: Yes saves them and closes, No closes, Cancel keeps the form.
TEST_F(NotesProgramTest, ClosingWithChangedNotesAsksWhetherToSave)
{
    struct Case {
        std::optional<DialogButton> Answer;
        bool Closes;
        bool Saves;
    };
    // No answer stands for a box dismissed without a button; it counts as Cancel, and the trace
    // prints it as -1.
    for (const Case& row : {Case{DialogButton::Yes, true, true}, Case{DialogButton::No, true, false},
                            Case{DialogButton::Cancel, false, false}, Case{std::nullopt, false, false}}) {
        SCOPED_TRACE(row.Answer ? static_cast<int>(*row.Answer) : -1);
        Restart();
        // The answer is set in advance because the box opens and is answered while Run is under
        // way.
        platform->Boxes().PressNext(row.Answer);
        testing::internal::CaptureStdout();
        Run({[this] {
                 Top().ClickAt({140, 50});
                 Top().Type(" to keep");
                 Top().ClickAt(kClose);
             }});
        // The capture ends before the first ASSERT, since a return with it still open would break
        // the next row's or test's capture.
        const std::string output = testing::internal::GetCapturedStdout();
        ASSERT_EQ(platform->Boxes().Shown().size(), 1u);
        const MessageBoxRecord& box = platform->Boxes().Shown().front();
        EXPECT_EQ(box.Title, "Confirm");
        EXPECT_EQ(box.Text, "Save the changes to the notes?");
        EXPECT_EQ(box.Buttons, (std::vector<DialogButton>{DialogButton::Yes, DialogButton::No, DialogButton::Cancel}));
        EXPECT_EQ(stillRunning, !row.Closes);
        EXPECT_EQ(output, row.Saves ? "Saved notes:\nNotes to keep\n" : "");
    }
}

// The program as main.cpp runs it: Close ends it with exit code 0 before the script runs out; with
// the notes untouched it asks nothing.
TEST(NotesProgramCloseTest, CloseEndsTheProgram)
{
    HeadlessPlatform platform(ProgramForms(), "notes");
    // Close spans x 424 to 504 and y 252 to 274 at the first size, so (472, 263) hits it.
    platform.Queue().AddScriptStep([&] { platform.PostClick(432 + 40, 216 + 36 + 11); });
    EXPECT_EQ(RunProgram(platform, [] { return RunMainForm<TMainForm>(MainForm); }), 0);
    EXPECT_FALSE(platform.Queue().ScriptExhausted()) << "the loop ended by the form's close, not the script's end";
    EXPECT_TRUE(platform.Boxes().Shown().empty());
}
}
