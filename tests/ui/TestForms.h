#pragma once

#include "runtime/Exception.h"
#include "ui/Form.h"

// Forms for the application tests. None reads a stored description unless it says so.

// A form built by CreateNew with a 300 x 200 client area.
class TBareForm : public TForm {
public:
    static inline const TClassInfo ClassInfoData{.Name = "TBareForm", .Parent = &TForm::ClassInfoData};
    const TClassInfo& ClassInfo() const noexcept override { return ClassInfoData; }

    explicit TBareForm(TComponent* Owner) : TForm(Owner, 0)
    {
        SetClientWidth(300);
        SetClientHeight(200);
    }
};

// Its constructor throws once the native window exists.
class TThrowingConstructorForm : public TForm {
public:
    static inline const TClassInfo ClassInfoData{.Name = "TThrowingConstructorForm", .Parent = &TForm::ClassInfoData};
    const TClassInfo& ClassInfo() const noexcept override { return ClassInfoData; }

    explicit TThrowingConstructorForm(TComponent* Owner) : TForm(Owner, 0) { throw Exception("constructor failed"); }
};

// Uses the Create constructor, but no stored description exists for it.
class TUndescribedForm : public TForm {
public:
    static inline const TClassInfo ClassInfoData{.Name = "TUndescribedForm", .Parent = &TForm::ClassInfoData};
    const TClassInfo& ClassInfo() const noexcept override { return ClassInfoData; }

    explicit TUndescribedForm(TComponent* Owner) : TForm(Owner) {}
};

// Its OnCreate throws.
class TThrowingCreateForm : public TBareForm {
public:
    static inline const TClassInfo ClassInfoData{.Name = "TThrowingCreateForm", .Parent = &TBareForm::ClassInfoData};
    const TClassInfo& ClassInfo() const noexcept override { return ClassInfoData; }

    explicit TThrowingCreateForm(TComponent* Owner) : TBareForm(Owner)
    {
        OnCreate = [](TObject*) { throw Exception("OnCreate failed"); };
    }
};
