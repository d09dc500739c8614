#pragma once

#include "runtime/Component.h"
#include "ui/platform/NativeFileDialog.h"

#include <optional>
#include <string>
#include <utility>

// A modal dialog in which the user picks a file: its properties make the request, Execute shows it.
// A component of its form, not a control: it has no place on the form.
class TFileDialog : public TComponent {
    DECLARE_CLASS_INFO(TFileDialog, TComponent)

    const std::string& Title() const noexcept { return FTitle; }
    // Empty: the platform's own title ("Open", "Save As").
    void SetTitle(std::string title) { FTitle = std::move(title); }
    const std::string& Filter() const noexcept { return FFilter; }
    // "Text files (*.txt)|*.txt|All files (*.*)|*.*"; a malformed text is refused (EArgumentException
    // saying what is wrong with it).
    void SetFilter(std::string filter);
    // The filter selected first, counted from 1; a value beyond the filters selects the first.
    int FilterIndex() const noexcept { return FFilterIndex; }
    void SetFilterIndex(int index) noexcept { FFilterIndex = index; }
    // Added to a chosen name that has none, without its dot ("txt"); a leading dot is dropped.
    const std::string& DefaultExt() const noexcept { return FDefaultExt; }
    void SetDefaultExt(std::string extension);
    // The name offered first; after Execute returned true, the path the user chose.
    const std::string& FileName() const noexcept { return FFileName; }
    void SetFileName(std::string name) { FFileName = std::move(name); }

    // Shows the dialog modal to the active form. True when the user picked a file, whose path is then
    // FileName; false when the user cancelled, FileName unchanged. Inline, so that the platform's
    // dialog is linked from the program's own code, ahead of the platform's library, and only into a
    // program that shows one.
    bool Execute()
    {
        std::optional<std::string> chosen = RunFileDialog(Request(), ActiveFormWindow());
        if (chosen)
            FFileName = std::move(*chosen);
        return chosen.has_value();
    }
    // What Execute asks the platform for.
    FileDialogRequest Request() const;

protected:
    TFileDialog(TComponent* Owner, FileDialogRequest::Kind purpose) : TComponent(Owner), FPurpose(purpose) {}

private:
    // The active form's window, or null.
    static NativeFormWindow* ActiveFormWindow();

    FileDialogRequest::Kind FPurpose;
    std::string FTitle;
    std::string FFilter;
    int FFilterIndex = 1;
    std::string FDefaultExt;
    std::string FFileName;
};

// Picks a file that exists, to read.
class TOpenDialog : public TFileDialog {
    DECLARE_CLASS_INFO(TOpenDialog, TFileDialog)

    explicit TOpenDialog(TComponent* Owner) : TFileDialog(Owner, FileDialogRequest::Kind::Open) {}
};

// Picks a name to write to; the user confirms replacing a file that exists.
class TSaveDialog : public TFileDialog {
    DECLARE_CLASS_INFO(TSaveDialog, TFileDialog)

    explicit TSaveDialog(TComponent* Owner) : TFileDialog(Owner, FileDialogRequest::Kind::Save) {}

    // Call once the program has written FileName: in the browser, whose files live in the program's
    // memory, the page then offers the file as a download; elsewhere the file is where the user
    // chose already and this does nothing. Inline as Execute is.
    void FileSaved() const { OfferSavedFile(FileName()); }
};
