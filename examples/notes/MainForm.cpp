#include "MainForm.h"

#include "DetailsForm.h"

#include <ui/Application.h>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(TComponent* Owner) : TForm(Owner) {}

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
    if (!priority.empty() && priority != "Normal")
        caption += " (" + priority + ")";
    SetCaption(caption);
}
