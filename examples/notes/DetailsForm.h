#pragma once

#include <ui/Button.h>
#include <ui/Edit.h>
#include <ui/Form.h>
#include <ui/Memo.h>

// The second form: a text that fills it, a name box along the bottom left and a close button at
// the bottom right. The button only hides the form, so the main form shows it again as it was;
// the window's own close box frees it, and the main form builds a new one.
class TDetailsForm : public TForm {
    DECLARE_CLASS_INFO(TDetailsForm, TForm)

    TMemo* DetailsMemo = nullptr;
    TEdit* NameEdit = nullptr;
    TButton* CloseButton = nullptr;

    void CloseButtonClick(TObject* Sender);

    explicit TDetailsForm(TComponent* Owner);
    ~TDetailsForm() override;

private:
    bool FHideOnClose = false;
};

// The details form while one exists.
extern TDetailsForm* DetailsForm;
