#include "ui/Edit.h"

const TClassInfo TEdit::ClassInfoData =
    ClassInfoFor<TEdit>({.Create = [](TComponent* Owner) -> TComponent* { return new TEdit(Owner); }});

TEdit::TEdit(TComponent* Owner) : TControl(Owner)
{
    SetInteractiveGestures({"LongTap", "DoubleTap"});
    ApplyPlatformDefaultSize();
}
