#pragma once

#include <ui/Button.h>
#include <ui/CheckBox.h>
#include <ui/Edit.h>
#include <ui/Form.h>
#include <ui/Label.h>
#include <ui/Memo.h>
#include <ui/Panel.h>

#include <string_view>

// A form whose label, buttons, check boxes and panel mark mnemonics: each press the program sees is
// written into the log memo, one line each ("save", "fish", "hidden on", ...), for the platforms' tests.
class TMnemonicsForm : public TForm {
    DECLARE_CLASS_INFO(TMnemonicsForm, TForm)

    TLabel* NameLabel = nullptr;
    TEdit* NameEdit = nullptr;
    TButton* SaveButton = nullptr;
    TButton* FishButton = nullptr;
    TButton* DeleteButton = nullptr;
    TCheckBox* HiddenCheck = nullptr;
    TCheckBox* DeleteCheck = nullptr;
    TPanel* OptionsPanel = nullptr;
    TEdit* LaterEdit = nullptr;
    TEdit* FirstEdit = nullptr;
    TMemo* LogMemo = nullptr;

    void SaveButtonClick(TObject* Sender);
    void FishButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void HiddenCheckChange(TObject* Sender);
    void DeleteCheckChange(TObject* Sender);

    explicit TMnemonicsForm(TComponent* Owner) : TForm(Owner) {}

private:
    void Log(std::string_view line);
};

extern TMnemonicsForm* MnemonicsForm;
