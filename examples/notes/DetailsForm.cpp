#include "DetailsForm.h"

#include <runtime/ScopedValue.h>

TDetailsForm* DetailsForm = nullptr;

namespace {
const PublishedField kFields[] = {
    PublishField<&TDetailsForm::DetailsMemo>("DetailsMemo"),
    PublishField<&TDetailsForm::NameEdit>("NameEdit"),
    PublishField<&TDetailsForm::CloseButton>("CloseButton"),
};

const PublishedMethod kMethods[] = {
    PublishMethod<&TDetailsForm::CloseButtonClick>("CloseButtonClick"),
};
}

const TClassInfo TDetailsForm::ClassInfoData = ClassInfoFor<TDetailsForm>({.Fields = kFields, .Methods = kMethods});

TDetailsForm::TDetailsForm(TComponent* Owner) : TForm(Owner)
{
    OnClose = [this](TObject*, TCloseAction& Action) { Action = FHideOnClose ? caHide : caFree; };
}

TDetailsForm::~TDetailsForm()
{
    if (DetailsForm == this)
        DetailsForm = nullptr;
}

void TDetailsForm::CloseButtonClick(TObject* /*Sender*/)
{
    const ScopedValue hiding(FHideOnClose, true);
    Close();
}
