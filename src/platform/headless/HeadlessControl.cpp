#include "platform/headless/HeadlessControl.h"

#include "platform/headless/HeadlessWindow.h"

HeadlessControl::HeadlessControl(HeadlessWindow& window, NativeControlKind kind) : window_(window), kind_(kind)
{
    window_.AddControl(*this);
}

HeadlessControl::~HeadlessControl()
{
    window_.RemoveControl(*this);
}

void HeadlessControl::SetBounds(const TRectF& bounds)
{
    if (onMove_)
        onMove_(bounds);
    bounds_ = bounds;
}

void HeadlessControl::SetFocus()
{
    window_.SetFocusedControl(*this);
}

bool HeadlessControl::Focused() const
{
    return window_.FocusedControl() == this;
}
