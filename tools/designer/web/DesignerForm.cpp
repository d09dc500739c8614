#include "DesignerForm.h"

#include "DesignerProgram.h"

const TClassInfo TDesignerForm::ClassInfoData = ClassInfoFor<TDesignerForm>();

TDesignerForm::TDesignerForm(TComponent* owner) : TDescribedForm(owner, ClassInfoData)
{
    ShowDesign(TheDesign());
}

void TDesignerForm::ShowDesign(const FormDesign& design)
{
    ShowDescribed(design.Names(), design.Stream());
    if (!Visible())
        return;
    // The description asked for its design size, but a shown window keeps the size the page gives
    // it: the controls are placed for that size, from the rules they took at the design size.
    const ClientSize shown = Window().GetClientSize();
    SetClientWidth(shown.Width);
    SetClientHeight(shown.Height);
    LayoutChildren(shown.Width, shown.Height);
}
