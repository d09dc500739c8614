#pragma once

#include <ui/FileDialog.h>
#include <ui/Form.h>
#include <ui/Label.h>
#include <ui/ListBox.h>
#include <ui/MainMenu.h>
#include <ui/Memo.h>
#include <ui/MenuItem.h>
#include <ui/Panel.h>
#include <ui/PopupMenu.h>

#include <string>

// The editor's main form: the text fills the middle, the files opened or saved lately run down the
// left, and a status bar along the bottom says the line count, whether the text is modified, and
// what Find found. Leaving unsaved text (New, Open, closing) asks whether to save it first.
class TEditorForm : public TForm {
    DECLARE_CLASS_INFO(TEditorForm, TForm)

    TListBox* RecentList = nullptr;
    TPanel* StatusPanel = nullptr;
    TLabel* StatusLabel = nullptr;
    TMemo* TextMemo = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* FileMenu = nullptr;
    TMenuItem* NewItem = nullptr;
    TMenuItem* OpenItem = nullptr;
    TMenuItem* SaveItem = nullptr;
    TMenuItem* SaveAsItem = nullptr;
    TMenuItem* FileSeparator = nullptr;
    TMenuItem* ExitItem = nullptr;
    TMenuItem* EditMenu = nullptr;
    TMenuItem* FindItem = nullptr;
    TMenuItem* StatusBarItem = nullptr;
    TMenuItem* SelectAllItem = nullptr;
    TMenuItem* HelpMenu = nullptr;
    TMenuItem* AboutItem = nullptr;
    TPopupMenu* MemoPopup = nullptr;
    TMenuItem* PopupSelectAllItem = nullptr;
    TMenuItem* PopupFindItem = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;

    // Published handlers, bound by the names the description gives.
    void NewItemClick(TObject* Sender);
    void OpenItemClick(TObject* Sender);
    void SaveItemClick(TObject* Sender);
    void SaveAsItemClick(TObject* Sender);
    void ExitItemClick(TObject* Sender);
    void FindItemClick(TObject* Sender);
    void StatusBarItemClick(TObject* Sender);
    void SelectAllItemClick(TObject* Sender);
    void AboutItemClick(TObject* Sender);
    void TextMemoChange(TObject* Sender);
    void RecentListChange(TObject* Sender);

    explicit TEditorForm(TComponent* Owner);

    // The file the text was last read from or written to; empty for a new text.
    const std::string& FileName() const noexcept { return FFileName; }
    bool Modified() const noexcept { return FModified; }

private:
    // Yes saves (false when the save was cancelled), No drops the changes, Cancel keeps them: true
    // when the text may go.
    bool MayDiscard();
    // Save As when the text has no file yet. False when the user cancelled the dialog or the write failed.
    bool Save();
    bool SaveAs();
    // False, after saying so, when the file cannot be written: the text stays modified.
    bool WriteTo(const std::string& path);
    void ReadFrom(const std::string& path);
    void Remember(const std::string& path);
    // The line count and, when the text differs from its file, "Modified".
    void ShowState();

    std::string FFileName;
    std::string FLastFind;
    bool FModified = false;
};

extern TEditorForm* EditorForm;
