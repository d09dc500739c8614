/*
 * Shows a form description in a window and shows it again when the file changes. Reload reads and
 * checks the text, then displays either the described form or a memo listing the problems. The
 * watcher thread only compares file stamps and queues Reload for the GUI thread instead of
 * touching the controls itself.
 */
#include "PreviewForm.h"

#include "DescriptionCheck.h"
#include "WholeFile.h"

#include "runtime/Exception.h"
#include "streaming/ObjectStreamWriter.h"
#include "ui/Application.h"
#include "ui/Memo.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <system_error>

namespace {
constexpr auto kPollInterval = std::chrono::milliseconds(200);
constexpr int kProblemsWidth = 560;
constexpr int kProblemsHeight = 200;

std::optional<TPreviewForm::FileStamp> StampOf(const std::filesystem::path& file)
{
    std::error_code error;
    // The error code overloads turn a missing or unreadable file into an empty stamp instead of an
    // exception on the watcher thread.
    const auto written = std::filesystem::last_write_time(file, error);
    const auto size = error ? 0 : std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    return TPreviewForm::FileStamp{written, size};
}
}

const TClassInfo TPreviewForm::ClassInfoData = ClassInfoFor<TPreviewForm>();
std::filesystem::path TPreviewForm::CommandLineFile;

TPreviewForm::TPreviewForm(TComponent* owner, std::filesystem::path file) :
    TDescribedForm(owner, ClassInfoData), FFile(std::move(file))
{
    // Taken before the first reading, so that a version saved meanwhile is read again.
    const std::optional<FileStamp> read = StampOf(FFile);
    Reload();
    FWatcher = std::jthread([this, read](std::stop_token stop) { WatchFile(stop, read); });
}

TPreviewForm::~TPreviewForm()
{
    // No reload the watcher queued may run on a form being destroyed.
    if (Application)
        Application->WaitForThread(FWatcher);
}

void TPreviewForm::Reload()
{
    // A file that cannot be read becomes text in the window, so the preview stays open until a
    // later save.
    try {
        ShowDescription(ReadWholeFile(FFile));
    } catch (const Exception& error) {
        ShowProblems(FFile.string() + ": error: " + error.Message());
    }
}

void TPreviewForm::ShowDescription(const std::string& text)
{
    const CheckedDescription checked = ParseAndCheck(text, StandardCheckContext());
    if (!checked.Problems.empty()) {
        std::string lines;
        for (const DescriptionProblem& problem : checked.Problems)
            lines += FormatProblem(FFile.string(), problem) + "\n";
        ShowProblems(lines);
        return;
    }
    ShowDescribed(checked.Names, ObjectStreamWriter::Write(checked.Tree));
}

void TPreviewForm::ShowProblems(const std::string& lines)
{
    ClearDescribed();
    SetCaption(FFile.filename().string() + " has errors");
    // The default size serves only a window without a client area; otherwise the present size is
    // kept.
    if (ClientWidth() < 1 || ClientHeight() < 1) {
        SetClientWidth(kProblemsWidth);
        SetClientHeight(kProblemsHeight);
    }
    auto* problems = new TMemo(this);
    problems->SetParent(this);
    problems->SetBounds(0, 0, static_cast<float>(ClientWidth()), static_cast<float>(ClientHeight()));
    problems->SetAnchors(TAnchors::Default().Include(akRight).Include(akBottom));
    problems->SetText(lines);
}

void TPreviewForm::WatchFile(std::stop_token stop, std::optional<FileStamp> seen)
{
    while (!stop.stop_requested()) {
        // A stop request is noticed only after this sleep, so ending the thread can take about 200
        // ms.
        std::this_thread::sleep_for(kPollInterval);
        const std::optional<FileStamp> now = StampOf(FFile);
        // Two empty stamps are equal, so a file that stays missing causes one reload, and its
        // return another.
        if (now == seen)
            continue;
        seen = now;
        if (!Application->QueueOnGuiThread([this] { Reload(); }))
            return;
    }
}
