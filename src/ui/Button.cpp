#include "ui/Button.h"

#include "ui/ControlEvents.h"

namespace {
const PropertyEntry kButtonProperties[] = {kOnClickProperty};
const PropertyTable kButtonPropertyTable{kButtonProperties};
}

const TClassInfo TButton::ClassInfoData = ClassInfoFor<TButton>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TButton(Owner); }, .Properties = &kButtonPropertyTable});

TButton::TButton(TComponent* Owner) : TControl(Owner)
{
    ApplyPlatformDefaultSize();
}
