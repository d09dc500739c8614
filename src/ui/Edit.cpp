#include "ui/Edit.h"

const TClassInfo TEdit::ClassInfoData{.Name = "TEdit",
                                      .Parent = &TControl::ClassInfoData,
                                      .Create = [](TComponent* owner) -> TComponent* { return new TEdit(owner); }};

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner)
{
    SetInteractiveGestures({"LongTap", "DoubleTap"});
    ApplyPlatformDefaultSize();
}
