#include "ui/Edit.h"

const TClassInfo TEdit::ClassInfoData =
    ClassInfoFor<TEdit>({.Create = [](TComponent* owner) -> TComponent* { return new TEdit(owner); }});

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner)
{
    SetInteractiveGestures({"LongTap", "DoubleTap"});
    ApplyPlatformDefaultSize();
}
