/*
 * Clears the global pointer with its form, so the main form can build another.
 */
#include "OptionsForm.h"

TOptionsForm* OptionsForm = nullptr;

TOptionsForm::TOptionsForm(TComponent* Owner) : TForm(Owner) {}

TOptionsForm::~TOptionsForm()
{
    if (OptionsForm == this)
        OptionsForm = nullptr;
}
