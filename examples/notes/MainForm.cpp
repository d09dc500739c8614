#include "MainForm.h"

#include "DetailsForm.h"

#include <ui/Application.h>

TMainForm* MainForm = nullptr;

namespace {
const PublishedField kFields[] = {
    PublishField<&TMainForm::TitleEdit>("TitleEdit"),
    PublishField<&TMainForm::DetailsButton>("DetailsButton"),
    PublishField<&TMainForm::NotesMemo>("NotesMemo"),
};

const PublishedMethod kMethods[] = {
    PublishMethod<&TMainForm::DetailsButtonClick>("DetailsButtonClick"),
    PublishMethod<&TMainForm::TitleEditChange>("TitleEditChange"),
};
}

const TClassInfo TMainForm::ClassInfoData = ClassInfoFor<TMainForm>({.Fields = kFields, .Methods = kMethods});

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
