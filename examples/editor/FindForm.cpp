/*
 * Asks for the search text and clears the global pointer when its form is destroyed, so the
 * editor's null test stays valid.
 */
#include "FindForm.h"

TFindForm* FindForm = nullptr;

TFindForm::TFindForm(TComponent* Owner) : TForm(Owner) {}

TFindForm::~TFindForm()
{
    if (FindForm == this)
        FindForm = nullptr;
}

std::optional<std::string> TFindForm::Ask(const std::string& last)
{
    FindEdit->SetText(last);
    if (ShowModal() != mrOk || FindEdit->Text().empty())
        return std::nullopt;
    return FindEdit->Text();
}
