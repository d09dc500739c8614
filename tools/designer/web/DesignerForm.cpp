#include "DesignerForm.h"

#include "DesignerProgram.h"

#include <cstdint>
#include <vector>

const TClassInfo TDesignerForm::ClassInfoData = ClassInfoFor<TDesignerForm>();

TDesignerForm::TDesignerForm(TComponent* owner) : TForm(owner, 0)
{
    ShowDesign(TheDesign());
}

const TClassInfo& TDesignerForm::ClassInfo() const noexcept
{
    return FClass ? FClass->Info() : ClassInfoData;
}

void TDesignerForm::ShowDesign(const FormDesign& design)
{
    DestroyComponents();
    FClass = std::make_unique<DescribedClass>(design.Names());
    // A caption the design leaves out is the bare form's.
    SetCaption("");
    const std::vector<std::uint8_t> stream = design.Stream();
    ReadDescription(stream);
    if (!Visible())
        return;
    // The description asked for its design size, but a shown window keeps the size the page gives
    // it: the controls are placed for that size, from the rules they took at the design size.
    const ClientSize shown = Window().GetClientSize();
    SetClientWidth(shown.Width);
    SetClientHeight(shown.Height);
    LayoutChildren(shown.Width, shown.Height);
}
