/*
 * Registers the edit box's class, with OnChange in its own property table.
 */
#include "ui/Edit.h"

#include "ui/ControlEvents.h"

namespace {
const PropertyEntry kEditProperties[] = {kOnChangeProperty};
const PropertyTable kEditPropertyTable{kEditProperties};
}

const TClassInfo TEdit::ClassInfoData = ClassInfoFor<TEdit>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TEdit(Owner); }, .Properties = &kEditPropertyTable});

TEdit::TEdit(TComponent* Owner) : TControl(Owner)
{
    SetInteractiveGestures({"LongTap", "DoubleTap"});
    // Called here because TControl's constructor could not yet reach TEdit's size override.
    ApplyPlatformDefaultSize();
}
