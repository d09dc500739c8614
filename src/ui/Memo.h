#pragma once

#include "ui/Control.h"

// A multi-line text box.
class TMemo : public TControl {
public:
    static const TClassInfo ClassInfoData;
    const TClassInfo& ClassInfo() const noexcept override { return ClassInfoData; }

    explicit TMemo(TComponent* AOwner);

protected:
    NativeControlKind PeerKind() const noexcept override { return NativeControlKind::Memo; }
    TPointF PlatformDefaultSize() const noexcept override { return {200, 100}; }
};
