#pragma once

#include "app/Unit1.h"

#include <string_view>

// The main form with a failure planted for the end-to-end tests of the error reports.
class TThrowingForm : public TForm1 {
public:
    enum class Failure { InFormCreate, InClickHandler, ForeignObjectInClickHandler };

    static const TClassInfo ClassInfoData;
    const TClassInfo& ClassInfo() const noexcept override { return ClassInfoData; }

    explicit TThrowingForm(TComponent* Owner);

    // Published handler of OnCreate in place of TForm1's.
    void FormCreate(TObject* Sender);

    static inline Failure Planted = Failure::InFormCreate;
};
