#include "ui/Memo.h"

#include "ui/ControlEvents.h"
#include "ui/StoredValue.h"

namespace {
void DiscardViewportExtent(TObject&, const StreamValue& value)
{
    // The viewport follows from the memo's size: any number is dropped, another kind is an error.
    value.AsFloat();
}

void CheckDataDetectorTypes(TObject&, const StreamValue& value)
{
    // No kind of data is detected in the text; the stored set is checked and dropped.
    StoredValue::ToNames(value, {"PhoneNumber", "Link", "Address", "CalendarEvent"});
}

const PropertyEntry kMemoProperties[] = {
    {"DataDetectorTypes", CheckDataDetectorTypes},
    {"Viewport.Width", DiscardViewportExtent},
    {"Viewport.Height", DiscardViewportExtent},
    kOnChangeProperty,
};
const PropertyTable kMemoPropertyTable{kMemoProperties};
}

const TClassInfo TMemo::ClassInfoData = ClassInfoFor<TMemo>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TMemo(Owner); }, .Properties = &kMemoPropertyTable});

TMemo::TMemo(TComponent* Owner) : TControl(Owner)
{
    SetInteractiveGestures({"Pan", "LongTap", "DoubleTap"});
    ApplyPlatformDefaultSize();
}
