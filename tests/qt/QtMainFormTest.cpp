// The real main form on the Qt platform, run by the application's own loop: after resizes that
// the window system delivers, each native widget stands where the anchor rules put it.
#include "Form1Expected.h"
#include "app/AppMain.h"
#include "ui/Form.h"
#include "ui/ProgramForms.h"
#include "ui/ProgramMain.h"
#include "ui/platform/PlatformFactory.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

namespace {

const QString kTitle = QString::fromUtf8(Form1Expected::kTitle);

QWidget* WindowTitled(const QString& title)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::ranges::find_if(windows, [&](QWidget* w) { return w->windowTitle() == title; });
    return found != windows.end() ? *found : nullptr;
}

QRect ToRect(Form1Expected::Bounds b)
{
    return {b.Left, b.Top, b.Width, b.Height};
}

template <class Peer>
QRect PeerGeometry(QWidget& window)
{
    const auto peers = window.findChildren<Peer*>(Qt::FindDirectChildrenOnly);
    return peers.size() == 1 ? peers.front()->geometry() : QRect();
}

// The steps run inside the application's loop once the main window is up, each as a message of
// its own (so that what a step releases is freed before the next), then the main window closes.
std::vector<std::function<void(QWidget&)>> steps;

void RunStep(std::size_t index, QWidget& window)
{
    if (index == steps.size() || testing::Test::HasFatalFailure()) {
        window.close();
        return;
    }
    steps[index](window);
    QTimer::singleShot(0, [index, &window] { RunStep(index + 1, window); });
}

int AppMainWithSteps()
{
    QTimer::singleShot(0, [] {
        QWidget* window = nullptr;
        const bool shown = QTest::qWaitFor([&] { return (window = WindowTitled(kTitle)) != nullptr && window->isVisible(); },
                                           10000);
        if (!shown || !QTest::qWaitForWindowExposed(window)) {
            ADD_FAILURE() << "the main window never appeared";
            if (window != nullptr)
                window->close();
            return;
        }
        RunStep(0, *window);
    });
    return AppMain();
}

int RunProgramOnQt(int (*appMain)())
{
    char name[] = "qt_main_form_test";
    char* argv[] = {name, nullptr};
    const auto platform = CreatePlatform(1, argv, ProgramForms());
    return RunProgram(*platform, appMain);
}

int RunWithSteps(std::vector<std::function<void(QWidget&)>> body)
{
    steps = std::move(body);
    return RunProgramOnQt(AppMainWithSteps);
}

int RunWithScript(std::function<void(QWidget&)> script)
{
    return RunWithSteps({std::move(script)});
}

// Runs once the loop has started; a worker started here has to close the main window.
std::function<void()> atStart;

int AppMainWithStart()
{
    QTimer::singleShot(0, atStart);
    return AppMain();
}

struct SizeCase {
    int width;
    int height;
};

TEST(QtMainFormTest, WidgetsFollowTheAnchorRulesAfterWindowSystemResizes)
{
    const SizeCase sizes[] = {{529, 312}, {629, 362}, {400, 200}, {1200, 300}, {300, 900}, {100, 40}, {529, 312}};
    const int exitCode = RunWithScript([&](QWidget& window) {
        for (const SizeCase& size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
            window.windowHandle()->resize(size.width, size.height);
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(size.width, size.height); }, 10000));
            // Whole client sizes give whole results, so the rounding to pixels changes nothing.
            const Form1Expected::Layout expected = Form1Expected::At(size.width, size.height);
            // The window's size comes before the pass that places its controls; wait for the pass,
            // then say which control is off if it never comes.
            static_cast<void>(QTest::qWaitFor(
                [&] {
                    return PeerGeometry<QPlainTextEdit>(window) == ToRect(expected.Memo) &&
                           PeerGeometry<QLineEdit>(window) == ToRect(expected.Edit) &&
                           PeerGeometry<QPushButton>(window) == ToRect(expected.Button);
                },
                10000));
            EXPECT_EQ(PeerGeometry<QPlainTextEdit>(window), ToRect(expected.Memo));
            EXPECT_EQ(PeerGeometry<QLineEdit>(window), ToRect(expected.Edit));
            EXPECT_EQ(PeerGeometry<QPushButton>(window), ToRect(expected.Button));
        }
    });
    EXPECT_EQ(exitCode, 0);
}

TEST(QtMainFormTest, FocusStartsNowhereAndTabFollowsOurOrder)
{
    const int exitCode = RunWithScript([](QWidget& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
        const char* const expected[] = {"QPlainTextEdit", "QPushButton", "QLineEdit", "QPlainTextEdit"};
        for (const char* className : expected) {
            QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
            QTest::keyClick(target, Qt::Key_Tab);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 5000));
            EXPECT_STREQ(QApplication::focusWidget()->metaObject()->className(), className);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_STREQ(QApplication::focusWidget()->metaObject()->className(), "QLineEdit");
        EXPECT_TRUE(window.findChild<QPlainTextEdit*>()->toPlainText().isEmpty());
    });
    EXPECT_EQ(exitCode, 0);
}

// A second form's whole life: shown, hidden by Close (caHide) and by the window manager's close,
// shown again, then freed by a close with caFree; the main form stays up until its own close.
TEST(QtMainFormTest, SecondFormHidesShowsAgainAndIsFreed)
{
    const QString secondTitle = QStringLiteral("Second form");
    TForm* second = nullptr;
    const auto secondWindow = [&] { return WindowTitled(secondTitle); };
    const auto waitShown = [&](bool shown) {
        return QTest::qWaitFor([&] { return secondWindow() != nullptr && secondWindow()->isVisible() == shown; }, 10000);
    };
    const int exitCode = RunWithSteps({
        [&](QWidget&) {
            second = new TForm(Application, 0);
            second->SetCaption(secondTitle.toStdString());
            second->Show();
            ASSERT_TRUE(waitShown(true));
            second->Close();
            EXPECT_TRUE(waitShown(false)) << "Close with caHide hides the window";
            EXPECT_EQ(Application->Components().size(), 2u);
        },
        [&](QWidget&) {
            second->Show();
            ASSERT_TRUE(waitShown(true)) << "a hidden form shows again";
            QWidget* window = secondWindow();
            window->close();
            EXPECT_TRUE(waitShown(false)) << "the window manager's close hides it too";
            EXPECT_EQ(secondWindow(), window) << "the same window, only hidden";
            second->OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
            second->Show();
            ASSERT_TRUE(waitShown(true));
            second->Close();
        },
        [&](QWidget& main) {
            EXPECT_EQ(secondWindow(), nullptr) << "caFree destroyed the form and its window";
            EXPECT_EQ(Application->Components().size(), 1u);
            EXPECT_TRUE(main.isVisible());
        },
    });
    EXPECT_EQ(exitCode, 0);
}

// Nothing but the worker's call is left to wake the loop once it waits in Qt's dispatcher.
TEST(QtMainFormTest, AWorkersCallWakesTheWaitingLoop)
{
    const std::thread::id guiThread = std::this_thread::get_id();
    std::thread worker;
    bool ran = false;
    std::thread::id ranOn;
    atStart = [&] {
        TApplication* application = Application;
        worker = std::thread([&, application] {
            ran = application->RunOnGuiThread([&] {
                ranOn = std::this_thread::get_id();
                WindowTitled(kTitle)->close();
            });
        });
    };
    const int exitCode = RunProgramOnQt(AppMainWithStart);
    worker.join();
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, guiThread);
    EXPECT_EQ(exitCode, 0);
}

} // namespace
