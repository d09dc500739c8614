/*
 * Checks how the open and save dialogs turn their properties into the request given to the window
 * system, and how the answer comes back. The request tests set properties and read Request()
 * without showing anything. The Execute tests first queue answers with
 * HeadlessFileDialog::AnswerNext, then read back what was shown or saved. The last test takes the
 * streaming path instead: form text is parsed, written to bytes and read into a form, which sets
 * the same properties.
 */
#include "ApplicationFixture.h"
#include "TestForms.h"

#include "platform/headless/HeadlessFileDialog.h"
#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/ObjectStreamWriter.h"
#include "ui/FileDialog.h"
#include "ui/FilterText.h"
#include "ui/Panel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// The queued answers and the records are reached through static calls and so outlive a single
// test. Clearing them before and after keeps an answer that a failed test left unused from
// reaching the next one, and lets the tests count records from zero.
class FileDialogTest : public ApplicationFixture {
protected:
    FileDialogTest() { HeadlessFileDialog::Reset(); }
    ~FileDialogTest() override { HeadlessFileDialog::Reset(); }
};

// Gives the bytes that ReadDescription takes. A malformed filter passes through here, since to the
// parser it is only a string; it is refused when the reader sets the property.
std::vector<std::uint8_t> Compiled(const std::string& text)
{
    return ObjectStreamWriter::Write(FormTextParser::Parse(text));
}

// The filter text becomes its pairs, the patterns trimmed; FilterIndex counts from 1, and one that
// names no filter selects the first.
TEST_F(FileDialogTest, TheRequestHoldsTheParsedFiltersAndTheSelectedOne)
{
    const std::vector<FileFilter> textAndAll = {{"Text (*.txt)", {"*.txt", "*.log"}}, {"All files", {"*.*"}}};
    struct Case {
        const char* Filter;
        int FilterIndex;
        std::vector<FileFilter> Filters;
        // Counts from 0 into Filters, where FilterIndex counts from 1: 2 gives 1, while 3 and 0
        // name none of the two filters and give 0. Without filters it is 0 as well, though nothing
        // stands at that index.
        std::size_t Selected;
    };
    const Case cases[] = {
        {"", 1, {}, 0},
        {"", 3, {}, 0},
        {"Text (*.txt)|*.txt; *.log|All files|*.*", 1, textAndAll, 0},
        {"Text (*.txt)|*.txt;*.log|All files| *.* ", 2, textAndAll, 1},
        {"Text (*.txt)|*.txt;*.log|All files|*.*", 3, textAndAll, 0},
        {"Text (*.txt)|*.txt;*.log|All files|*.*", 0, textAndAll, 0},
    };
    for (const Case& row : cases) {
        // Several rows share a filter text, so the index is needed to tell them apart in a
        // failure.
        SCOPED_TRACE(row.Filter + std::string(" @") + std::to_string(row.FilterIndex));
        TOpenDialog dialog(nullptr);
        dialog.SetFilter(row.Filter);
        dialog.SetFilterIndex(row.FilterIndex);
        const FileDialogRequest request = dialog.Request();
        EXPECT_EQ(request.Filters, row.Filters);
        EXPECT_EQ(request.FilterIndex, row.Selected);
    }
}

TEST_F(FileDialogTest, TheRequestCarriesKindTitleNameAndTheExtensionWithoutItsDot)
{
    using Kind = FileDialogRequest::Kind;
    struct Case {
        Kind Purpose;
        const char* Title;
        const char* DefaultExt;
        const char* FileName;
        // What the request holds: ".txt" loses its dot, "log" has none to lose and stays as it is.
        const char* SentExt;
    };
    for (const Case& row : {Case{Kind::Save, "Save the notes", ".txt", "notes", "txt"},
                            Case{Kind::Open, "", "log", "", "log"}}) {
        SCOPED_TRACE(row.Title);
        // The cast gives both branches of the conditional a common type, which two unrelated
        // pointer types would not have. Deleting through TFileDialog relies on its destructor
        // being virtual.
        const std::unique_ptr<TFileDialog> dialog(row.Purpose == Kind::Save
                                                      ? static_cast<TFileDialog*>(new TSaveDialog(nullptr))
                                                      : new TOpenDialog(nullptr));
        dialog->SetTitle(row.Title);
        dialog->SetDefaultExt(row.DefaultExt);
        dialog->SetFileName(row.FileName);
        const FileDialogRequest request = dialog->Request();
        EXPECT_EQ(request.Purpose, row.Purpose);
        EXPECT_EQ(request.Title, row.Title);
        EXPECT_EQ(request.DefaultExt, row.SentExt);
        EXPECT_EQ(request.FileName, row.FileName);
    }
}

// A malformed text is refused with what is wrong with it, and the filter stays as it was.
TEST_F(FileDialogTest, AMalformedFilterIsRefusedSayingWhatIsWrong)
{
    struct Case {
        const char* Filter;
        // Only the end of the message; the check below puts the fixed beginning before it. Filters
        // are numbered from 1 here too.
        const char* Problem;
    };
    // The description is checked before the patterns: the last bar of "Text|*.txt|" opens a filter
    // 2 that has neither, and the missing description is what gets reported. A pattern part that
    // is wholly blank counts as no patterns, while a gap next to a real pattern, as in "*.txt;",
    // counts as an empty pattern.
    const Case cases[] = {
        {"Text files", "filter 1 ('Text files') has no patterns"},
        {"Text|", "filter 1 ('Text') has no patterns"},
        {"Text|  ", "filter 1 ('Text') has no patterns"},
        {"Text|*.txt|All", "filter 2 ('All') has no patterns"},
        {"Text|*.txt|", "filter 2 has no description"},
        {"|*.txt", "filter 1 has no description"},
        {"  |*.txt", "filter 1 has no description"},
        {"Text|*.txt;;*.log", "filter 1 ('Text') has an empty pattern"},
        {"Text|*.txt;", "filter 1 ('Text') has an empty pattern"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Filter);
        TOpenDialog dialog(nullptr);
        // A valid filter goes in first, so that the last check can tell a filter left alone from
        // one that was cleared.
        dialog.SetFilter("All|*.*");
        try {
            dialog.SetFilter(row.Filter);
            ADD_FAILURE() << "accepted";
        } catch (const EArgumentException& error) {
            EXPECT_EQ(error.Message(),
                      "Filter takes " + std::string(FilterText::Shape) + ", not a text whose " + row.Problem);
        }
        EXPECT_EQ(dialog.Filter(), "All|*.*");
    }
}

// Execute shows the request, owned by the active form's window (by none without one); a pick
// becomes FileName, a cancel leaves it.
TEST_F(FileDialogTest, ExecuteTakesThePickAndACancelKeepsTheName)
{
    auto* form = new TBareForm(Application);
    auto* dialog = new TOpenDialog(form);
    dialog->SetFileName("first.txt");
    // Each Execute takes the next answer in this order: a cancel, a path, a cancel. An empty
    // optional is the cancel.
    HeadlessFileDialog::AnswerNext(std::nullopt);
    HeadlessFileDialog::AnswerNext("/home/user/notes.txt");
    HeadlessFileDialog::AnswerNext(std::nullopt);

    // Runs before the form is shown, so there is no active form yet and the first record has no
    // owner.
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), "first.txt");
    form->Show();
    ASSERT_EQ(Application->ActiveForm(), form);
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), "/home/user/notes.txt");
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(dialog->FileName(), "/home/user/notes.txt");

    // Each record keeps the request as it was at its own Execute, so the names trace the sequence:
    // the second still starts from "first.txt" after the cancel, the third from the path picked in
    // the second.
    const std::vector<HeadlessFileDialog::Record>& shown = HeadlessFileDialog::Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].Owner, nullptr);
    EXPECT_EQ(shown[1].Owner, &form->Window());
    EXPECT_EQ(shown[1].Request.FileName, "first.txt");
    EXPECT_EQ(shown[2].Request.FileName, "/home/user/notes.txt");
}

TEST_F(FileDialogTest, ASavedFileIsReportedByItsPath)
{
    TSaveDialog dialog(nullptr);
    HeadlessFileDialog::AnswerNext("/tmp/out.txt");
    ASSERT_TRUE(dialog.Execute());
    // Picking a name reports nothing, because no file has been written yet; only FileSaved makes
    // the report.
    EXPECT_TRUE(HeadlessFileDialog::Saved().empty());
    dialog.FileSaved();
    EXPECT_EQ(HeadlessFileDialog::Saved(), std::vector<std::string>{"/tmp/out.txt"});
}

// A description places dialogs in the form, owned by it, with their stored properties; a dialog
// inside a panel and a malformed filter are refused.
TEST_F(FileDialogTest, ADescriptionPlacesDialogsInTheFormOnly)
{
    // The description names these classes as text, so they have to be registered before it is
    // read.
    RegisterClass(TOpenDialog::ClassInfoData);
    RegisterClass(TSaveDialog::ClassInfoData);
    TBareForm form(Application);
    form.ReadDescription(Compiled(R"(object F: TForm
  object OpenDialog1: TOpenDialog
    Title = 'Open notes'
    Filter = 'Text files (*.txt)|*.txt|All files|*.*'
    FilterIndex = 2
    DefaultExt = '.txt'
    FileName = 'notes.txt'
  end
  object SaveDialog1: TSaveDialog
  end
end
)"));
    auto* open = dynamic_cast<TOpenDialog*>(form.FindComponent("OpenDialog1"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Owner(), &form);
    EXPECT_EQ(open->Title(), "Open notes");
    EXPECT_EQ(open->Filter(), "Text files (*.txt)|*.txt|All files|*.*");
    EXPECT_EQ(open->FilterIndex(), 2);
    // Stored as '.txt': the dot is dropped by the property itself, not only when the request is
    // made.
    EXPECT_EQ(open->DefaultExt(), "txt");
    EXPECT_EQ(open->FileName(), "notes.txt");
    EXPECT_NE(dynamic_cast<TSaveDialog*>(form.FindComponent("SaveDialog1")), nullptr);

    struct Case {
        const char* Text;
        const char* Refusal;
    };
    // The byte position counts in the compiled bytes, the only form the reader sees, so a longer
    // name before Filter would move it. The message names the property but not what is wrong with
    // the filter text.
    const Case cases[] = {
        {"object G: TForm\n  object P: TPanel\n    object S: TSaveDialog\n    end\n  end\nend\n",
         "TSaveDialog cannot be placed in TPanel"},
        {"object G: TForm\n  object O: TOpenDialog\n    Filter = 'Text'\n  end\nend\n",
         "Error reading O.Filter (byte 27): Invalid property value"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Text);
        TBareForm other(Application);
        try {
            other.ReadDescription(Compiled(row.Text));
            ADD_FAILURE() << "read";
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message(), row.Refusal);
        }
    }
}
}
