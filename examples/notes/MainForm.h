#pragma once

#include <ui/Button.h>
#include <ui/CheckBox.h>
#include <ui/Edit.h>
#include <ui/Form.h>
#include <ui/Label.h>
#include <ui/ListBox.h>
#include <ui/Memo.h>
#include <ui/Panel.h>

// The main form: a list of folders docked to the left and a status bar docked to the bottom; beside
// the list, a labelled title box that stretches along the top, a button at the top right that opens
// the details, a notes box that fills the middle, a labelled priority list and a pin box beside it,
// and a panel of actions along the bottom whose buttons keep to its right edge. Options opens the
// modal options form; closing with notes typed since the start asks whether to save them.
class TMainForm : public TForm {
    DECLARE_CLASS_INFO(TMainForm, TForm)

    TLabel* TitleLabel = nullptr;
    TEdit* TitleEdit = nullptr;
    TButton* DetailsButton = nullptr;
    TMemo* NotesMemo = nullptr;
    TLabel* PriorityLabel = nullptr;
    TListBox* PriorityList = nullptr;
    TCheckBox* PinnedCheck = nullptr;
    TPanel* ActionsPanel = nullptr;
    TButton* OptionsButton = nullptr;
    TButton* ClearButton = nullptr;
    TButton* CloseButton = nullptr;
    TListBox* FoldersList = nullptr;
    TPanel* StatusPanel = nullptr;
    TLabel* StatusLabel = nullptr;

    // Published handlers, bound by the names the description gives.
    void DetailsButtonClick(TObject* Sender);
    void TitleEditChange(TObject* Sender);
    void PinnedCheckChange(TObject* Sender);
    void PriorityListChange(TObject* Sender);
    void NotesMemoChange(TObject* Sender);
    void OptionsButtonClick(TObject* Sender);
    void ClearButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void FoldersListChange(TObject* Sender);

    explicit TMainForm(TComponent* Owner);

private:
    // The caption says the title, whether the note is pinned, and its priority unless it is Normal
    // or the options leave it out.
    void UpdateCaption();
    // Yes saves the notes, No drops them, Cancel keeps the form open.
    void AskToSave(bool& CanClose);
    // The example's saving: the notes go to the standard output.
    void SaveNotes();

    bool FPriorityInCaption = true;
    bool FNotesChanged = false;
};

extern TMainForm* MainForm;
