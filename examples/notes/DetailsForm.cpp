/*
 * Hides or frees the form on closing, depending on a flag that its own button raises.
 */
#include "DetailsForm.h"

#include <runtime/ScopedValue.h>

TDetailsForm* DetailsForm = nullptr;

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
    // Raised only around Close, so a later close by the window's box still frees the form.
    const ScopedValue hiding(FHideOnClose, true);
    Close();
}
