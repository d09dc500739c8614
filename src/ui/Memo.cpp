#include "ui/Memo.h"

#include "streaming/PropertyTable.h"

namespace {
// No kind of data is detected in the text and the viewport follows from the memo's size: these
// values are checked and dropped.
constexpr std::string_view kDataDetectorNames[] = {"PhoneNumber", "Link", "Address", "CalendarEvent"};

const PropertyEntry kMemoProperties[] = {
    {"DataDetectorTypes", ValueRule::Set(kDataDetectorNames)},
    {"Viewport.Width", ValueRule::Number()},
    {"Viewport.Height", ValueRule::Number()},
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
