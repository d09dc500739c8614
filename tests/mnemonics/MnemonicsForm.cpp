/*
 * Each handler passes one short line to Log, which appends it to the memo, so the memo's text
 * keeps the order of the presses.
 */
#include "MnemonicsForm.h"

#include <string>

TMnemonicsForm* MnemonicsForm = nullptr;

void TMnemonicsForm::SaveButtonClick(TObject* /*Sender*/)
{
    Log("save");
}

void TMnemonicsForm::FishButtonClick(TObject* /*Sender*/)
{
    Log("fish");
}

void TMnemonicsForm::DeleteButtonClick(TObject* /*Sender*/)
{
    Log("delete");
}

void TMnemonicsForm::HiddenCheckChange(TObject* /*Sender*/)
{
    Log(HiddenCheck->IsChecked() ? "hidden on" : "hidden off");
}

void TMnemonicsForm::DeleteCheckChange(TObject* /*Sender*/)
{
    Log(DeleteCheck->IsChecked() ? "delete too on" : "delete too off");
}

void TMnemonicsForm::Log(std::string_view line)
{
    // From an empty memo, "save" then "fish" gives "save\nfish\n".
    LogMemo->SetText(LogMemo->Text() + std::string(line) + "\n");
}
