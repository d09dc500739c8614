/*
 * Stands in for the native file dialogs: RunFileDialog records the request and returns the oldest
 * queued answer. The state is one static script shared by the whole process, so an answer left
 * queued reaches a later test unless Reset runs.
 */
#include "platform/headless/HeadlessFileDialog.h"

#include <deque>
#include <stdexcept>

namespace {
struct FileDialogScript {
    std::deque<std::optional<std::string>> Answers;
    std::vector<HeadlessFileDialog::Record> Shown;
    std::vector<std::string> Saved;
};

FileDialogScript& Script()
{
    static FileDialogScript script;
    return script;
}
}

void HeadlessFileDialog::AnswerNext(std::optional<std::string> path)
{
    Script().Answers.push_back(std::move(path));
}

const std::vector<HeadlessFileDialog::Record>& HeadlessFileDialog::Shown()
{
    return Script().Shown;
}

const std::vector<std::string>& HeadlessFileDialog::Saved()
{
    return Script().Saved;
}

void HeadlessFileDialog::Reset()
{
    // References handed out by Shown and Saved stay valid and then see empty lists.
    Script() = {};
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request, NativeFormWindow* owner)
{
    FileDialogScript& script = Script();
    // Recorded first, so a dialog without an answer still appears in Shown.
    script.Shown.push_back({request, owner});
    if (script.Answers.empty())
        throw std::logic_error("headless: a file dialog was shown with no answer queued");
    std::optional<std::string> answer = std::move(script.Answers.front());
    script.Answers.pop_front();
    return answer;
}

void OfferSavedFile(const std::string& path)
{
    Script().Saved.push_back(path);
}
