/*
 * Gives TControl the native kind and default size of a text box; the rest is inherited.
 */
#pragma once

#include "ui/Control.h"

// A single-line text box.
class TEdit : public TControl {
    DECLARE_CLASS_INFO(TEdit, TControl)

    explicit TEdit(TComponent* Owner);

protected:
    NativeControlKind PeerKind() const noexcept override { return NativeControlKind::Edit; }
    TPointF PlatformDefaultSize() const noexcept override { return {100, 22}; }
};
