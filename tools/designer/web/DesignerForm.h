#pragma once

#include "DescribedForm.h"
#include "FormDesign.h"

// The form being designed as the program will show it (TDescribedForm), laid out at the size the
// page gives it.
class TDesignerForm : public TDescribedForm {
    DECLARE_CLASS_INFO_DATA(TDesignerForm, TDescribedForm)

    // Shows the program's design (TheDesign).
    explicit TDesignerForm(TComponent* owner);

    // Replaces what the form shows with the design.
    void ShowDesign(const FormDesign& design);
};
