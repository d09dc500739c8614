#pragma once

#include "ui/platform/NativeFileDialog.h"

#include <optional>
#include <string>
#include <vector>

// The simulated user's file dialogs: each request as it was made and the answers the test queued.
namespace HeadlessFileDialog {
struct Record {
    FileDialogRequest Request;
    // The window that owned the dialog, or null.
    const NativeFormWindow* Owner = nullptr;
};

// How the user ends the next dialog: the path picked, or nullopt to cancel. A dialog with no
// answer queued is a test's mistake (std::logic_error).
void AnswerNext(std::optional<std::string> path);
const std::vector<Record>& Shown();
// The paths the program said it had written through a save dialog, in order.
const std::vector<std::string>& Saved();
// Forgets the dialogs, the saved files and any answer still queued.
void Reset();
}
