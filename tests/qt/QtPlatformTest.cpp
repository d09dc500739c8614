// The Qt platform's real widgets driven through the platform boundary with a recording form.
#include "platform/qt/QtControl.h"
#include "platform/qt/QtFormWindow.h"
#include "platform/qt/QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

const std::uint8_t kFormBytes[] = {'T', 'P', 'F', '0'};
const DataResource kResources[] = {{"TFORM1", kFormBytes}};
const char* const kTitle = "FMX フォームのサイズ変更にコンポーネント位置を追従";

struct RecordingEvents final : FormWindowEvents {
    int resizes = 0;
    WindowSizes lastSizes;
    int closes = 0;
    std::vector<bool> tabs;
    std::vector<NativeControl*> clicks;
    std::function<void()> onResize;

    void WindowResized(const WindowSizes& sizes) override
    {
        ++resizes;
        lastSizes = sizes;
        if (onResize)
            onResize();
    }
    void CloseRequested() override { ++closes; }
    void TabPressed(bool backward) override { tabs.push_back(backward); }
    void ControlClicked(NativeControl& control) override { clicks.push_back(&control); }
    void ControlChanged(NativeControl& control) override { changes.push_back(&control); }
    bool MnemonicPressed(char32_t) override { return false; }
    void WindowActivated() override { ++activations; }
    void WindowDeactivated() override
    {
        ++deactivations;
        if (onDeactivate)
            onDeactivate();
    }
    std::vector<NativeControl*> changes;
    int activations = 0;
    int deactivations = 0;
    std::function<void()> onDeactivate;
};

class QtPlatformTest : public testing::Test {
protected:
    QtPlatformTest()
    {
        window = platform.CreateFormWindow(events);
        memo = window->CreateControl(NativeControlKind::Memo, nullptr);
        button = window->CreateControl(NativeControlKind::Button, nullptr);
        edit = window->CreateControl(NativeControlKind::Edit, nullptr);
        window->SetCaption(kTitle);
        window->SetClientSize(529, 312);
        memo->SetBounds({8, 40, 513, 265});
        button->SetBounds({440, 8, 80, 22});
        edit->SetBounds({256, 8, 185, 22});
        button->SetText("Button1");
    }

    QWidget& Form() const { return static_cast<QtFormWindow&>(*window).Widget(); }
    static QWidget& Peer(const std::unique_ptr<NativeControl>& control)
    {
        return *static_cast<QtControl&>(*control).Widget();
    }

    // Pumps until the condition holds or a generous bound passes; the loop's own results count.
    bool PumpUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            if (platform.Loop().PumpOne() == EventLoop::PumpResult::Empty)
                QTest::qWait(5);
        }
        return true;
    }

    void ShowAndActivate()
    {
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
        ASSERT_TRUE(PumpUntil([this] { return QApplication::activeWindow() == &Form(); }));
    }

    char programName[32] = "qt_platform_test";
    char* argv[2] = {programName, nullptr};
    QtPlatform platform{1, argv, kResources};
    RecordingEvents events;
    std::unique_ptr<NativeFormWindow> window;
    std::unique_ptr<NativeControl> memo;
    std::unique_ptr<NativeControl> button;
    std::unique_ptr<NativeControl> edit;
};

TEST_F(QtPlatformTest, PeersAreTheNativeWidgetsPlacedOnlyByUs)
{
    auto* memoWidget = qobject_cast<QPlainTextEdit*>(&Peer(memo));
    ASSERT_NE(memoWidget, nullptr);
    EXPECT_EQ(memoWidget->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(memoWidget->tabChangesFocus());
    ASSERT_NE(qobject_cast<QLineEdit*>(&Peer(edit)), nullptr);
    EXPECT_EQ(qobject_cast<QPushButton*>(&Peer(button))->text(), "Button1");
    for (const auto* control : {&memo, &button, &edit})
        EXPECT_EQ(Peer(*control).parentWidget(), &Form());
    EXPECT_EQ(Form().layout(), nullptr);
    EXPECT_EQ(Peer(memo).geometry(), QRect(8, 40, 513, 265));
    EXPECT_EQ(Peer(edit).geometry(), QRect(256, 8, 185, 22));
}

TEST_F(QtPlatformTest, LaterPeerIsOnTopInTheOverlap)
{
    // Edit1 spans x 256..440 and Button1 440..519: Edit1, created last, wins at x = 440.
    ShowAndActivate();
    const auto peerAt = [this](int x, int y) {
        QWidget* hit = Form().childAt(x, y);
        while (hit != nullptr && hit->parentWidget() != &Form())
            hit = hit->parentWidget();
        return hit;
    };
    EXPECT_EQ(peerAt(439, 19), &Peer(edit));
    EXPECT_EQ(peerAt(440, 8), &Peer(edit));
    EXPECT_EQ(peerAt(440, 29), &Peer(edit));
    EXPECT_EQ(peerAt(441, 19), &Peer(button));
    EXPECT_EQ(peerAt(440, 30), nullptr);
}

TEST_F(QtPlatformTest, TextRoundTripsAsUtf8)
{
    const std::string text = "一行目\n二行目 with ASCII\n\tTab";
    memo->SetText(text);
    EXPECT_EQ(memo->Text(), text);
    edit->SetText(kTitle);
    EXPECT_EQ(edit->Text(), kTitle);
    EXPECT_EQ(QString::fromUtf8(kTitle).size(), 27);
}

TEST_F(QtPlatformTest, WindowIsHiddenUntilShownAndHasOurClientSize)
{
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(Form().windowTitle(), QString::fromUtf8(kTitle));
    EXPECT_EQ(window->GetClientSize(), (ClientSize{529, 312}));
    ShowAndActivate();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->GetClientSize(), (ClientSize{529, 312}));
    EXPECT_EQ(window->Scale(), 1.0f);
    const ClientSize outer = window->GetOuterSize();
    EXPECT_GE(outer.Width, 529);
    EXPECT_GE(outer.Height, 312);
}

TEST_F(QtPlatformTest, NoControlHasTheFocusWhenFirstShown)
{
    ShowAndActivate();
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    for (const auto* control : {&memo, &button, &edit})
        EXPECT_FALSE((*control)->Focused());
}

struct TabCase {
    const char* name;
    int focused; // -1: none, else 0 memo, 1 button, 2 edit
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool backward;
};

class QtPlatformTabTest : public QtPlatformTest, public testing::WithParamInterface<TabCase> {};

TEST_P(QtPlatformTabTest, TabGoesToTheFormAndNeverIntoTheText)
{
    const TabCase& c = GetParam();
    ShowAndActivate();
    const std::unique_ptr<NativeControl>* controls[] = {&memo, &button, &edit};
    QWidget* target = &Form();
    if (c.focused >= 0) {
        (*controls[c.focused])->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return (*controls[c.focused])->Focused(); }));
        target = &Peer(*controls[c.focused]);
    }
    QTest::keyClick(target, c.key, c.modifiers);
    EXPECT_EQ(events.tabs, std::vector<bool>{c.backward});
    EXPECT_EQ(memo->Text(), "");
    EXPECT_EQ(edit->Text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QtPlatformTabTest,
    testing::Values(TabCase{"NothingFocused", -1, Qt::Key_Tab, Qt::NoModifier, false},
                    TabCase{"FromMemo", 0, Qt::Key_Tab, Qt::NoModifier, false},
                    TabCase{"FromButton", 1, Qt::Key_Tab, Qt::NoModifier, false},
                    TabCase{"BackFromEdit", 2, Qt::Key_Backtab, Qt::ShiftModifier, true},
                    TabCase{"BackFromMemo", 0, Qt::Key_Backtab, Qt::ShiftModifier, true}),
    [](const testing::TestParamInfo<TabCase>& row) { return std::string(row.param.name); });

TEST_F(QtPlatformTest, SetFocusMovesTheKeyboardFocus)
{
    ShowAndActivate();
    edit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return edit->Focused(); }));
    EXPECT_FALSE(memo->Focused());
    QTest::keyClicks(&Peer(edit), QStringLiteral("abc"));
    EXPECT_EQ(edit->Text(), "abc");
}

// The activation moving to a second window and back is reported to both forms; at the deactivation
// the control focused until then still says so, so that the form can note it.
TEST_F(QtPlatformTest, ActivationMovingBetweenTwoWindowsIsReportedToBoth)
{
    ShowAndActivate();
    edit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return edit->Focused(); }));
    std::vector<bool> editFocusedAtDeactivation;
    events.onDeactivate = [&] { editFocusedAtDeactivation.push_back(edit->Focused()); };
    const int activationsBefore = events.activations;

    RecordingEvents otherEvents;
    std::unique_ptr<NativeFormWindow> other = platform.CreateFormWindow(otherEvents);
    std::unique_ptr<NativeControl> otherEdit = other->CreateControl(NativeControlKind::Edit, nullptr);
    otherEdit->SetBounds({8, 8, 100, 22});
    QWidget& otherForm = static_cast<QtFormWindow&>(*other).Widget();
    other->Show();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == &otherForm && otherEvents.activations > 0; }));
    EXPECT_EQ(otherEvents.activations, 1);
    EXPECT_EQ(events.deactivations, 1);
    EXPECT_EQ(editFocusedAtDeactivation, std::vector<bool>{true});
    EXPECT_FALSE(edit->Focused());

    otherEdit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return otherEdit->Focused(); }));
    Form().activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == &Form() && events.activations > activationsBefore; }));
    EXPECT_EQ(events.activations, activationsBefore + 1);
    EXPECT_EQ(otherEvents.deactivations, 1);
    events.onDeactivate = nullptr;
}

TEST_F(QtPlatformTest, WindowSystemResizeCarriesTheSizesAndMinimiseSaysSo)
{
    ShowAndActivate();
    PumpUntil([] { return false; }, 200);
    const int before = events.resizes;
    Form().windowHandle()->resize(629, 362);
    ASSERT_TRUE(PumpUntil([&] { return window->GetClientSize() == ClientSize{629, 362}; }));
    EXPECT_GT(events.resizes, before);
    EXPECT_EQ(events.lastSizes.Client, (ClientSize{629, 362}));
    EXPECT_GE(events.lastSizes.Outer.Width, 629);
    EXPECT_GE(events.lastSizes.Outer.Height, 362);
    EXPECT_FALSE(events.lastSizes.Minimized);

    const int afterResize = events.resizes;
    window->Minimize();
    ASSERT_TRUE(PumpUntil([&] { return events.resizes > afterResize && events.lastSizes.Minimized; }))
        << "the minimise arrives as a size message that says so: a minimised window's size is not a client size";
    EXPECT_TRUE(Form().isMinimized());
}

TEST_F(QtPlatformTest, CloseIsReportedAndTheWindowStays)
{
    ShowAndActivate();
    Form().close();
    EXPECT_EQ(events.closes, 1);
    EXPECT_TRUE(window->Visible());
}

TEST_F(QtPlatformTest, HideHidesAndShowShowsTheSameWindowAgain)
{
    ShowAndActivate();
    window->Hide();
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(Form().isVisible());
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(Peer(button).parentWidget(), &Form());
}

TEST_F(QtPlatformTest, TheUsersTypingReportsTheTextBoxAndTextSetByUsDoesNot)
{
    edit->SetText("set by us");
    memo->SetText("set by us");
    EXPECT_TRUE(events.changes.empty());
    QTest::keyClicks(&Peer(edit), "a");
    QTest::keyClicks(&Peer(memo), "b");
    const std::vector<NativeControl*> expected{edit.get(), memo.get()};
    EXPECT_EQ(events.changes, expected);
    EXPECT_EQ(edit->Text(), "set by usa");
}

TEST_F(QtPlatformTest, ButtonPressReportsThatPeer)
{
    qobject_cast<QAbstractButton*>(&Peer(button))->click();
    ASSERT_EQ(events.clicks.size(), 1u);
    EXPECT_EQ(events.clicks.front(), button.get());
}

TEST_F(QtPlatformTest, ThrowsFromCallbacksComeOutOfPumpOneInOrder)
{
    int thrown = 0;
    events.onResize = [&] { throw std::runtime_error("resize " + std::to_string(++thrown)); };
    window->SetClientSize(300, 200);
    ShowAndActivate();
    Form().windowHandle()->resize(400, 300);

    std::vector<std::string> caught;
    PumpUntil([&] {
        try {
            platform.Loop().PumpOne();
        } catch (const std::runtime_error& error) {
            caught.emplace_back(error.what());
        }
        return thrown > 0 && caught.size() == static_cast<std::size_t>(thrown);
    });
    ASSERT_FALSE(caught.empty());
    for (std::size_t i = 0; i < caught.size(); ++i)
        EXPECT_EQ(caught[i], "resize " + std::to_string(i + 1));
}

TEST_F(QtPlatformTest, QuitIsTakenAfterWhatWasPostedBefore)
{
    bool earlierRan = false;
    QTimer::singleShot(0, &Form(), [&] { earlierRan = true; });
    PumpUntil([] { return false; }, 50);
    ASSERT_TRUE(earlierRan);

    bool postedRan = false;
    QMetaObject::invokeMethod(&Form(), [&] { postedRan = true; }, Qt::QueuedConnection);
    platform.Loop().PostQuit();
    EventLoop::PumpResult result = EventLoop::PumpResult::Empty;
    ASSERT_TRUE(PumpUntil([&] {
        result = platform.Loop().PumpOne();
        return result == EventLoop::PumpResult::Quit;
    }));
    EXPECT_TRUE(postedRan);
    EXPECT_NE(platform.Loop().PumpOne(), EventLoop::PumpResult::Quit);
}

TEST_F(QtPlatformTest, SignalsPostAQuit)
{
    for (int signal : {SIGTERM, SIGINT}) {
        std::raise(signal);
        bool quit = false;
        EXPECT_TRUE(PumpUntil([&] {
            platform.Loop().WaitForMessage();
            quit = platform.Loop().PumpOne() == EventLoop::PumpResult::Quit;
            return quit;
        })) << "signal " << signal;
    }
}

TEST_F(QtPlatformTest, ErrorBoxIsModalCriticalWithOneOkButton)
{
    ShowAndActivate();
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        bool okIsDefault = false;
        Qt::WindowModality modality = Qt::NonModal;
        QWidget* parent = nullptr;
    } seen;
    for (NativeFormWindow* owner : {window.get(), static_cast<NativeFormWindow*>(nullptr)}) {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
                    box->defaultButton() == box->button(QMessageBox::Ok), box->windowModality(),
                    box->parentWidget()};
            box->button(QMessageBox::Ok)->click();
        });
        platform.Dialogs().ShowMessageBox("Error", "Boom.", DialogIcon::Error, owner);
        EXPECT_EQ(seen.title, "Error");
        EXPECT_EQ(seen.text, "Boom.");
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_TRUE(seen.okIsDefault);
        EXPECT_EQ(seen.modality, owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
        EXPECT_EQ(seen.parent, owner != nullptr ? &Form() : nullptr);
    }
}

TEST_F(QtPlatformTest, QuitEndsARunningBox)
{
    QTimer::singleShot(0, [this] { platform.Loop().PostQuit(); });
    platform.Dialogs().ShowMessageBox("Error", "Waiting", DialogIcon::Error, nullptr);
    EXPECT_EQ(platform.Loop().PumpOne(), EventLoop::PumpResult::Quit);
}

TEST_F(QtPlatformTest, ResourcesAreFoundIgnoringCaseAndModuleIsTheFileName)
{
    for (const char* name : {"TFORM1", "TForm1", "tform1"}) {
        const auto found = platform.FindDataResource(name);
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(found->size(), sizeof kFormBytes);
    }
    for (const char* name : {"TFORM", "TFORM12", ""})
        EXPECT_FALSE(platform.FindDataResource(name).has_value()) << name;
    EXPECT_EQ(platform.ModuleName(), "qt_platform_test");
}

} // namespace
