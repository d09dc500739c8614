/*
 * Each button first runs its dialog and touches the memo or the disk only after a choice, leaving
 * the path or "cancelled" in the edit.
 */
#include "PickerForm.h"

#include <fstream>
#include <iterator>
#include <string>

TPickerForm* PickerForm = nullptr;

void TPickerForm::OpenButtonClick(TObject* /*Sender*/)
{
    if (!OpenDialog1->Execute()) {
        PathEdit->SetText("cancelled");
        return;
    }
    std::ifstream in(OpenDialog1->FileName(), std::ios::binary);
    TextMemo->SetText(std::string(std::istreambuf_iterator<char>(in), {}));
    PathEdit->SetText(OpenDialog1->FileName());
}

void TPickerForm::SaveButtonClick(TObject* /*Sender*/)
{
    if (!SaveDialog1->Execute()) {
        PathEdit->SetText("cancelled");
        return;
    }
    // The temporary stream is flushed and closed when this statement ends, before FileSaved is
    // called.
    std::ofstream(SaveDialog1->FileName(), std::ios::binary) << TextMemo->Text();
    SaveDialog1->FileSaved();
    PathEdit->SetText(SaveDialog1->FileName());
}
