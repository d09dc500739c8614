#include "platform/headless/HeadlessControl.h"

#include "platform/headless/HeadlessWindow.h"

HeadlessControl::HeadlessControl(HeadlessWindow& window, NativeControlKind kind) : FWindow(window), FKind(kind)
{
    FWindow.AddControl(*this);
}

HeadlessControl::~HeadlessControl()
{
    FWindow.RemoveControl(*this);
}

void HeadlessControl::SetBounds(const TRectF& bounds)
{
    if (FOnMove)
        FOnMove(bounds);
    FBounds = bounds;
}

void HeadlessControl::SetFocus()
{
    FWindow.SetFocusedControl(this);
}

bool HeadlessControl::Focused() const
{
    return FWindow.FocusedControl() == this;
}
