/*
 * Runs the editor's menu commands and keeps the memo's text, its file path and the modified flag
 * in step. New, Open, a choice in the recent list and closing all pass through MayDiscard before
 * the text may go. A successful read or write ends the same way: it sets the path, clears the
 * flag, moves the path to the top of the recent list and refreshes the status label, which Find
 * also writes to.
 */
#include "EditorForm.h"

#include "FindForm.h"

#include <ui/Application.h>
#include <ui/MessageDialog.h>

#include <algorithm>
#include <fstream>
#include <iterator>

TEditorForm* EditorForm = nullptr;

namespace {
constexpr std::size_t kRecentFiles = 8;

std::string LineCount(const std::string& text)
{
    // The last line needs no line break to count: empty text gives 1 line, and "a\n" gives 2.
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    return std::to_string(lines) + (lines == 1 ? " line" : " lines");
}
}

TEditorForm::TEditorForm(TComponent* Owner) : TForm(Owner)
{
    OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = MayDiscard(); };
}

void TEditorForm::NewItemClick(TObject* /*Sender*/)
{
    if (!MayDiscard())
        return;
    TextMemo->SetText("");
    FFileName.clear();
    // Cleared after SetText, so that a change event raised by it cannot leave the new text marked
    // as modified. ReadFrom keeps the same order.
    FModified = false;
    ShowState();
}

void TEditorForm::OpenItemClick(TObject* /*Sender*/)
{
    // The dialog opens only once the old text may go; cancelling it leaves the text as it was.
    if (MayDiscard() && OpenDialog1->Execute())
        ReadFrom(OpenDialog1->FileName());
}

void TEditorForm::SaveItemClick(TObject* /*Sender*/)
{
    Save();
}

void TEditorForm::SaveAsItemClick(TObject* /*Sender*/)
{
    SaveAs();
}

void TEditorForm::ExitItemClick(TObject* /*Sender*/)
{
    Close();
}

void TEditorForm::FindItemClick(TObject* /*Sender*/)
{
    if (!FindForm)
        Application->CreateForm(FindForm);
    const auto wanted = FindForm->Ask(FLastFind);
    if (!wanted)
        return;
    FLastFind = *wanted;
    const std::string& text = TextMemo->Text();
    const auto at = text.find(*wanted);
    if (at == std::string::npos) {
        StatusLabel->SetText("'" + *wanted + "' not found");
        return;
    }
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    StatusLabel->SetText("'" + *wanted + "' found on line " + std::to_string(line));
}

void TEditorForm::StatusBarItemClick(TObject* /*Sender*/)
{
    StatusBarItem->SetChecked(!StatusBarItem->Checked());
    StatusPanel->SetVisible(StatusBarItem->Checked());
}

void TEditorForm::SelectAllItemClick(TObject* /*Sender*/)
{
    // The memo keeps its selection in its peer; giving it the focus is what the library offers.
    SetActiveControl(TextMemo);
}

void TEditorForm::AboutItemClick(TObject* /*Sender*/)
{
    MessageDlg("Editor: a small text editor.", mtInformation, {mbOK}, mbOK);
}

void TEditorForm::TextMemoChange(TObject* /*Sender*/)
{
    FModified = true;
    ShowState();
}

void TEditorForm::RecentListChange(TObject* /*Sender*/)
{
    // A copy, because saving or reading below replaces the list's items through Remember.
    const std::string path = RecentList->SelectedItem();
    // Choosing the file already open must not read it again, which would drop unsaved typing.
    if (!path.empty() && path != FFileName && MayDiscard())
        ReadFrom(path);
    // The list marks the text's own file, whatever came of the choice.
    const auto& recent = RecentList->Items();
    const auto current = std::find(recent.begin(), recent.end(), FFileName);
    RecentList->SetItemIndex(current == recent.end() ? -1 : static_cast<int>(current - recent.begin()));
}

bool TEditorForm::MayDiscard()
{
    if (!FModified)
        return true;
    switch (MessageDlg("Save the changes to the text?", mtConfirmation, {mbYes, mbNo, mbCancel}, mbYes)) {
    // A cancelled or failed save returns false, so the caller keeps the text.
    case mrYes: return Save();
    case mrNo: return true;
    default: return false;
    }
}

bool TEditorForm::Save()
{
    if (FFileName.empty())
        return SaveAs();
    return WriteTo(FFileName);
}

bool TEditorForm::SaveAs()
{
    if (!FFileName.empty())
        SaveDialog1->SetFileName(FFileName);
    if (!SaveDialog1->Execute())
        return false;
    if (!WriteTo(SaveDialog1->FileName()))
        return false;
    SaveDialog1->FileSaved();
    return true;
}

bool TEditorForm::WriteTo(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << TextMemo->Text();
    // One test covers a failed open, write or flush, since the stream keeps its error state.
    if (!out.flush()) {
        MessageDlg("Cannot write " + path + ".", mtError, {mbOK}, mbOK);
        return false;
    }
    FFileName = path;
    FModified = false;
    Remember(path);
    ShowState();
    return true;
}

void TEditorForm::ReadFrom(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        MessageDlg("Cannot read " + path + ".", mtError, {mbOK}, mbOK);
        return;
    }
    TextMemo->SetText(std::string(std::istreambuf_iterator<char>(in), {}));
    FFileName = path;
    FModified = false;
    Remember(path);
    ShowState();
}

void TEditorForm::Remember(const std::string& path)
{
    std::vector<std::string> recent = RecentList->Items();
    // Removing the path first moves a known file to the top instead of listing it twice. A ninth
    // file pushes out the last one.
    std::erase(recent, path);
    recent.insert(recent.begin(), path);
    if (recent.size() > kRecentFiles)
        recent.resize(kRecentFiles);
    RecentList->SetItems(std::move(recent));
    RecentList->SetItemIndex(0);
}

void TEditorForm::ShowState()
{
    StatusLabel->SetText(LineCount(TextMemo->Text()) + (FModified ? "  Modified" : ""));
}
