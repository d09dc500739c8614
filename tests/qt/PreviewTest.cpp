// formc's preview on the Qt platform, run by the application's own loop while the test saves the
// file: each saved version is shown, a version with a problem gives way to the problem at its
// place, and a version without brings the form back.
#include "PreviewForm.h"

#include "ui/ProgramMain.h"
#include "ui/platform/PlatformFactory.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Description(const std::string& caption, const std::string& children)
{
    return "object Form1: TForm1\n"
           "  Caption = '" + caption + "'\n"
           "  ClientWidth = 300\n"
           "  ClientHeight = 200\n" + children + "end\n";
}

const std::string kEditAt8 = "  object Edit1: TEdit\n"
                             "    Position.X = 8.0\n"
                             "    Position.Y = 8.0\n"
                             "    Size.Width = 284.0\n"
                             "    Size.Height = 22.0\n"
                             "    OnChange = Edit1Change\n"
                             "  end\n";
// Both right edges are at 292 (16 + 276 and 217 + 75), 8 short of the client width of 300. The
// edit's left edge differs from kEditAt8, so the old version can't pass for this one.
const std::string kEditAt16AndButton = "  object Edit1: TEdit\n"
                                       "    Position.X = 16.0\n"
                                       "    Position.Y = 8.0\n"
                                       "    Size.Width = 276.0\n"
                                       "    Size.Height = 22.0\n"
                                       "  end\n"
                                       "  object Button1: TButton\n"
                                       "    Position.X = 217.0\n"
                                       "    Position.Y = 167.0\n"
                                       "    Size.Width = 75.0\n"
                                       "    Size.Height = 25.0\n"
                                       "    Anchors = [akRight, akBottom]\n"
                                       "    OnClick = Button1Click\n"
                                       "  end\n";
// Line 6, column 5: a property no edit box has.
const std::string kUnknownProperty = "  object Edit1: TEdit\n"
                                     "    Colour = 3\n"
                                     "  end\n";

// The title changes from step to step, so the window is found by being visible. This needs the
// preview to be the only visible top-level window; null means none is up yet.
QWidget* PreviewWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return window;
    return nullptr;
}

// Direct children only, so widgets that Qt nests inside a control are not counted.
template <class Peer>
std::vector<Peer*> Peers(QWidget& window)
{
    const auto found = window.findChildren<Peer*>(Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

// The count is checked before front(), which must not be called on an empty vector. A problem list
// still in the window fails the check, so a form drawn beside old problems doesn't count.
bool Shows(QWidget& window, const QString& title, const QRect& edit)
{
    const auto edits = Peers<QLineEdit>(window);
    return window.windowTitle() == title && edits.size() == 1 && edits.front()->geometry() == edit &&
           Peers<QPlainTextEdit>(window).empty();
}

// Only the start of the list is compared, so whatever follows the first problem's expected text is
// free to differ.
bool ShowsProblem(QWidget& window, const QString& title, const QString& problem)
{
    const auto lists = Peers<QPlainTextEdit>(window);
    return window.windowTitle() == title && lists.size() == 1 && lists.front()->toPlainText().startsWith(problem) &&
           Peers<QLineEdit>(window).empty();
}

// One step: what the test does to the file, then what the window must come to show.
struct Step {
    std::string What;
    // Runs once, when the step before it has been shown. The first step's is never called, so its
    // file has to be saved before the program starts.
    std::function<void()> Change;
    // Called on every poll until it returns true, so it must only look at the window.
    std::function<bool(QWidget&)> Shown;
};

// Shared with Await through the namespace, as PreviewMainWithSteps takes no arguments. The lambdas
// refer to the test's local file and place, so they may run only while the test body does.
std::vector<Step> steps;

// Polls from the application's loop, so that the preview's reloads run between the polls.
void Await(std::size_t index, std::chrono::steady_clock::time_point deadline)
{
    // Looked up anew at each poll, so no pointer is kept while the loop runs.
    QWidget* window = PreviewWindow();
    if (window && steps[index].Shown(*window)) {
        if (index + 1 == steps.size()) {
            window->close();
            return;
        }
        // The next step gets its own ten seconds, counted from its first poll. Neighbouring steps
        // expect different contents, so what is still on screen from this one can't satisfy the
        // next.
        steps[index + 1].Change();
        QTimer::singleShot(20, [index] { Await(index + 1, std::chrono::steady_clock::now() + std::chrono::seconds(10)); });
        return;
    }
    // Tested after the contents, so a version that shows up late but before this poll still
    // passes.
    if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the window never showed: " << steps[index].What;
        // Either way the loop has to end, or the test would hang instead of failing; without a
        // window there is nothing to close, so the application is told to quit.
        if (window)
            window->close();
        else
            QApplication::quit();
        return;
    }
    // The deadline is passed on unchanged, so all polls of one step share the same ten seconds.
    QTimer::singleShot(20, [index, deadline] { Await(index, deadline); });
}

TPreviewForm* PreviewForm = nullptr;

int PreviewMainWithSteps()
{
    // Queued before RunMainForm blocks; the timer can fire only once events are being processed.
    QTimer::singleShot(0, [] { Await(0, std::chrono::steady_clock::now() + std::chrono::seconds(10)); });
    return RunMainForm<TPreviewForm>(PreviewForm);
}

void Save(const std::filesystem::path& file, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the whole text is written before
    // the next poll is queued.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(PreviewTest, ShowsEachSavedVersionAndTheProblemsOfOneThatHasAny)
{
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("formc-preview-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "preview.form";
    const QString place = QString::fromStdString(file.string());
    Save(file, Description("Preview one", kEditAt8));
    steps = {
        {"the first version", [] {}, [](QWidget& w) { return Shows(w, "Preview one", {8, 8, 284, 22}); }},
        {"a saved change: the edit moved, a button anchored to the corner",
         [&] { Save(file, Description("Preview two", kEditAt16AndButton)); },
         [](QWidget& w) {
             const auto buttons = Peers<QPushButton>(w);
             return Shows(w, "Preview two", {16, 8, 276, 22}) && buttons.size() == 1 &&
                    buttons.front()->geometry() == QRect(217, 167, 75, 25);
         }},
        {"the problem at its place", [&] { Save(file, Description("Preview three", kUnknownProperty)); },
         [&](QWidget& w) {
             return ShowsProblem(w, "preview.form has errors", place + ":6:5: error: TEdit has no property Colour");
         }},
        {"the file gone", [&] { std::filesystem::remove(file); },
         [&](QWidget& w) { return ShowsProblem(w, "preview.form has errors", place + ": error: cannot open"); }},
        {"the form back", [&] { Save(file, Description("Preview one", kEditAt8)); },
         [](QWidget& w) { return Shows(w, "Preview one", {8, 8, 284, 22}); }},
    };
    // Set before RunProgram, since the form is created inside it.
    TPreviewForm::CommandLineFile = file;
    char name[] = "formc_preview_test";
    char* argv[] = {name, nullptr};
    const auto platform = CreatePlatform(1, argv, {});
    // A plain expectation, so the folder is removed even when the exit code is wrong.
    EXPECT_EQ(RunProgram(*platform, PreviewMainWithSteps), 0);
    std::filesystem::remove_all(folder);
}

} // namespace
