#pragma once

#include <ui/Button.h>
#include <ui/Edit.h>
#include <ui/Form.h>
#include <ui/Label.h>

#include <optional>
#include <string>

// Asks for the text to find: Enter presses OK and Escape Cancel.
class TFindForm : public TForm {
    DECLARE_CLASS_INFO(TFindForm, TForm)

    TLabel* FindLabel = nullptr;
    TEdit* FindEdit = nullptr;
    TButton* OkButton = nullptr;
    TButton* CancelButton = nullptr;

    explicit TFindForm(TComponent* Owner);
    ~TFindForm() override;

    // Shows the form modally, offering last; the text to find on OK, nothing on Cancel or when empty.
    std::optional<std::string> Ask(const std::string& last);
};

// The find form while one exists; the editor builds it on first use.
extern TFindForm* FindForm;
