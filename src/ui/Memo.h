/*
 * Gives TControl's creation and sizing hooks the memo's native peer kind and its default size, 200
 * by 100.
 */
#pragma once

#include "ui/Control.h"

// A multi-line text box.
class TMemo : public TControl {
    DECLARE_CLASS_INFO(TMemo, TControl)

    explicit TMemo(TComponent* Owner);

protected:
    NativeControlKind PeerKind() const noexcept override { return NativeControlKind::Memo; }
    TPointF PlatformDefaultSize() const noexcept override { return {200, 100}; }
};
