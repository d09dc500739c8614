#pragma once

#include "DescribedForm.h"
#include "FormDesign.h"

#include <string_view>

// The form being designed as the program will show it (TDescribedForm), laid out at the size the
// page gives it.
class TDesignerForm : public TDescribedForm {
public:
    // Its own class information, as every form class has.
    using ClassInfoOwner = TDesignerForm;
    using Inherited = TDescribedForm;
    static constexpr std::string_view ClassNameText = "TDesignerForm";
    static const TClassInfo ClassInfoData;

    // Shows the program's design (TheDesign).
    explicit TDesignerForm(TComponent* owner);

    // Replaces what the form shows with the design.
    void ShowDesign(const FormDesign& design);
};
