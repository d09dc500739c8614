// Labels, check boxes, list boxes and panels: their stored properties, the tree of containers
// (placing, Tab, mnemonics, hit tests, focus memory, freeing) and the user's changes.
#include "ContainerFixture.h"

#include "platform/headless/HeadlessControl.h"
#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/ObjectStreamWriter.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/Panel.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Bit n stands for the TAnchorKind of value n. The layout results below show 0 as left, 1 as top,
// 2 as right and 3 as bottom, so 0b1101 holds left, right and bottom.
TAnchors AnchorsOf(unsigned bits)
{
    TAnchors anchors;
    for (int kind = 0; kind < 4; ++kind)
        if (bits & (1u << kind))
            anchors.Include(static_cast<TAnchorKind>(kind));
    return anchors;
}

class ContainerTest : public ContainerFixture {};

// A description with every new kind, read as the program reads its forms: the label names a
// control inside a panel written after it, the list's index comes before its items.
const char* const kEveryKind = R"(object F: TForm
  ClientWidth = 400
  ClientHeight = 300
  object NameLabel: TLabel
    Text = 'Save && &Name'
    FocusControl = nameedit
  end
  object Group: TPanel
    Position.X = 10.0
    Position.Y = 20.0
    Text = 'Group'
    object Inner: TPanel
      Position.X = 5.0
      Position.Y = 6.0
      object NameEdit: TEdit
        Position.X = 1.0
        Position.Y = 2.0
      end
    end
    object Check: TCheckBox
      Position.X = 150.0
      IsChecked = True
      Text = 'On'
    end
    object List: TListBox
      Position.X = 150.0
      ItemIndex = 2
      Items = ('Low' 'Normal' 'High')
    end
  end
end
)";

TEST_F(ContainerTest, StoredPropertiesReachTheControlsAndTheirPeersInTheirContainers)
{
    // The text is parsed and written as an object stream first, because ReadDescription takes the
    // stream. The label's link can only be settled once NameEdit, which comes later, has been
    // read.
    form->ReadDescription(ObjectStreamWriter::Write(FormTextParser::Parse(kEveryKind)));
    auto* label = dynamic_cast<TLabel*>(Component("NameLabel"));
    auto* group = dynamic_cast<TPanel*>(Component("Group"));
    auto* inner = dynamic_cast<TPanel*>(Component("Inner"));
    auto* edit = Component("NameEdit");
    auto* check = dynamic_cast<TCheckBox*>(Component("Check"));
    auto* list = dynamic_cast<TListBox*>(Component("List"));
    ASSERT_TRUE(label && group && inner && edit && check && list);

    EXPECT_EQ(form->Children(), (std::vector<TControl*>{label, group}));
    EXPECT_EQ(group->Children(), (std::vector<TControl*>{inner, check, list}));
    EXPECT_EQ(inner->Children(), (std::vector<TControl*>{edit}));
    EXPECT_EQ(edit->Parent(), inner);
    EXPECT_EQ(edit->Form(), form);

    // The description writes nameedit, so the link is found whatever the case of the letters.
    EXPECT_EQ(label->FocusControl(), edit);
    // In 'Save && &Name' the doubled mark is a literal ampersand and the single one marks N, which
    // Mnemonic gives in lower case.
    EXPECT_EQ(label->Mnemonic(), U'n');
    EXPECT_EQ(PeerOf(*edit).AccessibleName(), "Save & Name");
    EXPECT_TRUE(check->IsChecked());
    EXPECT_TRUE(PeerOf(*check).Checked());
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"Low", "Normal", "High"}));
    // The index was read while the list had no items yet; it has to be kept until they arrive, or
    // it would end as -1.
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(PeerOf(*list).Items(), list->Items());
    EXPECT_EQ(PeerOf(*list).ItemIndex(), 2);
    EXPECT_EQ(group->Text(), "Group");

    // Default sizes, and peers nested as the controls are, placed relative to their container.
    const std::pair<TControl*, TPointF> sizes[] = {
        {label, {120, 17}}, {check, {120, 19}}, {list, {120, 96}}, {group, {185, 105}}};
    for (const auto& [control, size] : sizes)
        EXPECT_EQ((TPointF{control->Size().Width, control->Size().Height}), size) << control->Name();
    EXPECT_EQ(PeerOf(*edit).Container(), inner->Peer());
    EXPECT_EQ(PeerOf(*inner).Container(), group->Peer());
    // Null stands for the window itself: Group sits directly on the form.
    EXPECT_EQ(PeerOf(*group).Container(), nullptr);
    EXPECT_EQ(PeerOf(*edit).Bounds(), (TRectF{1, 2, 100, 22}));
    // Window bounds add up the containers' positions: 10 + 5 + 1 = 16 across and 20 + 6 + 2 = 28
    // down.
    EXPECT_EQ(PeerOf(*edit).WindowBounds(), (TRectF{16, 28, 100, 22}));
    EXPECT_EQ(form->ControlAt(17, 29), edit);
    EXPECT_EQ(Window().ControlAt({17, 29}), edit->Peer());
    // This is the corner of Inner, 10 + 5 = 15 and 20 + 6 = 26, just outside the edit that starts
    // at 16, 28.
    EXPECT_EQ(form->ControlAt(15, 26), inner) << "the panel where none of its controls is";
}

TEST_F(ContainerTest, TheReaderRefusesALinkToWhatCannotTakeTheFocusAndSettlesTheIndex)
{
    struct Row {
        const char* What;
        const char* Lines;
        const char* Refusal;
    };
    // A null Refusal marks the row that must be read without an error; the others give a piece of
    // the expected message.
    const Row rows[] = {
        {"no such component", "  object L: TLabel\n    FocusControl = Nothing\n  end\n", "names Nothing"},
        {"a panel", "  object L: TLabel\n    FocusControl = P\n  end\n  object P: TPanel\n  end\n", "names P"},
        {"the label itself", "  object L: TLabel\n    FocusControl = L\n  end\n", "names L"},
        {"an index beyond the items", "  object B: TListBox\n    Items = ('a')\n    ItemIndex = 1\n  end\n", nullptr},
        {"a control in a check box", "  object C: TCheckBox\n    object E: TEdit\n    end\n  end\n",
         "TEdit cannot be placed in TCheckBox"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        auto* read = new TForm(Application, 0);
        const std::string text = std::string("object F: TForm\n") + row.Lines + "end\n";
        try {
            read->ReadDescription(ObjectStreamWriter::Write(FormTextParser::Parse(text)));
            EXPECT_EQ(row.Refusal, nullptr) << "the reader accepted it";
            // Only the index row has a component B. Its single item has index 0, so the stored 1
            // becomes -1.
            if (auto* list = dynamic_cast<TListBox*>(read->FindComponent("B"))) {
                EXPECT_EQ(list->ItemIndex(), -1);
            }
        } catch (const EReadError& E) {
            // The null check has to end the test here, because find on the next line would be
            // given the null pointer.
            ASSERT_NE(row.Refusal, nullptr) << E.Message();
            EXPECT_NE(E.Message().find(row.Refusal), std::string::npos) << E.Message();
            EXPECT_TRUE(read->Components().empty()) << "what was read is freed";
        }
        delete read;
    }
}

// Tab goes through the form's stops by TabOrder; a panel's children stand at the panel's place.
TEST_F(ContainerTest, TabEntersAPanelGoesThroughItsChildrenAndLeavesIt)
{
    // The order of creation differs from TabOrder, so a walk by creation fails. The form's stops
    // are first 0, outer 1, the empty panel 2 and last 3; those in outer are innerFirst 1, inner 2
    // and innerSecond 5.
    auto* last = Add<TButton>(form, {0, 0, 10, 10}, 3);
    auto* outer = Add<TPanel>(form, {0, 0, 200, 200}, 1);
    auto* first = Add<TEdit>(form, {0, 0, 10, 10}, 0);
    auto* innerSecond = Add<TCheckBox>(outer, {0, 0, 10, 10}, 5);
    auto* inner = Add<TPanel>(outer, {0, 0, 100, 100}, 2);
    auto* deepest = Add<TListBox>(inner, {0, 0, 10, 10}, 0);
    // The label has the lowest TabOrder in outer, yet it takes no focus, so Tab passes over it.
    Add<TLabel>(outer, {0, 0, 10, 10}, 0);
    auto* innerFirst = Add<TMemo>(outer, {0, 0, 10, 10}, 1);
    Add<TPanel>(form, {0, 0, 10, 10}, 2);
    form->Show();
    // The first Tab after Show lands on first, so nothing has the focus before it. The sixth wraps
    // round to first, which is why the walk back begins with last.
    const std::vector<TControl*> expected{first, innerFirst, deepest, innerSecond, last, first};
    std::vector<TControl*> forward;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Window().PressTab(false);
        forward.push_back(form->FocusedControl());
    }
    EXPECT_EQ(forward, expected);
    std::vector<TControl*> backward;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Window().PressTab(true);
        backward.push_back(form->FocusedControl());
    }
    EXPECT_EQ(backward, (std::vector<TControl*>{last, innerSecond, deepest, innerFirst, first, last}));
}

TEST_F(ContainerTest, AltAndALabelsMarkedLetterFocusItsControlAnywhereInTheTree)
{
    auto* panel = Add<TPanel>(form, {0, 100, 200, 100});
    auto* edit = Add<TEdit>(form, {0, 0, 10, 10});
    auto* list = Add<TListBox>(panel, {0, 0, 10, 10});
    auto* check = Add<TCheckBox>(panel, {0, 0, 10, 10});
    struct Row {
        const char* Text;
        TControl* Target;
        char32_t Key;
        TControl* Focused;
    };
    // Rows with a null Focused are keys that nothing takes: S is in 'Save && &Name' but unmarked,
    // a doubled mark marks nothing, and a label without a target has nothing to focus. Case does
    // not matter, also beyond ASCII, and a digit can be marked.
    const Row rows[] = {
        {"&Title", edit, U't', edit},
        {"&Title", edit, U'T', edit},
        {"Save && &Name", list, U'n', list},
        {"Save && &Name", list, U's', nullptr},
        {"A&&B", edit, U'b', nullptr},
        {"&&", edit, U'&', nullptr},
        {"Item &2", check, U'2', check},
        {"&Über", edit, U'ü', edit},
        {"&Pinned", nullptr, U'p', nullptr},
    };
    form->Show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Text);
        // The list's labels stand beside it in the panel, while check's label is on the form and
        // its target in the panel, so the link has to work across containers.
        auto* label = Add<TLabel>(row.Target == list ? static_cast<TContainer*>(panel) : form, {0, 0, 10, 10});
        label->SetText(row.Text);
        label->SetFocusControl(row.Target);
        TControl* before = form->FocusedControl();
        EXPECT_EQ(Window().PressAlt(row.Key), row.Focused != nullptr);
        EXPECT_EQ(form->FocusedControl(), row.Focused ? row.Focused : before);
        // Freed before the next row, or its letter would still answer: the first two rows both
        // mark T.
        delete label;
    }
    auto* label = Add<TLabel>(form, {0, 0, 10, 10});
    EXPECT_THROW(label->SetFocusControl(panel), EArgumentException);
    EXPECT_THROW(label->SetFocusControl(label), EArgumentException);
    EXPECT_EQ(label->FocusControl(), nullptr);
}

// A button's, a check box's and a panel's own marked letter act as the user's press would: the
// button is clicked, the box toggled with OnChange, the panel's first control in Tab order focused.
// A control that cannot take the focus now leaves the key to the next one that marks it.
TEST_F(ContainerTest, AltAndAControlsOwnMarkedLetterPressesIt)
{
    auto* panel = Add<TPanel>(form, {0, 100, 200, 100});
    panel->SetText("&Options");
    Add<TEdit>(panel, {0, 0, 10, 10}, 1);
    // Made second but with TabOrder 0, so Alt and O must choose it by Tab order and not by order
    // of creation.
    auto* first = Add<TEdit>(panel, {0, 20, 10, 10}, 0);
    auto* save = Add<TButton>(form, {0, 0, 10, 10});
    save->SetText("&Save");
    auto* hidden = Add<TCheckBox>(form, {0, 20, 10, 10});
    hidden->SetText("Include &hidden files");
    auto* fish = Add<TButton>(panel, {0, 40, 10, 10}, 2);
    fish->SetText("Fish && &Chips");
    auto* off = Add<TButton>(form, {0, 40, 10, 10});
    off->SetText("&Delete");
    // Disabled, and added before spare, which marks the same D: the key has to pass over this
    // button.
    off->SetEnabled(false);
    auto* spare = Add<TCheckBox>(form, {0, 60, 10, 10});
    spare->SetText("&Delete too");
    auto* memo = Add<TMemo>(form, {0, 80, 10, 10});
    memo->SetText("&Memo");
    std::vector<std::string> events;
    save->OnClick = [&](TObject*) { events.push_back("save"); };
    fish->OnClick = [&](TObject*) { events.push_back("fish"); };
    off->OnClick = [&](TObject*) { events.push_back("off"); };
    hidden->OnChange = [&](TObject*) { events.push_back(hidden->IsChecked() ? "hidden on" : "hidden off"); };
    spare->OnChange = [&](TObject*) { events.push_back("spare"); };
    form->Show();
    struct Row {
        char32_t Key;
        TControl* Focused;
        std::vector<std::string> Events;
    };
    // The rows build on each other: H turns the box on and h turns it off again. F is in 'Fish &&
    // &Chips' but unmarked, so only C clicks that button. The memo's text is content and not a
    // caption, so its &M marks nothing.
    const Row rows[] = {
        {U's', save, {"save"}},
        {U'H', hidden, {"hidden on"}},
        {U'h', hidden, {"hidden off"}},
        {U'o', first, {}},
        {U'c', fish, {"fish"}},
        {U'f', nullptr, {}},
        {U'd', spare, {"spare"}},
        {U'm', nullptr, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<char>(row.Key));
        events.clear();
        TControl* before = form->FocusedControl();
        EXPECT_EQ(Window().PressAlt(row.Key), row.Focused != nullptr);
        EXPECT_EQ(form->FocusedControl(), row.Focused ? row.Focused : before);
        EXPECT_EQ(events, row.Events);
    }
    EXPECT_FALSE(hidden->IsChecked());
    EXPECT_FALSE(PeerOf(*hidden).Checked());
    // Both keys were taken in the rows above; disabling the panel alone takes away its own key and
    // that of the button in it.
    panel->SetEnabled(false);
    EXPECT_FALSE(Window().PressAlt(U'o')) << "a disabled panel";
    EXPECT_FALSE(Window().PressAlt(U'c')) << "a button in a disabled panel";
}

// The label's link follows the target's peer: re-created with it when the target moves to another
// container, dropped when the target goes; freeing a panel unparents its children first.
TEST_F(ContainerTest, LinksAndPeersSurviveMovesAndFreeingPanels)
{
    auto* panel = Add<TPanel>(form, {10, 10, 200, 100});
    auto* inner = Add<TPanel>(panel, {10, 10, 100, 50});
    auto* edit = Add<TEdit>(inner, {1, 1, 50, 22});
    auto* label = Add<TLabel>(form, {0, 0, 10, 10});
    label->SetText("&Name");
    label->SetFocusControl(edit);
    ASSERT_EQ(PeerOf(*edit).AccessibleName(), "Name");
    // Either move would make the panel its own ancestor, and a walk through the tree would not
    // end.
    EXPECT_THROW(panel->SetParent(inner), EArgumentException);
    EXPECT_THROW(panel->SetParent(panel), EArgumentException);

    // The move replaces the peers of inner and of edit below it. A peer pointer from before the
    // move must not be used after it, so the checks ask for the peer again.
    inner->SetParent(form);
    EXPECT_EQ(PeerOf(*edit).Container(), inner->Peer());
    EXPECT_EQ(PeerOf(*inner).Container(), nullptr);
    EXPECT_EQ(PeerOf(*edit).AccessibleName(), "Name") << "linked again to the new peer";

    form->Show();
    edit->Peer()->SetFocus();
    // The form remembers edit when the program loses activation. The move that follows replaces
    // edit's peer while the form is inactive, so there is nothing to give the focus back to.
    platform.ActivateOtherProgram();
    inner->SetParent(panel);
    Window().Activate();
    EXPECT_EQ(form->FocusedControl(), nullptr) << "a control that lost its peer is no longer remembered";
    edit->Peer()->SetFocus();
    platform.ActivateOtherProgram();
    Window().Activate();
    EXPECT_EQ(form->FocusedControl(), edit) << "a nested control is remembered";

    // Counted before the delete, which must take away three peers: those of the panel, inner and
    // edit. The label's stays.
    const std::size_t peers = Window().Controls().size();
    delete panel;
    // The form owns inner and edit, so both objects outlive the panel that held them. Only their
    // peers go, and edit still has inner as its parent.
    EXPECT_EQ(inner->Parent(), nullptr);
    EXPECT_EQ(inner->Peer(), nullptr);
    EXPECT_EQ(edit->Peer(), nullptr);
    EXPECT_EQ(Window().Controls().size(), peers - 3);
    EXPECT_FALSE(Window().PressAlt(U'n')) << "the target has no peer";

    // One SetParent brings back both peers, and the label's link then sets the accessible name on
    // the new one.
    inner->SetParent(form);
    ASSERT_NE(edit->Peer(), nullptr) << "a panel given a parent brings its children's peers";
    EXPECT_EQ(PeerOf(*edit).AccessibleName(), "Name");
    // Freeing the target must clear the label's pointer, or the next Alt and N would follow it to
    // a freed control.
    delete edit;
    EXPECT_EQ(label->FocusControl(), nullptr);
    EXPECT_FALSE(Window().PressAlt(U'n'));
    // The form is freed here with the label and inner still on it, so its clean-up runs within the
    // test. The member is cleared so that it does not point at a freed form.
    delete form;
    form = nullptr;
}

// The user's toggles and selections fire OnChange once each, moves that change nothing and the
// program's own changes fire nothing.
TEST_F(ContainerTest, OnlyTheUsersChangesFireOnChange)
{
    auto* panel = Add<TPanel>(form, {0, 0, 400, 300});
    auto* check = Add<TCheckBox>(panel, {10, 10, 100, 20});
    auto* list = Add<TListBox>(panel, {10, 40, 100, 96});
    list->SetItems({"alpha", "beta", "gamma", "bravo"});
    std::vector<std::string> changes;
    // std::to_string turns the bool into 1 or 0. The handler reads the control itself, so the new
    // state must be in place before OnChange fires.
    check->OnChange = [&](TObject*) { changes.push_back("check " + std::to_string(check->IsChecked())); };
    list->OnChange = [&](TObject*) { changes.push_back("list " + std::to_string(list->ItemIndex())); };
    form->Show();
    struct Row {
        const char* What;
        std::function<void()> Act;
        std::vector<std::string> Changes;
    };
    // Each row starts from the state and focus the row before it left, so their order matters. The
    // list's top is 40, so y = 41 plus one row height falls in the second row, index 1; y = 130 is
    // below the four items but inside the list, which ends at 136. From index 0 a typed B finds
    // beta at 1, and the next b passes gamma for bravo at 3.
    const std::vector<Row> rows = {
        {"click on the check box", [&] { Window().ClickAt({15, 15}); }, {"check 1"}},
        {"Space on it", [&] { Window().PressKey(HeadlessKey::Space); }, {"check 0"}},
        {"arrows on it", [&] { Window().PressKey(HeadlessKey::Down); }, {}},
        {"set by code", [&] { check->SetIsChecked(true); }, {}},
        {"click on an item", [&] { Window().ClickAt({15, 41 + HeadlessControl::kListRowHeight}); }, {"list 1"}},
        {"click on the same item", [&] { Window().ClickAt({15, 41 + HeadlessControl::kListRowHeight}); }, {}},
        {"click below the items", [&] { Window().ClickAt({15, 130}); }, {}},
        {"Down", [&] { Window().PressKey(HeadlessKey::Down); }, {"list 2"}},
        {"End", [&] { Window().PressKey(HeadlessKey::End); }, {"list 3"}},
        {"Down at the end", [&] { Window().PressKey(HeadlessKey::Down); }, {}},
        {"Home", [&] { Window().PressKey(HeadlessKey::Home); }, {"list 0"}},
        {"Up at the top", [&] { Window().PressKey(HeadlessKey::Up); }, {}},
        {"a typed letter goes to the next item with it", [&] { Window().Type("B"); }, {"list 1"}},
        {"and on, round the list", [&] { Window().Type("b"); }, {"list 3"}},
        {"a letter no item starts with", [&] { Window().Type("z"); }, {}},
        {"set by code", [&] { list->SetItemIndex(0); list->SetItems({"x", "y"}); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        changes.clear();
        row.Act();
        EXPECT_EQ(changes, row.Changes);
    }
    EXPECT_TRUE(check->IsChecked());
    // Index 0 was set before the two new items replaced the four old ones, and it still names an
    // item.
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(PeerOf(*list).ItemIndex(), 0);
    // The list now holds x and y, so 1 is the highest index. With nothing selected, SelectedItem
    // gives an empty string rather than failing.
    list->SetItemIndex(5);
    EXPECT_EQ(list->ItemIndex(), -1) << "an index beyond the items selects none";
    EXPECT_EQ(list->SelectedItem(), "");
}

// Items changed one at a time: the selection stays on its item, the peer takes that one item and
// keeps the same list, OnChange stays quiet, and an index that names no item is refused by name.
TEST_F(ContainerTest, ListBoxItemsChangeOneAtATime)
{
    auto* list = Add<TListBox>(form, {10, 10, 100, 96});
    // The refusals further down need the name, because their messages begin with it.
    list->SetName("Recent");
    list->SetItems({"b", "d"});
    list->SetItemIndex(1);
    int changes = 0;
    list->OnChange = [&](TObject*) { ++changes; };
    form->Show();
    // Taken after Show, so whole lists sent while the peer was being set up do not count against
    // the changes that follow.
    const int wholeLists = PeerOf(*list).WholeListsSent();
    struct Row {
        const char* What;
        std::function<void()> Act;
        std::vector<std::string> Items;
        int ItemIndex;
    };
    // The rows work on one list in turn. The selected item is d, whose index goes 1, 2, 2, 3, 2, 2
    // until its own deletion gives -1. Inserting c at 2, where d stands, pushes d on to 3.
    const std::vector<Row> rows = {
        {"Add appends", [&] { EXPECT_EQ(list->Add("e"), 2); }, {"b", "d", "e"}, 1},
        {"Insert before the selection moves it", [&] { list->Insert(0, "a"); }, {"a", "b", "d", "e"}, 2},
        {"Insert at Count appends", [&] { list->Insert(4, "f"); }, {"a", "b", "d", "e", "f"}, 2},
        {"Insert after the selection keeps it", [&] { list->Insert(2, "c"); }, {"a", "b", "c", "d", "e", "f"}, 3},
        {"Delete before the selection moves it", [&] { list->Delete(0); }, {"b", "c", "d", "e", "f"}, 2},
        {"Delete after it keeps it", [&] { list->Delete(4); }, {"b", "c", "d", "e"}, 2},
        {"Delete of the selected item clears it", [&] { list->Delete(2); }, {"b", "c", "e"}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        row.Act();
        EXPECT_EQ(list->Items(), row.Items);
        EXPECT_EQ(list->Count(), static_cast<int>(row.Items.size()));
        EXPECT_EQ(list->ItemIndex(), row.ItemIndex);
        EXPECT_EQ(PeerOf(*list).Items(), row.Items);
        EXPECT_EQ(PeerOf(*list).ItemIndex(), row.ItemIndex);
    }
    EXPECT_EQ(list->Item(1), "c");
    EXPECT_EQ(PeerOf(*list).WholeListsSent(), wholeLists) << "one item changed, one item sent";

    // Three items are left, so the valid indexes are 0 to 2. Insert also takes 3, which appends,
    // so 4 is the first index above the range that it refuses.
    const std::vector<std::pair<std::function<void()>, const char*>> refused = {
        {[&] { list->Item(3); }, "Recent has no item 3: it has 3 items"},
        {[&] { list->Item(-1); }, "Recent has no item -1: it has 3 items"},
        {[&] { list->Insert(4, "x"); }, "Recent has no item 4: it has 3 items"},
        {[&] { list->Delete(3); }, "Recent has no item 3: it has 3 items"},
    };
    for (const auto& [act, message] : refused) {
        SCOPED_TRACE(message);
        try {
            act();
            ADD_FAILURE() << "accepted";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    // A refused call must leave the list untouched: these are the items after the last row.
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"b", "c", "e"}));

    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(PeerOf(*list).Items().empty());
    EXPECT_EQ(changes, 0);
}

// A random tree of controls up to three levels deep: panels holding controls and panels. Bounds
// are whole units, as descriptions write them; anchors are any of the sixteen sets. About one
// control in three is docked, with margins, in a panel with padding; about one in eight is hidden.
class RandomTree {
public:
    // For a given build the seed decides the tree, so two trees from one seed on equal forms match
    // control by control. The form must have a client size of 400 x 300 by now, because the
    // positions are drawn within it.
    RandomTree(TForm& form, std::uint32_t seed) : FRandom(seed) { Fill(form, {400, 300}, 1); }

    // In order of creation, each panel before its children, so the same index means the same
    // control in two trees of one seed. The pointers are plain ones, and the tree frees nothing.
    std::vector<TControl*> Controls;
    std::vector<TPanel*> Panels;

private:
    // Adds one to four controls to the container and calls itself for each panel among them.
    // Panels are made at depths 1 and 2 only, so the recursion ends at depth 3.
    void Fill(TContainer& container, TPointF size, int depth)
    {
        std::uniform_int_distribution<int> count(1, 4);
        for (int n = count(FRandom); n > 0; --n) {
            const bool panel = depth < 3 && std::uniform_int_distribution<int>(0, 2)(FRandom) == 0;
            // The cast gives both arms one type, since TPanel* and TEdit* have no common type by
            // themselves. The owner is Application and not the form; the form is only the root of
            // the parents.
            TControl* control = panel ? static_cast<TControl*>(new TPanel(Application)) : new TEdit(Application);
            control->SetParent(&container);
            const float x = Whole(1, size.X - 1);
            const float y = Whole(1, size.Y - 1);
            // The corner lies within the container, but the extent may be as large as the whole
            // container, so a control can reach past its edge: x = 300 with a width of 200 in 400
            // ends at 500.
            control->SetBounds(x, y, Whole(2, size.X), Whole(2, size.Y));
            control->SetAnchors(AnchorsOf(std::uniform_int_distribution<unsigned>(0, 15)(FRandom)));
            if (std::uniform_int_distribution<int>(0, 7)(FRandom) == 0)
                control->SetVisible(false);
            if (std::uniform_int_distribution<int>(0, 2)(FRandom) == 0) {
                control->SetMargins(Sides());
                control->SetAlign(static_cast<TAlignLayout>(std::uniform_int_distribution<int>(1, 5)(FRandom)));
            }
            if (panel)
                control->SetPadding(Sides());
            Controls.push_back(control);
            // The size is read back from the panel, because docking may have given it another one
            // than was drawn.
            if (panel) {
                Panels.push_back(static_cast<TPanel*>(control));
                Fill(*static_cast<TPanel*>(control), {control->Size().Width, control->Size().Height}, depth + 1);
            }
        }
    }

    // A braced list is evaluated from left to right, so the four draws keep their order.
    TBounds Sides() { return {Whole(0, 9), Whole(0, 9), Whole(0, 9), Whole(0, 9)}; }

    // Draws a whole number from low to high, both included. The distribution needs a lower bound
    // that is not above the upper, so a high below low counts as low: with a size of 0, Whole(1,
    // -1) gives 1.
    float Whole(float low, float high)
    {
        return static_cast<float>(std::uniform_int_distribution<int>(static_cast<int>(low),
                                                                     std::max(static_cast<int>(low), static_cast<int>(high)))(FRandom));
    }

    // One generator serves the whole recursion, so adding, dropping or reordering a draw changes
    // the rest of the tree for a given seed.
    std::mt19937 FRandom;
};

// An unset or empty variable gives the fallback. strtoul reads text that does not begin with a
// number as 0, and a count of 0 means that no history runs.
std::uint32_t FromEnvironment(const char* name, std::uint32_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

// Gives four words for each control, in the order of Controls. Comparing bits is stricter than
// comparing floats: 0.0 and -0.0 differ here, though == calls them equal.
std::vector<std::uint32_t> Bits(const RandomTree& tree)
{
    std::vector<std::uint32_t> bits;
    for (const TControl* c : tree.Controls)
        for (float v : {c->Position().X, c->Position().Y, c->Size().Width, c->Size().Height})
            bits.push_back(std::bit_cast<std::uint32_t>(v));
    return bits;
}

class TreeLayoutTest : public ApplicationFixture {
protected:
    // The form has no owner, so the unique_ptr alone frees it. Its client size has to match the
    // one that RandomTree fills.
    std::unique_ptr<TForm> NewForm()
    {
        auto made = std::make_unique<TForm>(nullptr, 0);
        made->SetClientWidth(400);
        made->SetClientHeight(300);
        return made;
    }
};

// Any history of passes over a tree, docked and anchored children mixed, ending at W x H leaves
// every control bit for bit where passes straight to each history's final size put it, and where
// one pass from the description's size puts a fresh tree; extreme sizes leave finite bounds and
// sizes of at least 0.
// ANCHORDEMO_RESIZE_HISTORIES and ANCHORDEMO_RESIZE_SEED set the count and the seed.
TEST_F(TreeLayoutTest, ResizeHistoriesOfRandomTreesLeaveNoTrace)
{
    const std::uint32_t histories = FromEnvironment("ANCHORDEMO_RESIZE_HISTORIES", 100000);
    const std::uint32_t seed = FromEnvironment("ANCHORDEMO_RESIZE_SEED", 20261217);
    constexpr std::uint32_t kHistoriesPerTree = 100;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> extent(1, 1600);
    std::uniform_int_distribution<int> step(0, 9);
    std::uniform_int_distribution<int> length(1, 8);
    const int extremes[] = {1, 2, 32767};
    std::unique_ptr<TForm> walkedForm;
    std::unique_ptr<TForm> straightForm;
    std::unique_ptr<RandomTree> walked;
    std::unique_ptr<RandomTree> straight;
    std::uint32_t treeSeed = 0;
    for (std::uint32_t history = 0; history < histories; ++history) {
        const bool newTree = history % kHistoriesPerTree == 0;
        if (newTree) {
            walked.reset();
            straight.reset();
            walkedForm = NewForm();
            straightForm = NewForm();
            // One seed for both forms gives two equal trees: walked takes the detours, straight
            // does not. With the default count, 100000 / 100 = 1000 such pairs are built.
            treeSeed = static_cast<std::uint32_t>(random());
            walked = std::make_unique<RandomTree>(*walkedForm, treeSeed);
            straight = std::make_unique<RandomTree>(*straightForm, treeSeed);
        }
        // One to eight passes at random sizes. A kind of 0 makes the width extreme and 1 the
        // height, each one time in ten and not both at once.
        for (int i = length(random); i > 0; --i) {
            const int kind = step(random);
            const int width = kind == 0 ? extremes[random() % 3] : extent(random);
            const int height = kind == 1 ? extremes[random() % 3] : extent(random);
            walkedForm->LayoutChildren(width, height);
            for (const TControl* c : walked->Controls)
                ASSERT_TRUE(std::isfinite(c->Position().X) && std::isfinite(c->Position().Y) &&
                            c->Size().Width >= 0 && c->Size().Height >= 0)
                    << "seed " << seed << ", history " << history << " at " << width << " x " << height;
        }
        // Both trees take the final pass, but straight has seen nothing except the final sizes of
        // this tree's histories. A rounding error that built up in walked on the way would show in
        // the bits.
        const int W = extent(random);
        const int H = extent(random);
        walkedForm->LayoutChildren(W, H);
        straightForm->LayoutChildren(W, H);
        ASSERT_EQ(Bits(*walked), Bits(*straight))
            << "seed " << seed << ", history " << history << " (ANCHORDEMO_RESIZE_SEED replays it)";
        // Once for each tree, a third copy from the same seed gets a single pass from 400 x 300 to
        // W x H. This ties walked to the description's own bounds and not only to straight.
        if (newTree) {
            const std::unique_ptr<TForm> directForm = NewForm();
            const RandomTree direct(*directForm, treeSeed);
            directForm->LayoutChildren(W, H);
            ASSERT_EQ(Bits(*walked), Bits(direct)) << "seed " << seed << ", history " << history;
        }
    }
}

// One pass places the form's children and then each panel's at the panel's new size: a child
// anchored to a panel's right edge follows the panel, not the form.
TEST_F(TreeLayoutTest, APanelsChildrenFollowThePanelsNewSize)
{
    const std::unique_ptr<TForm> form = NewForm();
    auto* panel = new TPanel(Application);
    panel->SetParent(form.get());
    panel->SetBounds(8, 216, 384, 76);
    // Left, right and bottom: from 400 x 300 to 600 x 450 the width grows by 200 to 584, the top
    // moves by 150 to 366 and the height stays 76.
    panel->SetAnchors(AnchorsOf(0b1101));
    auto* inner = new TPanel(Application);
    inner->SetParent(panel);
    inner->SetBounds(100, 10, 200, 60);
    // Left and right: the panel's 200 more units widen inner from 200 to 400.
    inner->SetAnchors(AnchorsOf(0b0101));
    auto* button = new TButton(Application);
    button->SetParent(inner);
    button->SetBounds(110, 30, 80, 22);
    // Right but not left: inner's 200 more units move the button from 110 to 310 and leave its
    // width alone. Top and bottom change nothing, as inner's height stays 60.
    button->SetAnchors(AnchorsOf(0b1110));
    form->LayoutChildren(600, 450);
    EXPECT_EQ(panel->BoundsRect(), (TRectF{8, 366, 584, 76}));
    EXPECT_EQ(inner->BoundsRect(), (TRectF{100, 10, 400, 60}));
    EXPECT_EQ(button->BoundsRect(), (TRectF{310, 30, 80, 22}));

    // A panel resized by code places its own children, anchored or not; its siblings stay.
    inner->SetBounds(100, 10, 150, 60);
    // The code took inner from 400 to 150, so the button went left by 250, from 310 to 60.
    EXPECT_EQ(button->BoundsRect(), (TRectF{60, 30, 80, 22}));
    EXPECT_EQ(panel->BoundsRect(), (TRectF{8, 366, 584, 76}));
    inner->SetAnchors(TAnchors::Default());
    // The default anchors concern inner's own place in the panel. The button still follows inner's
    // right edge, by 100 from 60 to 160.
    inner->SetWidth(250);
    EXPECT_EQ(button->BoundsRect(), (TRectF{160, 30, 80, 22}));
}

// Code that a pass runs, from inside a panel, may ask for passes: the form's and a panel's; both
// are dropped while the pass runs, so each control moves once and ends where the pass put it.
TEST_F(TreeLayoutTest, NoPassRunsWithinAPass)
{
    const std::unique_ptr<TForm> form = NewForm();
    auto* panel = new TPanel(Application);
    panel->SetParent(form.get());
    panel->SetBounds(10, 10, 300, 200);
    panel->SetAnchors(AnchorsOf(0b1111));
    auto* label = new TLabel(Application);
    label->SetParent(panel);
    label->SetBounds(10, 150, 100, 17);
    auto* first = new TEdit(Application);
    first->SetParent(panel);
    first->SetBounds(10, 10, 100, 22);
    first->SetAnchors(AnchorsOf(0b0111));
    auto* second = new TEdit(Application);
    second->SetParent(panel);
    second->SetBounds(10, 50, 100, 22);
    second->SetAnchors(AnchorsOf(0b0111));
    std::vector<std::string> moves;
    PeerOf(*panel).SetOnMove([&](const TRectF&) { moves.push_back("panel"); });
    PeerOf(*first).SetOnMove([&](const TRectF&) { moves.push_back("first"); });
    PeerOf(*second).SetOnMove([&](const TRectF&) {
        moves.push_back("second");
        // Had this pass run, the panel would have become 300 + 600 = 900 wide and 200 + 700 = 900
        // tall, and moves would hold further entries.
        form->LayoutChildren(1000, 1000);
        label->SetAnchors(AnchorsOf(0b1001));
    });
    form->LayoutChildren(500, 300);
    // The panel comes first because its children's places depend on its new size. Then second
    // comes before first, so the requests are made while first still waits for its place. The
    // label's callback is not set, so its bounds are checked below instead.
    EXPECT_EQ(moves, (std::vector<std::string>{"panel", "second", "first"}));
    EXPECT_EQ(panel->BoundsRect(), (TRectF{10, 10, 400, 200}));
    EXPECT_EQ(label->BoundsRect(), (TRectF{10, 150, 100, 17}));
    // Anchored left and right, both edits take on the panel's 100 more units: 100 + 100 = 200.
    EXPECT_EQ(second->BoundsRect(), (TRectF{10, 50, 200, 22}));
    EXPECT_EQ(first->BoundsRect(), (TRectF{10, 10, 200, 22}));
}
}
