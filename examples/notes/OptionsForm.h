#pragma once

#include <ui/Button.h>
#include <ui/CheckBox.h>
#include <ui/Form.h>

// The options, shown modally by the main form: a check box, and OK and Cancel at the bottom right.
// Enter presses OK and Escape Cancel; the main form puts the option in force only on OK.
class TOptionsForm : public TForm {
    DECLARE_CLASS_INFO(TOptionsForm, TForm)

    TCheckBox* PriorityInCaptionCheck = nullptr;
    TButton* OkButton = nullptr;
    TButton* CancelButton = nullptr;

    explicit TOptionsForm(TComponent* Owner);
    ~TOptionsForm() override;
};

// The options form while one exists; the main form builds it on first use.
extern TOptionsForm* OptionsForm;
