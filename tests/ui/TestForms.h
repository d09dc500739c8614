#pragma once

#include "runtime/Exception.h"
#include "ui/Form.h"

// Forms for the application tests. None reads a stored description unless it says so.

// A form built by CreateNew with a 300 x 200 client area.
class TBareForm : public TForm {
    DECLARE_CLASS_INFO(TBareForm, TForm)

    explicit TBareForm(TComponent* Owner) : TForm(Owner, 0)
    {
        SetClientWidth(300);
        SetClientHeight(200);
    }
};

// Its constructor throws once the native window exists.
class TThrowingConstructorForm : public TForm {
    DECLARE_CLASS_INFO(TThrowingConstructorForm, TForm)

    explicit TThrowingConstructorForm(TComponent* Owner) : TForm(Owner, 0) { throw Exception("constructor failed"); }
};

// Uses the Create constructor, but no stored description exists for it.
class TUndescribedForm : public TForm {
    DECLARE_CLASS_INFO(TUndescribedForm, TForm)

    explicit TUndescribedForm(TComponent* Owner) : TForm(Owner) {}
};

// Its OnCreate throws.
class TThrowingCreateForm : public TBareForm {
    DECLARE_CLASS_INFO(TThrowingCreateForm, TBareForm)

    explicit TThrowingCreateForm(TComponent* Owner) : TBareForm(Owner)
    {
        OnCreate = [](TObject*) { throw Exception("OnCreate failed"); };
    }
};

inline const TClassInfo TBareForm::ClassInfoData = ClassInfoFor<TBareForm>();
inline const TClassInfo TThrowingConstructorForm::ClassInfoData = ClassInfoFor<TThrowingConstructorForm>();
inline const TClassInfo TUndescribedForm::ClassInfoData = ClassInfoFor<TUndescribedForm>();
inline const TClassInfo TThrowingCreateForm::ClassInfoData = ClassInfoFor<TThrowingCreateForm>();
