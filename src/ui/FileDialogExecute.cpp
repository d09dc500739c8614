// Apart from the dialogs' class information, which formc reads without any platform: only a program
// that shows a dialog links the platform's RunFileDialog.
#include "ui/FileDialog.h"

#include "ui/Application.h"
#include "ui/Form.h"

bool TFileDialog::Execute()
{
    TForm* active = Application ? Application->ActiveForm() : nullptr;
    std::optional<std::string> chosen = RunFileDialog(Request(), active ? &active->Window() : nullptr);
    if (!chosen)
        return false;
    FFileName = std::move(*chosen);
    return true;
}

void TSaveDialog::FileSaved() const
{
    OfferSavedFile(FileName());
}
