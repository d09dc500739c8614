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
    SetCaption("Notes - " + TitleEdit->Text());
}
