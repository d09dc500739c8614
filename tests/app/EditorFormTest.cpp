// The editor example on the headless window system, driven through its menus, shortcuts and dialogs
// as its user drives it.
#include "ApplicationFixture.h"
#include "EditorForm.h"
#include "FindForm.h"
#include "ScriptedProgram.h"

#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessFileDialog.h"
#include "ui/FormConstruction.h"
#include "ui/ProgramForms.h"
#include "ui/platform/Keys.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr TShortCut Ctrl(char key)
{
    return static_cast<TShortCut>(KeyCode::Ctrl | key);
}

// The entry reached through the captions, one per level; null when none.
const MenuEntry* FindEntry(const std::vector<MenuEntry>& entries, std::vector<std::string> path)
{
    const std::vector<MenuEntry>* level = &entries;
    const MenuEntry* found = nullptr;
    for (const std::string& caption : path) {
        found = nullptr;
        for (const MenuEntry& entry : *level)
            if (entry.Caption == caption)
                found = &entry;
        if (!found)
            return nullptr;
        level = &found->Items;
    }
    return found;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of its own for the files a test writes, gone after it.
class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("editor-test-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

class EditorFormTest : public ApplicationFixture {
protected:
    EditorFormTest()
    {
        HeadlessFileDialog::Reset();
        for (const DataResource& stored : ProgramForms())
            platform.AddDataResource(std::string(stored.Name), {stored.Bytes.begin(), stored.Bytes.end()});
        form.reset(ConstructForm<TEditorForm>(nullptr, EditorForm));
        form->Show();
    }
    ~EditorFormTest() override
    {
        form.reset();
        EditorForm = nullptr;
        HeadlessFileDialog::Reset();
    }

    HeadlessWindow& Window() const { return static_cast<HeadlessWindow&>(form->Window()); }
    void TypeInMemo(const std::string& text)
    {
        form->TextMemo->Peer()->SetFocus();
        Window().Type(text);
    }
    bool Choose(std::vector<std::string> path)
    {
        const MenuEntry* entry = FindEntry(Window().MenuBar(), std::move(path));
        return entry && Window().ChooseMenuEntry(entry->Id);
    }

    TempFolder folder;
    std::unique_ptr<TEditorForm> form;
};

// The bar as the user sees it: each command under its menu with its shortcut's text.
TEST_F(EditorFormTest, TheMenuBarShowsEachCommandWithItsShortCut)
{
    struct Row {
        std::vector<std::string> Path;
        std::string ShortCutText;
    };
    const Row rows[] = {
        {{"&File", "&New"}, "Ctrl+N"},        {{"&File", "&Open..."}, "Ctrl+O"}, {{"&File", "&Save"}, "Ctrl+S"},
        {{"&File", "Save &As..."}, ""},       {{"&File", "E&xit"}, ""},          {{"&Edit", "&Find..."}, "Ctrl+F"},
        {{"&Edit", "Status &Bar"}, ""},       {{"&Edit", "Select &All"}, "Ctrl+A"}, {{"&Help", "&About"}, "F1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Path.back());
        const MenuEntry* entry = FindEntry(Window().MenuBar(), row.Path);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->ShortCutText, row.ShortCutText);
    }
    const MenuEntry* file = FindEntry(Window().MenuBar(), {"&File"});
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->Items.size(), 6u);
    EXPECT_TRUE(file->Items[4].Separator) << "between Save As and Exit";
}

// The check item shows the status bar's state and hides and shows it.
TEST_F(EditorFormTest, TheStatusBarItemTogglesTheBarAndItsMark)
{
    for (const bool shown : {false, true}) {
        ASSERT_TRUE(Choose({"&Edit", "Status &Bar"}));
        EXPECT_EQ(form->StatusPanel->Visible(), shown);
        EXPECT_EQ(FindEntry(Window().MenuBar(), {"&Edit", "Status &Bar"})->Checked, shown);
    }
}

// Ctrl+S asks for a name for a new text and writes it there; Ctrl+O reads a file back, asking nothing
// while the text is saved.
TEST_F(EditorFormTest, ShortCutsSaveAndOpenThroughTheFileDialogs)
{
    TypeInMemo("first line\nsecond");
    EXPECT_EQ(form->StatusLabel->Text(), "2 lines  Modified");
    const std::string saved = folder.File("saved.txt");
    HeadlessFileDialog::AnswerNext(saved);
    EXPECT_TRUE(Window().PressShortCut(Ctrl('S')));
    EXPECT_EQ(ReadFile(saved), "first line\nsecond");
    EXPECT_EQ(HeadlessFileDialog::Saved(), std::vector<std::string>{saved});
    EXPECT_EQ(form->StatusLabel->Text(), "2 lines");
    EXPECT_EQ(form->RecentList->Items(), std::vector<std::string>{saved});

    // Saved again to the same file, without a dialog.
    TypeInMemo("!");
    EXPECT_TRUE(Window().PressShortCut(Ctrl('S')));
    EXPECT_EQ(ReadFile(saved), "first line\nsecond!");

    const std::string other = folder.File("other.txt");
    std::ofstream(other, std::ios::binary) << "from disk";
    HeadlessFileDialog::AnswerNext(other);
    EXPECT_TRUE(Window().PressShortCut(Ctrl('O')));
    EXPECT_EQ(form->TextMemo->Text(), "from disk");
    EXPECT_EQ(form->FileName(), other);
    EXPECT_FALSE(form->Modified());
    EXPECT_EQ(form->RecentList->Items(), (std::vector<std::string>{other, saved}));
    EXPECT_TRUE(platform.Boxes().Shown().empty()) << "nothing unsaved to ask about";

    // The older file, picked in the recent list, is read again; kept when its question is cancelled.
    const TPointF secondRow{40, HeadlessControl::kListRowHeight + 4};
    TypeInMemo("?");
    platform.Boxes().PressNext(DialogButton::Cancel);
    Window().ClickAt(secondRow);
    EXPECT_EQ(form->TextMemo->Text(), "from disk?");
    EXPECT_EQ(form->RecentList->ItemIndex(), 0) << "still marks the text's file";
    platform.Boxes().PressNext(DialogButton::No);
    Window().ClickAt(secondRow);
    EXPECT_EQ(form->TextMemo->Text(), "first line\nsecond!");
    EXPECT_EQ(form->RecentList->Items(), (std::vector<std::string>{saved, other}));

    ASSERT_EQ(HeadlessFileDialog::Shown().size(), 2u) << "one dialog each for the first save and the open";
    for (const auto& record : HeadlessFileDialog::Shown()) {
        EXPECT_EQ(record.Request.DefaultExt, "txt");
        ASSERT_EQ(record.Request.Filters.size(), 2u);
        EXPECT_EQ(record.Request.Filters[0].Patterns, std::vector<std::string>{"*.txt"});
    }
    EXPECT_EQ(HeadlessFileDialog::Shown()[0].Request.Purpose, FileDialogRequest::Kind::Save);
    EXPECT_EQ(HeadlessFileDialog::Shown()[1].Request.Purpose, FileDialogRequest::Kind::Open);
}

// A cancelled dialog changes nothing: the text stays modified and no file is written.
TEST_F(EditorFormTest, CancelledFileDialogsChangeNothing)
{
    TypeInMemo("draft");
    HeadlessFileDialog::AnswerNext(std::nullopt);
    EXPECT_TRUE(Choose({"&File", "Save &As..."}));
    EXPECT_TRUE(form->Modified());
    EXPECT_TRUE(form->FileName().empty());
    EXPECT_TRUE(HeadlessFileDialog::Saved().empty());

    platform.Boxes().PressNext(DialogButton::No);
    HeadlessFileDialog::AnswerNext(std::nullopt);
    EXPECT_TRUE(Choose({"&File", "&Open..."}));
    EXPECT_EQ(form->TextMemo->Text(), "draft");
}

// New and Open with unsaved text ask first; Cancel keeps the text, No drops it.
TEST_F(EditorFormTest, NewWithUnsavedTextAsks)
{
    TypeInMemo("draft");
    platform.Boxes().PressNext(DialogButton::Cancel);
    EXPECT_TRUE(Window().PressShortCut(Ctrl('N')));
    EXPECT_EQ(form->TextMemo->Text(), "draft");
    platform.Boxes().PressNext(DialogButton::No);
    EXPECT_TRUE(Window().PressShortCut(Ctrl('N')));
    EXPECT_EQ(form->TextMemo->Text(), "");
    EXPECT_EQ(form->StatusLabel->Text(), "1 line");
    ASSERT_EQ(platform.Boxes().Shown().size(), 2u);
    EXPECT_EQ(platform.Boxes().Shown()[0].Text, "Save the changes to the text?");
}

// A right click on the memo opens its popup; its Select All gives the memo the focus.
TEST_F(EditorFormTest, TheMemosPopupOffersSelectAllAndFind)
{
    form->RecentList->Peer()->SetFocus();
    Window().RightClickAt({300, 100});
    ASSERT_TRUE(Window().Popup().has_value());
    std::vector<std::string> captions;
    for (const MenuEntry& entry : Window().Popup()->Entries)
        captions.push_back(entry.Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Select &All", "&Find..."}));
    EXPECT_TRUE(Window().ChooseMenuEntry(Window().Popup()->Entries[0].Id));
    EXPECT_EQ(form->FocusedControl(), form->TextMemo);

    Window().RightClickAt({40, 40});
    EXPECT_FALSE(Window().Popup().has_value()) << "the recent list has no popup";
}

// The program as main.cpp runs it, driven through its loop, for what runs modally.
class EditorProgramTest : public ScriptedProgram<TEditorForm, EditorForm> {
protected:
    EditorProgramTest() : ScriptedProgram("editor") { HeadlessFileDialog::Reset(); }
    ~EditorProgramTest() override { HeadlessFileDialog::Reset(); }

    std::function<void()> TypeInMemo(std::string text)
    {
        return [this, text] {
            EditorForm->TextMemo->Peer()->SetFocus();
            Top().Type(text);
        };
    }

    TempFolder folder;
};

// The find form is modal: OK reports where the text is, Cancel and Escape report nothing.
TEST_F(EditorProgramTest, FindReportsTheMatchOnOkOnly)
{
    struct Case {
        const char* What;
        std::function<void(HeadlessWindow&)> Dismiss;
        const char* Status;
    };
    const Case cases[] = {
        {"OK", [](HeadlessWindow& w) { w.ClickAt({104 + 40, 42 + 11}); }, "'beta' found on line 2"},
        {"Enter", [](HeadlessWindow& w) { w.PressKey(HeadlessKey::Enter); }, "'beta' found on line 2"},
        {"Cancel", [](HeadlessWindow& w) { w.ClickAt({192 + 40, 42 + 11}); }, "2 lines  Modified"},
        {"Escape", [](HeadlessWindow& w) { w.PressKey(HeadlessKey::Escape); }, "2 lines  Modified"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.What);
        Restart();
        bool mainBlocked = false;
        std::string status;
        Run({TypeInMemo("alpha\nbeta"), [this] { Top().PressShortCut(Ctrl('F')); },
             [&] {
                 mainBlocked = static_cast<HeadlessWindow&>(EditorForm->Window()).Blocked();
                 Top().Type("beta");
                 row.Dismiss(Top());
             },
             [&] { status = EditorForm->StatusLabel->Text(); }});
        EXPECT_TRUE(mainBlocked);
        EXPECT_EQ(status, row.Status);
    }
}

TEST_F(EditorProgramTest, FindFromThePopupSaysWhenTheTextIsMissing)
{
    Restart();
    std::string status;
    Run({TypeInMemo("alpha"),
         [this] {
             Top().RightClickAt({300, 100});
             Top().ChooseMenuEntry(Top().Popup()->Entries[1].Id);
         },
         [&] {
             Top().Type("gamma");
             Top().PressKey(HeadlessKey::Enter);
         },
         [&] { status = EditorForm->StatusLabel->Text(); }});
    EXPECT_EQ(status, "'gamma' not found");
}

// Closing with unsaved text asks: Yes saves and closes (unless the save is cancelled), No closes,
// Cancel keeps the form.
TEST_F(EditorProgramTest, ClosingWithUnsavedTextAsksWhetherToSave)
{
    struct Case {
        const char* What;
        DialogButton Answer;
        std::optional<std::string> SaveAs;
        bool Closes;
    };
    const Case cases[] = {
        {"Yes", DialogButton::Yes, "kept.txt", true},
        {"Yes, then the save cancelled", DialogButton::Yes, std::nullopt, false},
        {"No", DialogButton::No, std::nullopt, true},
        {"Cancel", DialogButton::Cancel, std::nullopt, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.What);
        Restart();
        HeadlessFileDialog::Reset();
        platform->Boxes().PressNext(row.Answer);
        if (row.Answer == DialogButton::Yes)
            HeadlessFileDialog::AnswerNext(row.SaveAs ? std::optional(folder.File(*row.SaveAs)) : std::nullopt);
        // A form kept open is asked again when the script ends the program.
        platform->Boxes().PressNext(DialogButton::No);
        Run({TypeInMemo("keep me"), [this] { platform->PostClose(); }});
        EXPECT_EQ(platform->Boxes().Shown().front().Text, "Save the changes to the text?");
        EXPECT_EQ(stillRunning, !row.Closes);
        if (row.SaveAs) {
            EXPECT_EQ(ReadFile(folder.File(*row.SaveAs)), "keep me");
        }
    }
}
}
