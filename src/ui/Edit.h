#pragma once

#include "ui/Control.h"

// A single-line text box.
class TEdit : public TControl {
public:
    static const TClassInfo ClassInfoData;
    const TClassInfo& ClassInfo() const noexcept override { return ClassInfoData; }

    explicit TEdit(TComponent* AOwner);

protected:
    NativeControlKind PeerKind() const noexcept override { return NativeControlKind::Edit; }
    TPointF PlatformDefaultSize() const noexcept override { return {100, 22}; }
};
