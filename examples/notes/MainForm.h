#pragma once

#include <ui/Button.h>
#include <ui/Edit.h>
#include <ui/Form.h>
#include <ui/Memo.h>

// The main form: a title box that stretches along the top, a button at the top right that opens
// the details, and a notes box that fills the rest.
class TMainForm : public TForm {
    DECLARE_CLASS_INFO(TMainForm, TForm)

    TEdit* TitleEdit = nullptr;
    TButton* DetailsButton = nullptr;
    TMemo* NotesMemo = nullptr;

    // Published handlers, bound by the names the description gives.
    void DetailsButtonClick(TObject* Sender);
    void TitleEditChange(TObject* Sender);

    explicit TMainForm(TComponent* Owner);
};

extern TMainForm* MainForm;
