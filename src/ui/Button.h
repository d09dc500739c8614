#pragma once

#include "ui/Control.h"

// A push button; its default size is 80 x 22.
class TButton : public TControl {
    DECLARE_CLASS_INFO(TButton, TControl)

    explicit TButton(TComponent* Owner);

protected:
    NativeControlKind PeerKind() const noexcept override { return NativeControlKind::Button; }
    TPointF PlatformDefaultSize() const noexcept override { return {80, 22}; }
};
