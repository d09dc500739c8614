#pragma once

#include "DescribedClass.h"
#include "FormDesign.h"

#include "ui/Form.h"

#include <memory>
#include <string_view>

// The form being designed as the program will show it: the design's compiled form read into this
// form, with its events bound to handlers that do nothing, laid out at the size the page gives it.
class TDesignerForm : public TForm {
public:
    // Its own class information, as every form class has; while a design is shown the form answers
    // with the class the design names instead.
    using ClassInfoOwner = TDesignerForm;
    using Inherited = TForm;
    static constexpr std::string_view ClassNameText = "TDesignerForm";
    static const TClassInfo ClassInfoData;
    const TClassInfo& ClassInfo() const noexcept override;

    // Shows the program's design (TheDesign).
    explicit TDesignerForm(TComponent* owner);

    // Replaces what the form shows with the design.
    void ShowDesign(const FormDesign& design);

private:
    std::unique_ptr<DescribedClass> FClass;
};
