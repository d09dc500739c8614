#pragma once

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Memo.h"

// The main form: a memo that fills the window, and an edit and a button along its top right edge.
// Everything about its window and controls comes from its stored description and FormCreate.
class TForm1 : public TForm {
    DECLARE_CLASS_INFO(TForm1, TForm)

    // Published fields, filled by name while the stored description is read.
    TMemo* Memo1 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;

    // Published handler of OnCreate: gives the controls their anchors.
    void FormCreate(TObject* Sender);

    explicit TForm1(TComponent* Owner);
    TForm1(TComponent* Owner, int Dummy);
    ~TForm1() override;
};

// The main form, set by the application object. C linkage gives it the plain symbol that the
// Windows executable's export list names.
extern "C" TForm1* Form1;
