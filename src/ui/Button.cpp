#include "ui/Button.h"

const TClassInfo TButton::ClassInfoData =
    ClassInfoFor<TButton>({.Create = [](TComponent* owner) -> TComponent* { return new TButton(owner); }});

TButton::TButton(TComponent* AOwner) : TControl(AOwner)
{
    ApplyPlatformDefaultSize();
}
