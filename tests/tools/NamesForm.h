#pragma once

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"

#include <string>
#include <utility>
#include <vector>

// A form whose class information the build generates from NamesForm.form: a class written in
// lower case, two events naming one handler, handlers of any access and noexcept.
class TNamesForm : public TForm {
    DECLARE_CLASS_INFO(TNamesForm, TForm)

    TButton* OkButton = nullptr;
    TEdit* InnerEdit = nullptr;
    TButton* OtherButton = nullptr;
    std::vector<std::pair<std::string, TObject*>> Calls;

    explicit TNamesForm(TComponent* Owner) : TForm(Owner) {}

private:
    void FormCreate(TObject* Sender) { Calls.emplace_back("create", Sender); }
    void ButtonClick(TObject* Sender) { Calls.emplace_back("click", Sender); }
    void EditChange(TObject* Sender) noexcept { Calls.emplace_back("change", Sender); }
};
