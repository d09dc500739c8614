#pragma once

#include <ui/Button.h>
#include <ui/Edit.h>
#include <ui/FileDialog.h>
#include <ui/Form.h>
#include <ui/Memo.h>

// A form that opens and saves text files through the file dialogs: the path of the last file in
// the edit ("cancelled" after a cancel), its text in the memo.
class TPickerForm : public TForm {
    DECLARE_CLASS_INFO(TPickerForm, TForm)

    TEdit* PathEdit = nullptr;
    TButton* OpenButton = nullptr;
    TButton* SaveButton = nullptr;
    TMemo* TextMemo = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;

    void OpenButtonClick(TObject* Sender);
    void SaveButtonClick(TObject* Sender);

    explicit TPickerForm(TComponent* Owner) : TForm(Owner) {}
};

extern TPickerForm* PickerForm;
