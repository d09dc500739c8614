#pragma once

#include <ui/Button.h>
#include <ui/Edit.h>
#include <ui/Form.h>
#include <ui/MainMenu.h>
#include <ui/Memo.h>

class TSecondForm : public TForm {
    DECLARE_CLASS_INFO(TSecondForm, TForm)

    // The description makes it a TMemo.
    TEdit* NotesMemo = nullptr;
    TButton* OkButton = nullptr;
    // No NameEdit, which the description nests in OkButton.
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* SaveItem = nullptr;

    // The description's OnCreate needs a Sender.
    void FormCreate();

private:
    void NameEditChange(TObject* Sender);
    // No OkButtonClick: only the first form has one. No SaveItemClick for the menu item.
};
