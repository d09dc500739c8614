/*
 * Runs menus end to end on the headless window: a form description is compiled to the binary
 * stream and read into a live form, and then the tests compare the form's menu items with the
 * entries the window shows. Changes go in through TMenuItem objects and are looked up again as
 * MenuEntry records; input goes in through the window and comes back as names in the form's
 * Clicked list. The fixture builds the form before each MenuTest, so those tests do not depend on
 * one another. The last tests need no such form: they check the stream round trip, the errors for
 * misplaced menus, and the reading and printing of shortcut texts.
 */
#include "ApplicationFixture.h"
#include "TestForms.h"

#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/FormTextPrinter.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"
#include "ui/Edit.h"
#include "ui/MainMenu.h"
#include "ui/Memo.h"
#include "ui/PopupMenu.h"
#include "ui/ShortCutText.h"
#include "ui/StandardControls.h"

#include <functional>
#include <string>
#include <vector>

// Menus, shortcuts and context menus of a form read from its description, on the headless window.
namespace {

// Menu and PopupMenu name components that are described further down, so a reader can resolve
// these names only once the later objects exist. The positions matter too: the tests click at (15,
// 45) to hit Memo1, whose corner is at (10, 40), and at (15, 15) to hit Edit1 at (10, 10). Move a
// control and those points must move with it.
constexpr std::string_view kMenuFormText = R"(object MenuForm: TMenuForm
  Menu = MainMenu1
  object Memo1: TMemo
    Position.X = 10
    Position.Y = 40
    PopupMenu = PopupMenu1
  end
  object Edit1: TEdit
    Position.X = 10
    Position.Y = 10
  end
  object MainMenu1: TMainMenu
    object FileItem: TMenuItem
      Caption = '&File'
      object OpenItem: TMenuItem
        Caption = '&Open...'
        ShortCut = 'Ctrl+O'
        OnClick = ItemClick
      end
      object SeparatorItem: TMenuItem
        Caption = '-'
      end
      object RecentItem: TMenuItem
        Caption = '&Recent'
        object Recent1: TMenuItem
          Caption = 'notes.txt'
          ShortCut = 'Shift+Ctrl+1'
          OnClick = ItemClick
        end
      end
    end
    object HelpItem: TMenuItem
      Caption = '&Help'
      object AboutItem: TMenuItem
        Caption = '&About'
        ShortCut = 'F1'
        OnClick = ItemClick
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object CopyItem: TMenuItem
      Caption = '&Copy'
      ShortCut = 'Ctrl+C'
      OnClick = ItemClick
    end
  end
end
)";

std::vector<std::uint8_t> Compiled(std::string_view text)
{
    // The text becomes a record tree first and then bytes, so a form in these tests is built from
    // the binary stream and not from the text itself.
    return ObjectStreamWriter::Write(FormTextParser::Parse(text));
}

// Records the name of each item whose OnClick fires.
class TMenuForm : public TBareForm {
    DECLARE_CLASS_INFO(TMenuForm, TBareForm)

    explicit TMenuForm(TComponent* Owner) : TBareForm(Owner) {}

    // The cast is unchecked. It holds because the description gives this handler to menu items,
    // which are components with a name.
    void ItemClick(TObject* Sender) { Clicked.push_back(static_cast<TComponent*>(Sender)->Name()); }

    // Neither the lookup nor the cast is checked: the caller must pass a name the description
    // contains, with the type it has there.
    template <class T>
    T& Find(std::string_view name) const
    {
        return *static_cast<T*>(FindComponent(name));
    }

    // Names in the order the handlers ran. Tests clear it before an action when earlier clicks
    // would blur the result.
    std::vector<std::string> Clicked;
};

// Ties the name written as "OnClick = ItemClick" to the member function. The closure holds the
// form by reference, so a handler made here must not be called after its form is gone.
const PublishedMethod kMenuFormMethods[] = {
    {"ItemClick", [](TObject& form) -> TNotifyEvent {
         return [&form](TObject* sender) { static_cast<TMenuForm&>(form).ItemClick(sender); };
     }}};
inline const TClassInfo TMenuForm::ClassInfoData = ClassInfoFor<TMenuForm>({.Methods = kMenuFormMethods});

// Holds a shown form with the menus of kMenuFormText and the helpers that look at it from both
// sides, as components and as window entries.
class MenuTest : public ApplicationFixture {
protected:
    MenuTest()
    {
        // Comes before ReadDescription, because the stream names the menu classes and the reader
        // has to know them by then.
        RegisterMenuClasses();
        // The application is the owner, so the fixture keeps a plain pointer and does not delete
        // the form.
        form = new TMenuForm(Application);
        form->ReadDescription(Compiled(kMenuFormText));
        form->Show();
    }

    HeadlessWindow& Window() const { return static_cast<HeadlessWindow&>(form->Window()); }
    TMenuItem& Item(std::string_view name) const { return form->Find<TMenuItem>(name); }
    // Sets the focus on the control's peer, the window side, as a user's action would, rather than
    // through a property of the form.
    void Focus(std::string_view name) const { form->Find<TControl>(name).Peer()->SetFocus(); }

    // The entry of the menu bar or of the open popup reached by the captions, one level each.
    const MenuEntry* Entry(std::vector<std::string_view> captions) const
    {
        // An open popup takes precedence, so the menu bar cannot be reached through this helper
        // until the popup has closed.
        const std::vector<MenuEntry>* entries =
            Window().Popup() ? &Window().Popup()->Entries : &Window().MenuBar();
        const MenuEntry* found = nullptr;
        for (std::string_view caption : captions) {
            // Captions are compared whole, with the ampersand: "&File" is found, "File" is not.
            // With equal captions on one level the first entry wins.
            const auto at = std::find_if(entries->begin(), entries->end(),
                                         [&](const MenuEntry& e) { return e.Caption == caption; });
            // A missing caption on some level ends the walk with null, which is how a test sees
            // that an item is hidden.
            if (at == entries->end())
                return nullptr;
            // The pointer leads into the entry list itself, so look the entry up again after
            // changing an item instead of keeping it.
            found = &*at;
            entries = &found->Items;
        }
        return found;
    }

    TMenuForm* form = nullptr;
};

// Lists one level only, without the sub-menus. A separator is given as "-" whatever caption its
// entry carries.
std::vector<std::string> Captions(const std::vector<MenuEntry>& entries)
{
    std::vector<std::string> captions;
    for (const MenuEntry& entry : entries)
        captions.push_back(entry.Separator ? "-" : entry.Caption);
    return captions;
}
}

TEST_F(MenuTest, TheWindowShowsTheMenuBarAsDescribed)
{
    // The name in "Menu = MainMenu1" has become a pointer to the very component the form owns
    // under that name.
    EXPECT_EQ(form->Menu(), &form->Find<TMainMenu>("MainMenu1"));
    EXPECT_EQ(Captions(Window().MenuBar()), (std::vector<std::string>{"&File", "&Help"}));
    EXPECT_EQ(Captions(Entry({"&File"})->Items), (std::vector<std::string>{"&Open...", "-", "&Recent"}));
    EXPECT_EQ(Entry({"&File", "&Open..."})->ShortCutText, "Ctrl+O");
    EXPECT_EQ(Entry({"&File", "&Recent", "notes.txt"})->ShortCutText, "Shift+Ctrl+1");
    EXPECT_EQ(Entry({"&Help", "&About"})->ShortCutText, "F1");
    // The bar takes its height from the frame: the client area keeps its size.
    EXPECT_EQ(form->Window().GetClientSize(), (ClientSize{300, 200}));
    EXPECT_EQ(form->Window().GetOuterSize().Height,
              200 + HeadlessWindow::kDefaultFrame.Height + HeadlessWindow::kMenuBarHeight);
}

TEST_F(MenuTest, ChangesOfAnItemReachTheMenuBarAtOnce)
{
    struct Case {
        const char* What;
        std::function<void(TMenuItem&)> Change;
        // Receives null when no entry has the item's caption; the hidden row expects just that,
        // while the checks of a state test for null first.
        std::function<bool(const MenuEntry*)> Shown;
    };
    const Case cases[] = {
        {"checked", [](TMenuItem& i) { i.SetChecked(true); },
         [](const MenuEntry* e) { return e && e->Checked; }},
        {"disabled", [](TMenuItem& i) { i.SetEnabled(false); },
         [](const MenuEntry* e) { return e && !e->Enabled; }},
        {"hidden", [](TMenuItem& i) { i.SetVisible(false); },
         [](const MenuEntry* e) { return e == nullptr; }},
        {"renamed", [](TMenuItem& i) { i.SetCaption("&Load..."); },
         [](const MenuEntry*) { return true; }},
        {"new shortcut", [](TMenuItem& i) { i.SetShortCut(TextToShortCut("Ctrl+L")); },
         [](const MenuEntry* e) { return e && e->ShortCutText == "Ctrl+L"; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.What);
        TMenuItem& open = Item("OpenItem");
        // A copy taken before the change, so the caption can be put back afterwards.
        const std::string caption = open.Caption();
        row.Change(open);
        // The caption is read after the change, so the lookup follows the item under the name it
        // has now.
        EXPECT_TRUE(row.Shown(Entry({"&File", open.Caption()})));
        // The rows share one form, so each property a row may have touched goes back to its
        // described value before the next row.
        open.SetCaption(caption);
        open.SetChecked(false);
        open.SetEnabled(true);
        open.SetVisible(true);
        open.SetShortCut(TextToShortCut("Ctrl+O"));
    }
    // An item added at run time shows, and its sub-menu with it.
    auto* save = new TMenuItem(form);
    save->SetCaption("&Save");
    // Index 1 counts from zero among the children of FileItem, so the new item lands between
    // "&Open..." and the separator.
    Item("FileItem").Insert(1, *save);
    EXPECT_EQ(Captions(Entry({"&File"})->Items), (std::vector<std::string>{"&Open...", "&Save", "-", "&Recent"}));
    // Deleting the item is enough to take its entry off the bar; no call to remove it from
    // FileItem comes first.
    delete save;
    EXPECT_EQ(Captions(Entry({"&File"})->Items), (std::vector<std::string>{"&Open...", "-", "&Recent"}));
}

TEST_F(MenuTest, ShortCutsFireOnlyReachableItems)
{
    struct Case {
        const char* What;
        const char* Key;
        // Names a control to focus, or an item to disable ("-Item") or hide ("!Item") first.
        const char* Before;
        // Empty when the key should fire nothing, in which case the window must also report the
        // key as not taken.
        const char* Fired;
    };
    // An item's own state is not enough: with RecentItem disabled, Shift+Ctrl+1 fires nothing
    // although Recent1 itself is still enabled, and hiding HelpItem silences F1 in the same way.
    // Shortcuts of a popup menu count only for the focused control that names it, so Ctrl+C works
    // from Memo1 and not from Edit1.
    const Case cases[] = {
        {"a command", "Ctrl+O", "", "OpenItem"},
        {"a function key", "F1", "", "AboutItem"},
        {"a nested item", "Shift+Ctrl+1", "", "Recent1"},
        {"a disabled item", "Ctrl+O", "-OpenItem", ""},
        {"a hidden item", "Ctrl+O", "!OpenItem", ""},
        {"under a disabled parent", "Shift+Ctrl+1", "-RecentItem", ""},
        {"under a hidden top item", "F1", "!HelpItem", ""},
        {"the focused control's popup menu", "Ctrl+C", "Memo1", "CopyItem"},
        {"another control's popup menu", "Ctrl+C", "Edit1", ""},
        {"no item's shortcut", "Ctrl+Q", "", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.What);
        const std::string before = row.Before;
        // The first character chooses the action and is cut off to get the name: "-OpenItem"
        // disables OpenItem, "!HelpItem" hides HelpItem, and "Memo1" is focused as it stands.
        if (before.starts_with('-'))
            Item(before.substr(1)).SetEnabled(false);
        else if (before.starts_with('!'))
            Item(before.substr(1)).SetVisible(false);
        else if (!before.empty())
            Focus(before);
        form->Clicked.clear();
        const bool taken = Window().PressShortCut(TextToShortCut(row.Key));
        EXPECT_EQ(taken, *row.Fired != '\0');
        // Comparing the whole list also catches an item that fires twice or a second item that
        // fires along with the right one.
        EXPECT_EQ(form->Clicked, *row.Fired ? std::vector<std::string>{row.Fired} : std::vector<std::string>{});
        // Both properties are set back whichever one was changed, as the next row uses the same
        // items. The focus stays where the row put it.
        if (before.starts_with('-') || before.starts_with('!')) {
            Item(before.substr(1)).SetEnabled(true);
            Item(before.substr(1)).SetVisible(true);
        }
    }
}

TEST_F(MenuTest, ChoosingAnEntryFiresItsItemOnce)
{
    EXPECT_TRUE(Window().ChooseMenuEntry(Entry({"&File", "&Recent", "notes.txt"})->Id));
    EXPECT_EQ(form->Clicked, std::vector<std::string>{"Recent1"});
    // A sub-menu chooses nothing.
    EXPECT_FALSE(Window().ChooseMenuEntry(Entry({"&File", "&Recent"})->Id));
    // An open popup whose items changed since shows entries that find no item.
    Window().RightClickAt({15, 45});
    // The id has to be taken before the item changes: it stands for what the user still sees in
    // the popup opened earlier.
    const int stale = Entry({"&Copy"})->Id;
    Item("CopyItem").SetChecked(true);
    // Drops "Recent1" from the first half of the test, so the list can show that the stale choice
    // ran no handler.
    form->Clicked.clear();
    EXPECT_TRUE(Window().ChooseMenuEntry(stale));
    EXPECT_TRUE(form->Clicked.empty());
}

TEST_F(MenuTest, ContextMenuOpensByRightClickAndByKeyboard)
{
    const TPointF memo = form->Find<TMemo>("Memo1").Position();
    struct Case {
        const char* What;
        std::function<void(HeadlessWindow&)> Ask;
        // Where the popup should open, or empty when none should. A right click opens it at the
        // pointer, here (15, 46), while the keyboard opens it at the memo's corner, (10, 40).
        std::optional<TPointF> At;
    };
    const Case cases[] = {
        {"right click on the memo", [&](HeadlessWindow& w) { w.RightClickAt({memo.X + 5, memo.Y + 6}); },
         TPointF{memo.X + 5, memo.Y + 6}},
        {"the menu key", [](HeadlessWindow& w) { w.PressShortCut(KeyCode::Apps); }, memo},
        {"Shift+F10", [](HeadlessWindow& w) { w.PressShortCut(TextToShortCut("Shift+F10")); }, memo},
        {"right click on the edit, which has none", [](HeadlessWindow& w) { w.RightClickAt({15, 15}); }, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.What);
        // The memo has the focus in the last row as well, which shows that a right click goes by
        // the control under the pointer and not by the focused one.
        Focus("Memo1");
        row.Ask(Window());
        // Has to be an ASSERT: the lines below dereference the popup.
        ASSERT_EQ(Window().Popup().has_value(), row.At.has_value());
        if (!row.At)
            continue;
        EXPECT_EQ(Window().Popup()->At.X, row.At->X);
        EXPECT_EQ(Window().Popup()->At.Y, row.At->Y);
        form->Clicked.clear();
        EXPECT_TRUE(Window().ChooseMenuEntry(Entry({"&Copy"})->Id));
        EXPECT_EQ(form->Clicked, std::vector<std::string>{"CopyItem"});
        // Choosing an entry closes the popup, so the next row starts without one.
        EXPECT_FALSE(Window().Popup());
    }
}

TEST_F(MenuTest, MenuIdsAreUniqueWithinTheForm)
{
    // The popup must be open for its entries to exist; its ids are then checked together with
    // those of the bar, since a choice is passed on by id alone.
    Window().RightClickAt({15, 45});
    std::vector<int> ids;
    // A std::function with a name, captured by reference, so that the lambda can call itself for
    // the sub-menus.
    const std::function<void(const std::vector<MenuEntry>&)> collect = [&](const std::vector<MenuEntry>& entries) {
        for (const MenuEntry& entry : entries) {
            ids.push_back(entry.Id);
            collect(entry.Items);
        }
    };
    collect(Window().MenuBar());
    collect(Window().Popup()->Entries);
    // Sorting puts equal ids side by side, which is where adjacent_find looks for them.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(MenuTest, AnExceptionFromOnClickGoesToTheApplicationsReport)
{
    // Replaces the handler from the description, so Clicked plays no part here.
    Item("AboutItem").OnClick = [](TObject*) { throw Exception("about failed"); };
    // The exception does not reach the caller, and the key still counts as taken.
    EXPECT_TRUE(Window().PressShortCut(KeyCode::F1));
    EXPECT_TRUE(Window().ChooseMenuEntry(Entry({"&Help", "&About"})->Id));
    // One report for the shortcut and one for the chosen entry; the report ends the message with a
    // full stop that the exception did not have.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"about failed.", "about failed."}));
}

TEST_F(MenuTest, MenusThatGoLeaveNoReference)
{
    // The memo still names this menu when it is deleted, so its reference has to be cleared by the
    // deletion itself.
    delete &form->Find<TPopupMenu>("PopupMenu1");
    EXPECT_EQ(form->Find<TMemo>("Memo1").PopupMenu(), nullptr);
    Window().RightClickAt({15, 45});
    EXPECT_FALSE(Window().Popup());
    delete &form->Find<TMainMenu>("MainMenu1");
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_TRUE(Window().MenuBar().empty());
    // Losing the bar leaves the client area as it was, just as having it did.
    EXPECT_EQ(form->Window().GetClientSize(), (ClientSize{300, 200}));
    EXPECT_FALSE(Window().PressShortCut(TextToShortCut("Ctrl+O")));
}

TEST_F(MenuTest, AMainMenuShowsOnOneFormAtATime)
{
    auto* other = new TBareForm(Application);
    // Fetched before the move, because the first form gives null afterwards.
    TMainMenu* menu = form->Menu();
    other->SetMenu(menu);
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_TRUE(Window().MenuBar().empty());
    EXPECT_EQ(Captions(static_cast<HeadlessWindow&>(other->Window()).MenuBar()),
              (std::vector<std::string>{"&File", "&Help"}));
}

// The stream a description compiles to reads back as it was written, and so does its printed text.
TEST(MenuStream, TheDescriptionRoundTripsThroughTheBinaryStreamAndTheText)
{
    // Works on records alone, so no form is built and no menu class is registered.
    const ObjectRecord tree = FormTextParser::Parse(kMenuFormText);
    const std::vector<std::uint8_t> bytes = ObjectStreamWriter::Write(tree);
    const ObjectRecord read = ObjectStreamReader::Read(bytes);
    EXPECT_EQ(read, tree);
    EXPECT_EQ(ObjectStreamWriter::Write(read), bytes);
    // The printed text is parsed again and compared as a tree, which leaves the printer free in
    // its layout.
    EXPECT_EQ(FormTextParser::Parse(FormTextPrinter::Print(read)), tree);
}

// What the reader refuses in a description with menus, and what it says.
TEST_F(ApplicationFixture, MenuDescriptionsTheReaderRefuses)
{
    RegisterMenuClasses();
    struct Case {
        const char* What;
        const char* Text;
        const char* Message;
    };
    // Each text breaks one rule of placing or naming, and the message is searched for as a part of
    // the error, so more text may stand around it.
    const Case cases[] = {
        {"a shortcut that does not read",
         "object F: TBareForm\n object M: TMainMenu\n  object I: TMenuItem\n   ShortCut = 'Ctrl+Foo'\n  end\n end\nend\n",
         "'Ctrl+Foo' is no shortcut: Foo is no key"},
        {"a menu item in a control",
         "object F: TBareForm\n object P: TPanel\n  object I: TMenuItem\n  end\n end\nend\n",
         "TMenuItem cannot be placed in TPanel; a menu item goes in a menu or in another menu item"},
        {"a control in a menu", "object F: TBareForm\n object M: TPopupMenu\n  object B: TButton\n  end\n end\nend\n",
         "TButton cannot be placed in TPopupMenu"},
        {"a menu in a panel", "object F: TBareForm\n object P: TPanel\n  object M: TMainMenu\n  end\n end\nend\n",
         "TMainMenu cannot be placed in TPanel; a menu goes in the form"},
        {"Menu naming a popup menu", "object F: TBareForm\n Menu = M\n object M: TPopupMenu\n end\nend\n",
         "Menu of F names M, which is no main menu of the form"},
        {"PopupMenu naming a main menu",
         "object F: TBareForm\n object E: TEdit\n  PopupMenu = M\n end\n object M: TMainMenu\n end\nend\n",
         "PopupMenu of E names M, which is no popup menu"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.What);
        // A new form for each row, so what was read before an error does not carry over to the
        // next.
        TBareForm form(nullptr);
        try {
            form.ReadDescription(Compiled(row.Text));
            // Records the failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "read without an error";
        } catch (const Exception& error) {
            EXPECT_NE(error.Message().find(row.Message), std::string::npos) << error.Message();
        }
    }
}

// One reader and one printer of shortcut texts for the library, formc and the designer.
TEST(ShortCutText, ReadsAndPrintsEachKeyAndModifier)
{
    struct Case {
        const char* Text;
        TShortCut Key;
        const char* Printed;
    };
    // Reading is lenient and printing has one form: "ctrl + shift + s" gives Shift, Ctrl and 'S',
    // which prints as "Shift+Ctrl+S", and "Delete" comes back as "Del". Function keys have
    // consecutive codes, so F4 is F1 + 3. The empty text is valid and stands for 0, no shortcut.
    const Case cases[] = {
        {"Ctrl+O", KeyCode::Ctrl | 'O', "Ctrl+O"},
        {"Shift+Ctrl+S", KeyCode::Shift | KeyCode::Ctrl | 'S', "Shift+Ctrl+S"},
        {"ctrl + shift + s", KeyCode::Shift | KeyCode::Ctrl | 'S', "Shift+Ctrl+S"},
        {"F1", KeyCode::F1, "F1"},
        {"F12", KeyCode::F12, "F12"},
        {"Alt+F4", KeyCode::Alt | (KeyCode::F1 + 3), "Alt+F4"},
        {"Del", KeyCode::Delete, "Del"},
        {"Delete", KeyCode::Delete, "Del"},
        {"Ctrl+Ins", KeyCode::Ctrl | KeyCode::Insert, "Ctrl+Ins"},
        {"Alt+BkSp", KeyCode::Alt | KeyCode::Back, "Alt+BkSp"},
        {"Ctrl+9", KeyCode::Ctrl | '9', "Ctrl+9"},
        {"Shift+Alt+PgDn", KeyCode::Shift | KeyCode::Alt | KeyCode::PageDown, "Shift+Alt+PgDn"},
        {"", 0, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Text);
        // An empty problem text means that the shortcut can be read.
        EXPECT_EQ(ShortCutProblem(row.Text), "");
        EXPECT_EQ(TextToShortCut(row.Text), row.Key);
        EXPECT_EQ(ShortCutToText(row.Key), row.Printed);
    }
}

TEST(ShortCutText, RefusesWhatNamesNoShortCutSayingWhy)
{
    // The second text is the start of the expected message, not necessarily the whole. Shift alone
    // does not make a letter a shortcut, and a function key is refused past F12 or with a leading
    // zero.
    const std::pair<const char*, const char*> cases[] = {
        {"Ctrl+Foo", "'Ctrl+Foo' is no shortcut: Foo is no key"},
        {"Win+O", "'Win+O' is no shortcut: Win is no modifier (Shift, Ctrl, Alt)"},
        {"Ctrl+Ctrl+O", "'Ctrl+Ctrl+O' is no shortcut: Ctrl comes twice"},
        {"Ctrl+", "'Ctrl+' is no shortcut: no key after the last +"},
        {"O", "'O' is no shortcut: a letter or digit takes Ctrl or Alt"},
        {"Shift+O", "'Shift+O' is no shortcut: a letter or digit takes Ctrl or Alt"},
        {"F13", "'F13' is no shortcut: F13 is no key"},
        {"F01", "'F01' is no shortcut: F01 is no key"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(ShortCutProblem(text).starts_with(message)) << ShortCutProblem(text);
        // The same texts that ShortCutProblem explains make the conversion throw.
        EXPECT_THROW(TextToShortCut(text), EConvertError);
    }
}
