#pragma once

#include "DescribedForm.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

// Shows a form description as the program would (TDescribedForm) and follows the file: each time
// it is saved the form is read again. While the file cannot be read or has problems, the window
// lists them, each at its place, instead of the form.
class TPreviewForm : public TDescribedForm {
    DECLARE_CLASS_INFO_DATA(TPreviewForm, TDescribedForm)

    // The file that a preview form built by the application (CreateForm) shows: the command line's.
    static std::filesystem::path CommandLineFile;

    explicit TPreviewForm(TComponent* owner) : TPreviewForm(owner, CommandLineFile) {}
    TPreviewForm(TComponent* owner, std::filesystem::path file);
    ~TPreviewForm() override;

    // Reads the file again and shows what it describes, or its problems.
    void Reload();

    // What tells one saved version of the file from the next; none while it is missing.
    struct FileStamp {
        std::filesystem::file_time_type Written;
        std::uintmax_t Size = 0;

        bool operator==(const FileStamp&) const = default;
    };

private:
    void ShowDescription(const std::string& text);
    void ShowProblems(const std::string& lines);
    void WatchFile(std::stop_token stop, std::optional<FileStamp> seen);

    const std::filesystem::path FFile;
    std::jthread FWatcher;
};
