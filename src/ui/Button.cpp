#include "ui/Button.h"

const TClassInfo TButton::ClassInfoData{.Name = "TButton",
                                        .Parent = &TControl::ClassInfoData,
                                        .Create = [](TComponent* owner) -> TComponent* { return new TButton(owner); }};

TButton::TButton(TComponent* AOwner) : TControl(AOwner)
{
    ApplyPlatformDefaultSize();
}
