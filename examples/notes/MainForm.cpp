/*
 * Keeps the caption in step with the title, pin, priority and options, and guards unsaved notes on
 * closing. The change handlers all rebuild the whole caption through UpdateCaption. Typing in the
 * notes raises FNotesChanged, which AskToSave reads when the form is asked to close and SaveNotes
 * clears.
 */
#include "MainForm.h"

#include "DetailsForm.h"
#include "OptionsForm.h"

#include <ui/Application.h>
#include <ui/MessageDialog.h>

#include <cstdio>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(TComponent* Owner) : TForm(Owner)
{
    OnCloseQuery = [this](TObject*, bool& CanClose) { AskToSave(CanClose); };
}

void TMainForm::DetailsButtonClick(TObject* /*Sender*/)
{
    // Built on first use; a hidden details form is shown again as it was left.
    if (!DetailsForm)
        Application->CreateForm(DetailsForm);
    DetailsForm->Show();
}

void TMainForm::TitleEditChange(TObject* /*Sender*/)
{
    UpdateCaption();
}

void TMainForm::PinnedCheckChange(TObject* /*Sender*/)
{
    UpdateCaption();
}

void TMainForm::PriorityListChange(TObject* /*Sender*/)
{
    UpdateCaption();
}

void TMainForm::NotesMemoChange(TObject* /*Sender*/)
{
    FNotesChanged = true;
}

void TMainForm::OptionsButtonClick(TObject* /*Sender*/)
{
    if (!OptionsForm)
        Application->CreateForm(OptionsForm);
    // The form shows the option in force; Cancel leaves it so.
    OptionsForm->PriorityInCaptionCheck->SetIsChecked(FPriorityInCaption);
    // Set afresh before each showing, so a tick left by a cancelled visit does not come back.
    if (OptionsForm->ShowModal() != mrOk)
        return;
    FPriorityInCaption = OptionsForm->PriorityInCaptionCheck->IsChecked();
    UpdateCaption();
}

void TMainForm::ClearButtonClick(TObject* /*Sender*/)
{
    NotesMemo->SetText("");
}

void TMainForm::CloseButtonClick(TObject* /*Sender*/)
{
    Close();
}

void TMainForm::FoldersListChange(TObject* /*Sender*/)
{
    StatusLabel->SetText("Folder: " + FoldersList->SelectedItem());
}

void TMainForm::UpdateCaption()
{
    std::string caption = "Notes - " + TitleEdit->Text();
    if (PinnedCheck->IsChecked())
        caption += " (pinned)";
    const std::string priority = PriorityList->SelectedItem();
    // An empty selection adds nothing, nor does "Normal". A pinned note titled "Trip" with
    // priority "High" gives "Notes - Trip (pinned) (High)".
    if (FPriorityInCaption && !priority.empty() && priority != "Normal")
        caption += " (" + priority + ")";
    SetCaption(caption);
}

void TMainForm::AskToSave(bool& CanClose)
{
    if (!FNotesChanged)
        return;
    switch (MessageDlg("Save the changes to the notes?", mtConfirmation, {mbYes, mbNo, mbCancel}, mbYes)) {
    case mrYes:
        SaveNotes();
        return;
    case mrNo:
        return;
    default:
        // Only this path touches CanClose; the others leave the value the caller passed in.
        // Closing the question without an answer lands here too.
        CanClose = false;
        return;
    }
}

void TMainForm::SaveNotes()
{
    std::printf("Saved notes:\n%s\n", NotesMemo->Text().c_str());
    std::fflush(stdout);
    FNotesChanged = false;
}
