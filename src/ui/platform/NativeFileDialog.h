#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class NativeFormWindow;

// One line of a file dialog's type list: "Text files" with the patterns "*.txt", "*.log".
struct FileFilter {
    std::string Description;
    std::vector<std::string> Patterns;

    bool operator==(const FileFilter&) const = default;
};

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind Purpose = Kind::Open;
    std::string Title;
    std::vector<FileFilter> Filters;
    // The filter selected first, an index into Filters.
    std::size_t FilterIndex = 0;
    // Added to a chosen name that has no extension, without its dot ("txt"); empty adds none.
    std::string DefaultExt;
    // The name offered first, with or without a folder.
    std::string FileName;
};

// Shows the platform's modal file dialog; the path chosen, or none when the user cancelled.
// owner: the window that takes no input meanwhile, or null. Implemented once by each platform
// library, and linked only into programs that open a file dialog.
std::optional<std::string> RunFileDialog(const FileDialogRequest& request, NativeFormWindow* owner);

// The program has written the file at a path a save dialog gave. In the browser, whose files live in
// the program's memory, the page offers it as a download; elsewhere it is where the user chose, and
// nothing happens. Linked as RunFileDialog is.
void OfferSavedFile(const std::string& path);
