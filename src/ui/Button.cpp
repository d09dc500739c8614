#include "ui/Button.h"

const TClassInfo TButton::ClassInfoData =
    ClassInfoFor<TButton>({.Create = [](TComponent* Owner) -> TComponent* { return new TButton(Owner); }});

TButton::TButton(TComponent* Owner) : TControl(Owner)
{
    ApplyPlatformDefaultSize();
}
