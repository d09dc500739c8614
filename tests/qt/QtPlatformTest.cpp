// The Qt platform's real widgets driven through the platform boundary with a recording form.
#include "platform/qt/FormWidget.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtFormWindow.h"
#include "platform/qt/QtPlatform.h"
#include "ui/platform/NativeFileDialog.h"
#include "ui/platform/NativeMenus.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Drives a real form window and its controls through the NativeFormWindow and NativeControl
// interfaces, then checks both the Qt widgets behind them and the callbacks that came back. The
// base fixture builds a window with a memo, a button and an edit, and hands it a RecordingEvents
// object whose fields the tests compare with what they expect. Input is either sent straight to a
// widget or asked of the window system; in the second case the test must pump the loop until the
// result shows. Derived fixtures add further kinds of control, menus, or a table of cases run
// through one test body.
const std::uint8_t kFormBytes[] = {'T', 'P', 'F', '0'};
// The name is stored in upper case, while the lookup test also asks for "TForm1" and "tform1",
// which a plain comparison would miss. The data is an array and not a string literal, so it has no
// closing zero and its size is exactly 4.
const DataResource kResources[] = {{"TFORM1", kFormBytes}};
// Mixes ASCII with Japanese, so a conversion that is not UTF-8 on both ways would damage it. The 4
// ASCII characters and 23 Japanese ones take 4 + 23 * 3 = 73 bytes here but 27 units in a QString,
// which is the length the round-trip test checks.
const char* const kTitle = "FMX フォームのサイズ変更にコンポーネント位置を追従";
// A wait that ends here has failed: the window system has had far longer than a loaded machine needs.
constexpr qint64 kDeadlineMs = 30000;
// A queue quiet for this long has settled. It is longer than Qt waits (100 ms) for the focus to reach
// another of our windows before it reports a deactivation, and shorter than the time between a focused
// text box's caret blinks (500 ms), which would never let the queue fall quiet.
constexpr qint64 kQuietMs = 300;

// Counters and lists grow until a test resets them, so a test that measures one step clears them
// first or compares with an earlier count. Callbacks that have a hook record first and run it
// last: a hook that throws or opens a menu finds its own event already stored. The window reports
// to this object for as long as it lives, so the recorder has to be declared before the window.
struct RecordingEvents final : FormWindowEvents {
    int resizes = 0;
    WindowSizes lastSizes;
    int closes = 0;
    std::vector<bool> tabs;
    // Holds plain pointers that own nothing. Tests compare them with the fixture's controls by
    // identity and do not follow them.
    std::vector<NativeControl*> clicks;
    std::vector<DialogKey> dialogKeys;
    std::function<void()> onResize;

    // Stores the sizes before the hook runs, so a hook that throws still leaves the count and
    // lastSizes describing the resize that caused it.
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
    bool MnemonicPressed(char32_t key) override
    {
        mnemonics.push_back(key);
        return takeMnemonics;
    }
    bool DialogKeyPressed(DialogKey key) override
    {
        dialogKeys.push_back(key);
        return true;
    }
    void WindowActivated() override { ++activations; }
    // The hook runs inside the callback, which is the one moment at which a test can read what the
    // controls say about their focus while the window is losing its activation.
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
    std::vector<char32_t> mnemonics;
    // The answer MnemonicPressed gives back. With true, the key must not reach the focused
    // control: Alt+P may not type into an edit, nor Alt+U search a list.
    bool takeMnemonics = false;

    void MenuItemChosen(int id) override { menuItems.push_back(id); }
    bool ShortCutPressed(TShortCut key) override
    {
        shortCuts.push_back(key);
        return takeShortCuts;
    }
    // The hook may open a popup before this returns, which is how a form replaces the control's
    // own context menu. With no hook set nothing opens, and the control's own menu is expected to
    // show.
    void ContextMenuRequested(NativeControl& control, std::optional<TPointF> at) override
    {
        contextMenus.push_back({&control, at});
        if (onContextMenu)
            onContextMenu();
    }
    std::vector<int> menuItems;
    std::vector<TShortCut> shortCuts;
    // The answer ShortCutPressed gives back. With true the key goes no further: Ctrl+Backspace
    // leaves "one two" in the edit as it was. With false the key goes on to the control, and the
    // same text becomes "one ".
    bool takeShortCuts = false;
    // One request for a context menu. The point is in the window's client area when the mouse
    // asked and empty when a key did. The defaulted comparison lets a test check control and point
    // together, with the coordinates compared exactly.
    struct ContextMenu {
        NativeControl* control;
        std::optional<TPointF> at;
        bool operator==(const ContextMenu&) const = default;
    };
    std::vector<ContextMenu> contextMenus;
    std::function<void()> onContextMenu;
};

class QtPlatformTest : public testing::Test {
protected:
    // Creation order matters here, because a control made later lies above an earlier one where
    // they overlap. The edit covers x 256 to 440 and the button 440 to 519, so they share the
    // column at 440 and the stacking test counts on the edit winning it. The window stays hidden;
    // a test that needs activation or keyboard focus calls ShowAndActivate itself.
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
    // The casts here and in Form are unchecked. They hold because the windows and controls in
    // these tests come from a QtPlatform; an object of another implementation of the interface
    // would make them undefined behaviour.
    static QWidget& Peer(const std::unique_ptr<NativeControl>& control)
    {
        return *static_cast<QtControl&>(*control).Widget();
    }

    using Pump = std::function<EventLoop::PumpResult()>;

    // Pumps until the condition holds. The deadline only ends a wait that failed, so it leaves a loaded
    // machine's window system all the time it takes. A pump that found nothing waits for the next message.
    bool PumpUntil(const std::function<bool()>& condition, const Pump& pump)
    {
        // The condition is tested before the first pump, so one that already holds returns true
        // without dispatching a message. Tests that need later messages handled too have to call
        // Settle.
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > kDeadlineMs)
                return false;
            // Sleeps only when the queue was empty, and for no longer than what is left of the
            // deadline: after 12000 ms the wait is at most 18000 ms. The remainder can come out
            // slightly negative, which WaitForMessage raises to zero.
            if (pump() == EventLoop::PumpResult::Empty)
                WaitForMessage(kDeadlineMs - timer.elapsed());
        }
        return true;
    }
    bool PumpUntil(const std::function<bool()>& condition)
    {
        return PumpUntil(condition, [this] { return platform.Loop().PumpOne(); });
    }

    // Pumps until nothing has come for a while: what the window manager and Qt still had to do about
    // the last step has been done and reported.
    bool Settle()
    {
        QElapsedTimer timer;
        timer.start();
        // Two clocks run side by side: this one measures the current silence and restarts with
        // each message, while the other measures the whole call. A queue that keeps producing
        // messages thus ends in false at the deadline and does not loop for good.
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < kQuietMs) {
            if (timer.elapsed() > kDeadlineMs)
                return false;
            // A pump that dispatched something restarts the silence at once, and the wait is then
            // skipped by the short circuit. Otherwise the wait lasts for the rest of the quiet
            // time. A message that comes after 200 ms therefore costs another full 300 ms before
            // the queue counts as settled.
            if (platform.Loop().PumpOne() != EventLoop::PumpResult::Empty || WaitForMessage(kQuietMs - quiet.elapsed()))
                quiet.restart();
        }
        return true;
    }

    // Waits for a message or for the time to pass; true when a message came first.
    bool WaitForMessage(qint64 timeoutMs)
    {
        // The timer guarantees that the loop has something to wake for. Being local, it is stopped
        // when the function returns, so an unused wake-up cannot disturb a later wait.
        QTimer wake;
        wake.setSingleShot(true);
        // A caller's remaining time may be below zero by the time it gets here, so it is clamped;
        // a zero interval wakes the loop at its next turn. The cast to int loses nothing, since
        // callers pass at most 30000.
        wake.start(static_cast<int>(std::max<qint64>(timeoutMs, 0)));
        platform.Loop().WaitForMessage();
        // A single-shot timer stops being active once it has fired. Still active means that
        // something else woke the loop, and that is reported as a message.
        return wake.isActive();
    }

    // A widget has no window handle until its native window is made, hence the null check.
    // Exposure is used and not isVisible, because isVisible turns true as soon as show is called,
    // before the window system has put anything on the screen.
    static bool Exposed(QWidget& widget)
    {
        return widget.windowHandle() != nullptr && widget.windowHandle()->isExposed();
    }

    // The waits are in order: the window system first exposes the window and may make it active
    // later, and keyboard focus needs both. The assertions return from this helper alone, so after
    // a failure the calling test goes on with the failure recorded.
    void ShowAndActivate()
    {
        window->Show();
        ASSERT_TRUE(PumpUntil([this] { return Exposed(Form()); })) << "the window is shown";
        ASSERT_TRUE(PumpUntil([this] { return QApplication::activeWindow() == &Form(); })) << "the window is active";
    }

    // Focuses the memo (0), the button (1), the edit (2) or nothing (-1); where the window system
    // then delivers a key.
    QWidget* FocusForKeys(int focused)
    {
        // With nothing focused a key goes to the window itself, so the form's widget is the target
        // and no focus has to be waited for.
        if (focused < 0)
            return &Form();
        const std::unique_ptr<NativeControl>& control = focused == 0 ? memo : focused == 1 ? button : edit;
        control->SetFocus();
        // EXPECT is used because the function returns a value, and googletest's ASSERT macros
        // compile only in functions returning void.
        EXPECT_TRUE(PumpUntil([&] { return control->Focused(); }));
        return &Peer(control);
    }

    // A writable array, because argv is made of char pointers that are not const. It also gives
    // the program the name that the module test expects back.
    char programName[32] = "qt_platform_test";
    char* argv[2] = {programName, nullptr};
    // Members are destroyed in reverse order: the controls, then the window, then the recorder,
    // and the platform after them. So the window can still report while it is closing, and argv,
    // which QApplication expects to stay valid for its lifetime, outlasts the platform. Keep this
    // order when adding members.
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
    // Without wrapping, a long line stays one line on the screen, and with tabChangesFocus the box
    // does not insert a tab character when Tab is pressed. The Tab tests check the second point
    // again from the outside, by the memo's text staying empty.
    EXPECT_EQ(memoWidget->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(memoWidget->tabChangesFocus());
    ASSERT_NE(qobject_cast<QLineEdit*>(&Peer(edit)), nullptr);
    EXPECT_EQ(qobject_cast<QPushButton*>(&Peer(button))->text(), "Button1");
    for (const auto* control : {&memo, &button, &edit})
        EXPECT_EQ(Peer(*control).parentWidget(), &Form());
    // A layout would move the children whenever the form is resized and so override the bounds set
    // through the interface.
    EXPECT_EQ(Form().layout(), nullptr);
    EXPECT_EQ(Peer(memo).geometry(), QRect(8, 40, 513, 265));
    EXPECT_EQ(Peer(edit).geometry(), QRect(256, 8, 185, 22));
}

TEST_F(QtPlatformTest, LaterPeerIsOnTopInTheOverlap)
{
    // Edit1 spans x 256..440 and Button1 440..519: Edit1, created last, wins at x = 440.
    ShowAndActivate();
    // childAt returns the deepest widget at the point, which may be an inner part of a control.
    // The loop climbs until it reaches a direct child of the form, so the result can be compared
    // with a peer; a point over no child gives null.
    const auto peerAt = [this](int x, int y) {
        QWidget* hit = Form().childAt(x, y);
        while (hit != nullptr && hit->parentWidget() != &Form())
            hit = hit->parentWidget();
        return hit;
    };
    // The edit ends at 256 + 185 = 441, exclusive, so x 440 is its last column and 441 belongs to
    // the button. Both end at y 8 + 22 = 30, exclusive, and the memo starts at 40, so y 30 hits
    // nothing.
    EXPECT_EQ(peerAt(439, 19), &Peer(edit));
    EXPECT_EQ(peerAt(440, 8), &Peer(edit));
    EXPECT_EQ(peerAt(440, 29), &Peer(edit));
    EXPECT_EQ(peerAt(441, 19), &Peer(button));
    EXPECT_EQ(peerAt(440, 30), nullptr);
}

TEST_F(QtPlatformTest, TextRoundTripsAsUtf8)
{
    // Holds the characters a text box might alter: line breaks, which must come back as a single
    // '\n', and a tab, which typing could not put into the memo but SetText must keep.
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
    // The comparison allows equality because a window system may draw no frame around the window,
    // in which case the outer size is the client size.
    EXPECT_GE(outer.Width, 529);
    EXPECT_GE(outer.Height, 312);
}

TEST_F(QtPlatformTest, TheFrameIsTheWindowsFlagsAndAFrameThatDoesNotSizeFixesTheSize)
{
    // Flags in Set must all be present and flags in Clear must all be absent; what a row does not
    // mention is left open. The sizing rule is not in the table but follows from the frame itself
    // through Sizeable.
    struct Row {
        const char* What;
        FormFrame Frame;
        Qt::WindowFlags Set;
        Qt::WindowFlags Clear;
    };
    const Qt::WindowFlags boxes =
        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    const Row rows[] = {
        {"sizeable", {}, boxes | Qt::WindowTitleHint, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint},
        {"single", {.BorderStyle = TFormBorderStyle::Single}, Qt::WindowMinimizeButtonHint,
         Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint},
        {"dialog", {.BorderStyle = TFormBorderStyle::Dialog}, Qt::Dialog | Qt::WindowCloseButtonHint,
         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
        {"none", {.BorderStyle = TFormBorderStyle::None}, Qt::FramelessWindowHint, Qt::WindowTitleHint},
        {"no system menu", {.BorderIcons = TBorderIcons().Include(biMinimize)}, Qt::WindowTitleHint,
         boxes | Qt::WindowCloseButtonHint},
        {"help", {.BorderIcons = TBorderIcons().Include(biSystemMenu).Include(biHelp)},
         Qt::WindowContextHelpButtonHint, Qt::WindowMinimizeButtonHint},
        {"stay on top", {.FormStyle = TFormStyle::StayOnTop}, Qt::WindowStaysOnTopHint, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        window->SetFrame(row.Frame);
        const Qt::WindowFlags flags = Form().windowFlags();
        EXPECT_EQ(flags & row.Set, row.Set);
        EXPECT_EQ(flags & row.Clear, Qt::WindowFlags());
        // A window that the user may not size has equal minimum and maximum sizes. The next step
        // then asks for 300 by 200, which must work for such frames too, so the limits have to
        // move along with a size set by the program. The last call puts 529 by 312 back for the
        // next row.
        const bool fixed = Form().minimumSize() == Form().maximumSize();
        EXPECT_EQ(fixed, !row.Frame.Sizeable());
        window->SetClientSize(300, 200);
        EXPECT_EQ(window->GetClientSize(), (ClientSize{300, 200}));
        window->SetClientSize(529, 312);
    }
}

TEST_F(QtPlatformTest, ANewFrameKeepsAShownWindowShown)
{
    ShowAndActivate();
    // Qt hides a shown widget when its window flags change, so the platform has to show it again.
    // The new exposure arrives through the loop, hence the wait before the checks; the client size
    // must survive the change.
    window->SetFrame({.BorderStyle = TFormBorderStyle::Dialog, .FormStyle = TFormStyle::StayOnTop});
    ASSERT_TRUE(PumpUntil([this] { return Exposed(Form()); })) << "the window is shown again";
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->GetClientSize(), (ClientSize{529, 312}));
}

TEST_F(QtPlatformTest, CentringOnTheScreenCentresTheFrameInTheWorkArea)
{
    window->SetClientSize(200, 100);
    window->CenterOn(nullptr);
    const QRect area = Form().screen()->availableGeometry();
    const QRect frame = Form().frameGeometry();
    // Centres are whole pixels, so a frame and an area whose sizes differ by an odd number cannot
    // match exactly. One pixel of difference allows for that rounding.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);

    // On another window: its frame's centre, within the work area.
    RecordingEvents otherEvents;
    auto other = platform.CreateFormWindow(otherEvents);
    other->SetClientSize(100, 50);
    other->CenterOn(window.get());
    const QRect otherFrame = static_cast<QtFormWindow&>(*other).Widget().frameGeometry();
    EXPECT_LE(std::abs(otherFrame.center().x() - frame.center().x()), 1);
    EXPECT_LE(std::abs(otherFrame.center().y() - frame.center().y()), 1);
}

TEST_F(QtPlatformTest, NoControlHasTheFocusWhenFirstShown)
{
    ShowAndActivate();
    // That something did not happen can be checked only after the queue is quiet; a focus given a
    // moment after the activation would otherwise slip past the test.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    for (const auto* control : {&memo, &button, &edit})
        EXPECT_FALSE((*control)->Focused());
}

// One key press and what the form should hear. The backward rows use Key_Backtab with Shift,
// because that is how Qt delivers Shift+Tab; Key_Tab with Shift would not be the same event.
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
    QWidget* target = FocusForKeys(c.focused);
    QTest::keyClick(target, c.key, c.modifiers);
    // Compares the whole list, so the key must be reported exactly once. A Tab that was both
    // reported and handled by the control would show up in the two text checks below.
    EXPECT_EQ(events.tabs, std::vector<bool>{c.backward});
    EXPECT_EQ(memo->Text(), "");
    EXPECT_EQ(edit->Text(), "");
}

// The last argument turns the row's name into the end of the test's name. googletest accepts
// letters, digits and underscores there and needs the names to be unique, which matters when a row
// is added.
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
    // QTest sends the keys to the widget it is given, wherever the focus is. So the two checks on
    // Focused above prove that the focus moved, and the typing proves only that the edit takes
    // text.
    QTest::keyClicks(&Peer(edit), QStringLiteral("abc"));
    EXPECT_EQ(edit->Text(), "abc");
}

// The activation moving to a second window and back is reported to both forms, once each; at the
// deactivation the control focused until then still says so, so that the form can note it. Each step
// is counted from a settled state, so that what is left of an earlier step is not counted for it.
TEST_F(QtPlatformTest, ActivationMovingBetweenTwoWindowsIsReportedToBoth)
{
    std::vector<bool> editFocusedAtDeactivation;
    RecordingEvents otherEvents;
    std::unique_ptr<NativeFormWindow> other = platform.CreateFormWindow(otherEvents);
    std::unique_ptr<NativeControl> otherEdit = other->CreateControl(NativeControlKind::Edit, nullptr);
    otherEdit->SetBounds({8, 8, 100, 22});
    QWidget& otherForm = static_cast<QtFormWindow&>(*other).Widget();
    // Clears both recorders at once. It is called after Settle and before a step, so the exact
    // counts below belong to that step alone and not to the first showing.
    const auto resetCounts = [&] {
        for (RecordingEvents* recorder : {&events, &otherEvents})
            recorder->activations = recorder->deactivations = 0;
    };

    ShowAndActivate();
    edit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return edit->Focused(); }));
    ASSERT_TRUE(Settle());
    resetCounts();
    ASSERT_EQ(QApplication::activeWindow(), &Form());
    // Set after the counts are cleared, so that it sees the deactivation under test. It runs
    // inside the callback and keeps the edit's own answer, which is expected to be true there and
    // false once the activation has moved.
    events.onDeactivate = [&] { editFocusedAtDeactivation.push_back(edit->Focused()); };

    other->Show();
    ASSERT_TRUE(PumpUntil([&] {
        // The active window and the two reports can change in different turns of the loop, so all
        // three are awaited together. Settling afterwards gives a second, unwanted report time to
        // arrive and spoil the count of 1.
        return QApplication::activeWindow() == &otherForm && otherEvents.activations > 0 && events.deactivations > 0;
    }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(otherEvents.activations, 1);
    EXPECT_EQ(events.deactivations, 1);
    EXPECT_EQ(events.activations, 0);
    EXPECT_EQ(editFocusedAtDeactivation, std::vector<bool>{true});
    EXPECT_FALSE(edit->Focused());

    otherEdit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return otherEdit->Focused(); }));
    ASSERT_TRUE(Settle());
    resetCounts();
    ASSERT_EQ(QApplication::activeWindow(), &otherForm);
    // The way back goes to a window that is already shown, and so tests plain activation and not
    // activation by showing. The zero counts below make sure that the window gaining the
    // activation is not told of a deactivation too.
    Form().activateWindow();
    ASSERT_TRUE(PumpUntil([&] {
        return QApplication::activeWindow() == &Form() && events.activations > 0 && otherEvents.deactivations > 0;
    }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(events.activations, 1);
    EXPECT_EQ(otherEvents.deactivations, 1);
    EXPECT_EQ(otherEvents.activations, 0);
    EXPECT_EQ(events.deactivations, 0);
    EXPECT_EQ(QApplication::activeWindow(), &Form());
    // The hook refers to locals of this test, but the recorder belongs to the fixture and outlives
    // them. Cleared here, it cannot run on them when the window loses its activation during
    // teardown.
    events.onDeactivate = nullptr;
}

TEST_F(QtPlatformTest, WindowSystemResizeCarriesTheSizesAndMinimiseSaysSo)
{
    ShowAndActivate();
    ASSERT_TRUE(Settle());
    const int before = events.resizes;
    // Goes to the native window and past SetClientSize, as a resize by the user would. The size
    // must come back through the loop and reach the form as a resize event.
    Form().windowHandle()->resize(629, 362);
    ASSERT_TRUE(PumpUntil([&] { return window->GetClientSize() == ClientSize{629, 362}; }));
    // One resize may arrive as several events, so the test asks for more than before and checks
    // the sizes in the last one.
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

// Enter and Escape that the focused control does not use go to the form; the memo keeps Enter.
TEST_F(QtPlatformTest, EnterAndEscapeGoToTheFormButEnterInTheMemoIsALineBreak)
{
    ShowAndActivate();
    edit->SetFocus();
    // Four keys are pressed but three are reported: the edit gives up Enter and Escape, while the
    // memo uses Enter for a line break and gives up only Escape. The keys go directly to the
    // widget named, so there is no need to wait for the focus.
    QTest::keyClick(&Peer(edit), Qt::Key_Return);
    QTest::keyClick(&Peer(edit), Qt::Key_Escape);
    memo->SetFocus();
    QTest::keyClick(&Peer(memo), Qt::Key_Return);
    QTest::keyClick(&Peer(memo), Qt::Key_Escape);
    EXPECT_EQ(events.dialogKeys, (std::vector<DialogKey>{DialogKey::Enter, DialogKey::Escape, DialogKey::Escape}));
    EXPECT_NE(memo->Text().find('\n'), std::string::npos);
    button->SetDefaultButton(true);
    EXPECT_TRUE(qobject_cast<QPushButton*>(&Peer(button))->isDefault()) << "drawn as the default";
}

TEST_F(QtPlatformTest, AModalWindowBlocksTheOthersUntilItIsHidden)
{
    ShowAndActivate();
    RecordingEvents modalEvents;
    const std::unique_ptr<NativeFormWindow> modal = platform.CreateFormWindow(modalEvents);
    QWidget& modalWidget = static_cast<QtFormWindow&>(*modal).Widget();
    // Returns without running a loop of its own, since the test goes on to pump until the modal
    // window is active.
    modal->ShowModal();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == &modalWidget; }));
    EXPECT_EQ(QApplication::activeModalWidget(), &modalWidget);
    modal->Hide();
    // The modal state must end with Hide itself, before any message is handled. The activation
    // returns through the window system and therefore needs the pumping below.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(PumpUntil([this] { return QApplication::activeWindow() == &Form(); }))
        << "the window active before is active again";
}

TEST_F(QtPlatformTest, CloseIsReportedAndTheWindowStays)
{
    ShowAndActivate();
    // Asks the widget to close as the title bar's button would. The platform reports the wish and
    // keeps the window, leaving it to the form to decide; without that refusal the window would be
    // hidden here.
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
    ASSERT_TRUE(PumpUntil([this] { return Exposed(Form()); }));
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
    // One character typed into each box gives one report each, in typing order. The two SetText
    // calls before add nothing, so a form that sets text inside its own change handler is not
    // called again by it.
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
    // Numbers each exception before it is thrown, so "resize 1" is the first one raised. Comparing
    // these numbers with the order of arrival shows whether any was lost, repeated or overtaken.
    events.onResize = [&] { throw std::runtime_error("resize " + std::to_string(++thrown)); };
    std::vector<std::string> caught;
    const Pump pumpCatching = [&] {
        try {
            return platform.Loop().PumpOne();
        } catch (const std::runtime_error& error) {
            caught.emplace_back(error.what());
            // A pump that threw did handle a message, so it counts as Dispatched. Answering Empty
            // would make PumpUntil sleep although further messages or stored exceptions may be
            // waiting.
            return EventLoop::PumpResult::Dispatched;
        }
    };
    const auto allCaught = [&] { return caught.size() == static_cast<std::size_t>(thrown); };

    // The showing and a resize of the shown window throw before the loop runs, so both wait for it;
    // a resize by the window system throws during a dispatch.
    window->SetClientSize(300, 200);
    window->Show();
    window->SetClientSize(350, 250);
    // Three calls come before this and two of them throw: setting the size of the hidden window
    // reports no resize, while showing it and resizing it afterwards do. Neither exception leaves
    // the call itself; they are kept until the loop is pumped.
    ASSERT_EQ(thrown, 2);
    ASSERT_TRUE(PumpUntil([&] { return Exposed(Form()) && allCaught(); }, pumpCatching));
    Form().windowHandle()->resize(400, 300);
    ASSERT_TRUE(PumpUntil([&] { return window->GetClientSize() == ClientSize{400, 300} && allCaught(); }, pumpCatching));
    // The window system's resize adds at least one exception to the first two and may add more, so
    // the number is open while the sequence checked below is not.
    ASSERT_GE(caught.size(), 3u);
    for (std::size_t i = 0; i < caught.size(); ++i)
        EXPECT_EQ(caught[i], "resize " + std::to_string(i + 1));
}

TEST_F(QtPlatformTest, QuitIsTakenAfterWhatWasPostedBefore)
{
    bool earlierRan = false;
    QTimer::singleShot(0, &Form(), [&] { earlierRan = true; });
    ASSERT_TRUE(PumpUntil([&] { return earlierRan; }));

    bool postedRan = false;
    // A queued call waits in the event queue, and the quit is posted behind it. If the quit
    // overtook it, the loop would end with posted work not done and postedRan would still be
    // false.
    QMetaObject::invokeMethod(&Form(), [&] { postedRan = true; }, Qt::QueuedConnection);
    platform.Loop().PostQuit();
    EventLoop::PumpResult result = EventLoop::PumpResult::Empty;
    ASSERT_TRUE(PumpUntil([&] { return result == EventLoop::PumpResult::Quit; },
                          [&] { return result = platform.Loop().PumpOne(); }));
    EXPECT_TRUE(postedRan);
    // The quit is handed out once. A quit that stayed set would end the next loop, such as that of
    // a following dialog, as soon as it started.
    EXPECT_NE(platform.Loop().PumpOne(), EventLoop::PumpResult::Quit);
}

TEST_F(QtPlatformTest, SignalsPostAQuit)
{
    for (int signal : {SIGTERM, SIGINT}) {
        // raise runs the handler before it returns. The platform must have installed one by then,
        // because the default action of both signals ends the process. The quit of the first
        // signal is taken before the second is raised, so each signal has to produce its own.
        std::raise(signal);
        EventLoop::PumpResult result = EventLoop::PumpResult::Empty;
        EXPECT_TRUE(PumpUntil([&] { return result == EventLoop::PumpResult::Quit; },
                              [&] {
                                  // Waits before pumping, so the signal must wake a sleeping loop.
                                  // Pumping first could find the quit without showing that the
                                  // wait would have ended.
                                  EXPECT_TRUE(WaitForMessage(kDeadlineMs)) << "the signal wakes the loop";
                                  return result = platform.Loop().PumpOne();
                              }))
            << "signal " << signal;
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
    // The null needs its cast so that both elements of the list have one type. With an owner the
    // box blocks that window alone and is its child; without one it blocks the whole application
    // and has no parent.
    for (NativeFormWindow* owner : {window.get(), static_cast<NativeFormWindow*>(nullptr)}) {
        // Showing the box blocks until it is answered, so the inspection is queued beforehand and
        // runs inside the box's own loop. It copies what it sees into seen and then presses OK,
        // which lets the blocked call return; the copies are checked afterwards.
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

// A question box: its icon, its buttons, the default; the answer is the button pressed, and a box
// closed by Escape answers with its Cancel button.
TEST_F(QtPlatformTest, QuestionBoxOffersItsButtonsAndAnswersWithThePressedOne)
{
    ShowAndActivate();
    const DialogButton offered[] = {DialogButton::Yes, DialogButton::No, DialogButton::Cancel};
    // Press says which button to click, and NoButton means pressing Escape instead. The second row
    // therefore expects Cancel although nobody clicked it.
    struct Case {
        QMessageBox::StandardButton Press;
        std::optional<DialogButton> Answer;
    };
    for (const Case& row : {Case{QMessageBox::No, DialogButton::No}, Case{QMessageBox::NoButton, DialogButton::Cancel}}) {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QAbstractButton* defaultButton = nullptr;
        // The pointers are taken while the box exists and are later only compared with each other.
        // They must not be followed after the call, when the box may be gone.
        QAbstractButton* yes = nullptr;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            buttons = box->standardButtons();
            defaultButton = box->defaultButton();
            yes = box->button(QMessageBox::Yes);
            if (row.Press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(row.Press)->click();
        });
        EXPECT_EQ(platform.Dialogs().AskMessageBox("Confirm", "Save?", DialogIcon::Question, offered, DialogButton::Yes,
                                                   window.get()),
                  row.Answer);
        EXPECT_EQ(icon, QMessageBox::Question);
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(defaultButton, yes);
    }
}

QFileDialog* ShownFileDialog()
{
    // The list holds hidden top-level widgets too, so visibility is checked as well as the type. A
    // dialog with an owner is still a window of its own and is found here. The result is null when
    // no file dialog is open.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The file dialog as the user meets it: title, filters and the selected one, modal to its owner.
// A name typed and accepted is the answer, with the default extension added; saving over a file
// asks first; a cancelled dialog answers nothing.
TEST_F(QtPlatformTest, FileDialogAnswersWithThePathAcceptedOrNothing)
{
    ShowAndActivate();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile existing(folder.filePath("notes.txt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    using Kind = FileDialogRequest::Kind;
    struct Case {
        Kind Purpose;
        const char* Typed;
        bool Accept;
        std::optional<QString> Answer;
        bool AsksToReplace;
    };
    // The first two rows differ only in accepting or rejecting, so the missing answer comes from
    // the rejection. "draft" has no extension and gets ".txt" from DefaultExt, while "notes.txt"
    // keeps its own. That file exists, so saving to it is the one row that must ask about
    // replacing.
    const Case cases[] = {
        {Kind::Open, "notes.txt", true, folder.filePath("notes.txt"), false},
        {Kind::Open, "notes.txt", false, std::nullopt, false},
        {Kind::Save, "draft", true, folder.filePath("draft.txt"), false},
        {Kind::Save, "notes.txt", true, folder.filePath("notes.txt"), true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Typed);
        // FilterIndex counts from zero: 1 picks "All files", the second entry. FileName proposes
        // first.txt, which no row types, so an answer that merely repeated the proposal would
        // fail.
        const FileDialogRequest request{.Purpose = row.Purpose,
                                        .Title = "Pick notes",
                                        .Filters = {{"Text files", {"*.txt", "*.log"}},
                                                    {"All files", {"*"}},
                                                    {"Logs (*.log)", {"*.log"}}},
                                        .FilterIndex = 1,
                                        .DefaultExt = "txt",
                                        .FileName = folder.filePath("first.txt").toStdString()};
        QString title, selectedFilter;
        QStringList filters;
        Qt::WindowModality modality = Qt::NonModal;
        bool askedToReplace = false;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = ShownFileDialog();
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            modality = dialog->windowModality();
            if (!row.Accept) {
                dialog->reject();
                return;
            }
            // Armed before accept, because accepting an existing file name opens a question that
            // blocks until it is answered. This timer then runs inside that question's loop and
            // presses Yes. With no question open the cast gives null and nothing is pressed.
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    askedToReplace = true;
                    box->button(QMessageBox::Yes)->click();
                }
            });
            dialog->selectFile(row.Typed);
            // QFileDialog makes accept protected, while QDialog has it public. The call is
            // virtual, so going through the base class still runs the file dialog's own version,
            // with its checks and its question.
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<std::string> answer = RunFileDialog(request, window.get());
        EXPECT_EQ(answer ? std::optional(QString::fromStdString(*answer)) : std::nullopt, row.Answer);
        EXPECT_EQ(title, "Pick notes");
        // A description that names its patterns already shows them once.
        EXPECT_EQ(filters, QStringList({"Text files (*.txt *.log)", "All files (*)", "Logs (*.log)"}));
        EXPECT_EQ(selectedFilter, "All files (*)");
        EXPECT_EQ(modality, Qt::WindowModal);
        EXPECT_EQ(askedToReplace, row.AsksToReplace);
    }
}

TEST_F(QtPlatformTest, QuitEndsARunningBox)
{
    // The quit arrives while the box runs its own loop. It must close the box, or the call below
    // would not return, and it must still be there for the outer loop, which the last check takes
    // it from.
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
    // The whole name has to match: a shorter name that begins the same, a longer one and the empty
    // name are all absent. Absence is an empty optional and not an error.
    for (const char* name : {"TFORM", "TFORM12", ""})
        EXPECT_FALSE(platform.FindDataResource(name).has_value()) << name;
    // The module is the one whose code holds the address.
    static const int inProgram = 0;
    // The variable is static, so its address lies in the program's own image; a local on the stack
    // belongs to no module. A null address is answered with the program's name too.
    EXPECT_EQ(platform.ModuleName(&inProgram), "qt_platform_test");
    EXPECT_EQ(platform.ModuleName(nullptr), "qt_platform_test");
    // A function of the C++ runtime stands for code in another module, which requires libstdc++ to
    // be linked as a shared library. Only the beginning of the file name is compared, since the
    // version after ".so" differs between systems.
    const auto inCppRuntime = reinterpret_cast<const void*>(&std::terminate);
    EXPECT_EQ(platform.ModuleName(inCppRuntime).rfind("libstdc++.so", 0), 0u) << platform.ModuleName(inCppRuntime);
}

// The memo, button and edit, with a label, a check box, a list box and a panel holding two buttons
// and a panel of its own, laid out as a small notes window.
class QtPlatformControlsTest : public QtPlatformTest {
public:
    using QtPlatformTest::edit;
    using QtPlatformTest::Peer;

    // Children are placed from their panel's corner: the Close button at 296, 36 in a panel at 8,
    // 216 lies at 304, 252 on the form. The list starts with row 1, "Normal", selected, and the
    // check box starts unchecked; the tables below count from that state. The selection comes
    // after SetItems, because SetItems leaves nothing selected.
    QtPlatformControlsTest()
    {
        window->SetClientSize(400, 300);
        edit->SetBounds({56, 8, 248, 22});
        memo->SetBounds({8, 40, 264, 168});
        label = window->CreateControl(NativeControlKind::Label, nullptr);
        label->SetBounds({8, 12, 40, 17});
        check = window->CreateControl(NativeControlKind::CheckBox, nullptr);
        check->SetBounds({280, 188, 112, 20});
        check->SetText("Pinned");
        list = window->CreateControl(NativeControlKind::ListBox, nullptr);
        list->SetBounds({280, 60, 112, 120});
        list->SetItems(kItems);
        list->SetItemIndex(1);
        panel = window->CreateControl(NativeControlKind::Panel, nullptr);
        panel->SetBounds({8, 216, 384, 76});
        panel->SetText("Actions");
        inner = window->CreateControl(NativeControlKind::Button, panel.get());
        inner->SetBounds({296, 36, 80, 22});
        inner->SetText("Close");
        nested = window->CreateControl(NativeControlKind::Panel, panel.get());
        nested->SetBounds({10, 20, 60, 40});
        deepest = window->CreateControl(NativeControlKind::CheckBox, nested.get());
        deepest->SetBounds({5, 6, 30, 12});
    }

    // The cast gives null for a control of another kind and the result is dereferenced at once, so
    // pass list boxes only.
    static QListWidget& ListWidget(const std::unique_ptr<NativeControl>& control)
    {
        return *qobject_cast<QListWidget*>(&Peer(control));
    }
    static QString AccessibleName(const std::unique_ptr<NativeControl>& control)
    {
        return QAccessible::queryAccessibleInterface(&Peer(control))->text(QAccessible::Name);
    }
    void FocusAndWait(const std::unique_ptr<NativeControl>& control)
    {
        control->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return control->Focused(); }));
    }
    // Where the window system delivers a key: the focused control, else the form.
    QWidget* KeyTarget() const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : &Form();
    }

    // The four items start with different letters, so typing one letter points to one row: "u" can
    // only mean "Urgent", row 3.
    const std::array<std::string, 4> kItems{"Low", "Normal", "High", "Urgent"};
    // Containers are declared before what they hold. Destruction runs the other way, so deepest,
    // nested and inner are gone before the panel they sit in.
    std::unique_ptr<NativeControl> label;
    std::unique_ptr<NativeControl> check;
    std::unique_ptr<NativeControl> list;
    std::unique_ptr<NativeControl> panel;
    std::unique_ptr<NativeControl> inner;
    std::unique_ptr<NativeControl> nested;
    std::unique_ptr<NativeControl> deepest;
};

TEST_F(QtPlatformControlsTest, NewKindsAreTheirNativeWidgetsAndOnlySomeTakeTheFocus)
{
    // ClickFocus lets a mouse click give the focus while keeping Qt's own Tab order out of it, as
    // Tab belongs to the form. NoFocus keeps labels and panels from taking it even when SetFocus
    // is called, which the second half of the test checks.
    struct Row {
        const std::unique_ptr<NativeControl>* peer;
        const char* className;
        Qt::FocusPolicy policy;
    };
    for (const Row& row : {Row{&label, "QLabel", Qt::NoFocus}, Row{&check, "QCheckBox", Qt::ClickFocus},
                           Row{&list, "QListWidget", Qt::ClickFocus}, Row{&panel, "QGroupBox", Qt::NoFocus}}) {
        EXPECT_TRUE(Peer(*row.peer).inherits(row.className)) << row.className;
        EXPECT_EQ(Peer(*row.peer).focusPolicy(), row.policy) << row.className;
    }
    EXPECT_EQ(ListWidget(list).selectionMode(), QAbstractItemView::SingleSelection);
    ASSERT_EQ(ListWidget(list).count(), 4);
    EXPECT_EQ(ListWidget(list).item(3)->text(), "Urgent");

    ShowAndActivate();
    for (const auto* control : {&label, &panel}) {
        (*control)->SetFocus();
        ASSERT_TRUE(Settle());
        EXPECT_FALSE((*control)->Focused());
    }
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

struct StateCase {
    const char* name;
    // A plain function pointer, so the rows can use lambdas without captures. The fixture is named
    // with the class keyword because it is defined further down: it derives from an interface that
    // needs this struct first.
    void (*act)(class QtPlatformStateTest&);
    // The user's action is reported once as a change of its peer; a state set through the peer never.
    std::unique_ptr<NativeControl> QtPlatformControlsTest::*changed;
    bool checked;
    // Counts rows from zero; -1 means that no row is selected.
    int itemIndex;
};

// googletest finds this by the type of its argument and prints the row's name in messages. Without
// it the parameter would be printed as raw bytes.
void PrintTo(const StateCase& row, std::ostream* out)
{
    *out << row.name;
}

class QtPlatformStateTest : public QtPlatformControlsTest, public testing::WithParamInterface<StateCase> {
public:
    void Focus(const std::unique_ptr<NativeControl>& control) { FocusAndWait(control); }
    void Key(const std::unique_ptr<NativeControl>& control, Qt::Key key)
    {
        Focus(control);
        QTest::keyClick(&Peer(control), key);
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QListWidget& view = ListWidget(list);
        // A list view receives its mouse input through its viewport, and visualItemRect is given
        // in the viewport's coordinates. A click sent to the list widget itself would miss the
        // row.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, view.visualItemRect(view.item(row)).center());
    }
};

TEST_P(QtPlatformStateTest, UsersChangesAreReportedAndOursAreNot)
{
    const StateCase& c = GetParam();
    ShowAndActivate();
    // The fixture's constructor has already set the items and the selected row, so an empty list
    // here shows that those calls were not reported as the user's changes.
    ASSERT_TRUE(events.changes.empty());
    c.act(*this);
    // Gives a late or doubled report time to arrive before the exact comparison with one change or
    // none.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(check->Checked(), c.checked);
    EXPECT_EQ(qobject_cast<QCheckBox*>(&Peer(check))->isChecked(), c.checked);
    EXPECT_EQ(list->ItemIndex(), c.itemIndex);
    const QList<QListWidgetItem*> selected = ListWidget(list).selectedItems();
    EXPECT_EQ(selected.size(), c.itemIndex >= 0 ? 1 : 0) << "the selection is what the peer says";
    if (c.changed != nullptr)
        EXPECT_EQ(events.changes, std::vector<NativeControl*>{(this->*c.changed).get()});
    else
        EXPECT_TRUE(events.changes.empty());
    EXPECT_TRUE(events.clicks.empty()) << "a check box's toggle is a change, not a button's click";
}

using State = QtPlatformStateTest;
using Controls = QtPlatformControlsTest;
// Each row starts from an unchecked box and selected row 1, and lists after its action the control
// expected to report, the expected check state and the expected row. Null in the reporting place
// marks changes made by the program, which must stay silent. Index 4 is one past the four items
// and is expected to select nothing, as -1 does.
INSTANTIATE_TEST_SUITE_P(
    Peers, QtPlatformStateTest,
    testing::Values(
        StateCase{"SetChecked", [](State& fixture) { fixture.check->SetChecked(true); }, nullptr, true, 1},
        StateCase{"SetCheckedTwice", [](State& fixture) { fixture.check->SetChecked(true); fixture.check->SetChecked(false); }, nullptr, false, 1},
        StateCase{"SetItemIndex", [](State& fixture) { fixture.list->SetItemIndex(3); }, nullptr, false, 3},
        StateCase{"SetItemIndexNone", [](State& fixture) { fixture.list->SetItemIndex(-1); }, nullptr, false, -1},
        StateCase{"SetItemIndexOutOfRange", [](State& fixture) { fixture.list->SetItemIndex(4); }, nullptr, false, -1},
        StateCase{"SetItemsSelectsNone",
                  [](State& fixture) {
                      const std::string two[] = {"a", "b"};
                      fixture.list->SetItems(two);
                      EXPECT_EQ(State::ListWidget(fixture.list).count(), 2);
                  },
                  nullptr, false, -1},
        StateCase{"InsertItemTakesTheOneItem",
                  [](State& fixture) {
                      // InsertItem is given the complete list as it stands after the change,
                      // together with the position of the new entry. "Normal" moves from row 1 to
                      // row 2, and the test selects it there again.
                      const std::string after[] = {"new", "Low", "Normal", "High", "Urgent"};
                      fixture.list->InsertItem(after, 0);
                      fixture.list->SetItemIndex(2);
                      EXPECT_EQ(State::ListWidget(fixture.list).count(), 5);
                      EXPECT_EQ(State::ListWidget(fixture.list).item(0)->text(), "new");
                  },
                  nullptr, false, 2},
        StateCase{"DeleteItemRemovesTheOneItem",
                  [](State& fixture) {
                      // DeleteItem likewise takes the list as it stands afterwards and the
                      // position removed. With "Low" gone, "Normal" moves from row 1 to row 0.
                      const std::string after[] = {"Normal", "High", "Urgent"};
                      fixture.list->DeleteItem(after, 0);
                      fixture.list->SetItemIndex(0);
                      EXPECT_EQ(State::ListWidget(fixture.list).count(), 3);
                      EXPECT_EQ(State::ListWidget(fixture.list).item(0)->text(), "Normal");
                  },
                  nullptr, false, 0},
        StateCase{"ClickToggles", [](State& fixture) { QTest::mouseClick(&State::Peer(fixture.check), Qt::LeftButton); }, &Controls::check, true, 1},
        StateCase{"SpaceToggles", [](State& fixture) { fixture.Key(fixture.check, Qt::Key_Space); }, &Controls::check, true, 1},
        StateCase{"DownSelectsTheNext", [](State& fixture) { fixture.Key(fixture.list, Qt::Key_Down); }, &Controls::list, false, 2},
        StateCase{"UpSelectsThePrevious", [](State& fixture) { fixture.Key(fixture.list, Qt::Key_Up); }, &Controls::list, false, 0},
        StateCase{"HomeSelectsTheFirst", [](State& fixture) { fixture.Key(fixture.list, Qt::Key_Home); }, &Controls::list, false, 0},
        StateCase{"EndSelectsTheLast", [](State& fixture) { fixture.Key(fixture.list, Qt::Key_End); }, &Controls::list, false, 3},
        StateCase{"TypeAheadSelectsByTheFirstLetter",
                  [](State& fixture) {
                      fixture.Focus(fixture.list);
                      QTest::keyClicks(&State::Peer(fixture.list), "u");
                  },
                  &Controls::list, false, 3},
        StateCase{"ClickOnARowSelectsIt", [](State& fixture) { fixture.ClickRow(2); }, &Controls::list, false, 2},
        StateCase{"CtrlClickOnTheSelectedRowSelectsNone", [](State& fixture) { fixture.ClickRow(1, Qt::ControlModifier); },
                  &Controls::list, false, -1}),
    [](const testing::TestParamInfo<StateCase>& row) { return std::string(row.param.name); });

TEST_F(QtPlatformControlsTest, ClickOnTheSelectedRowIsNoChange)
{
    ShowAndActivate();
    QListWidget& view = ListWidget(list);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualItemRect(view.item(1)).center());
    EXPECT_TRUE(events.changes.empty());
    EXPECT_EQ(list->ItemIndex(), 1);
}

TEST_F(QtPlatformControlsTest, PeersInAPanelArePlacedFromItsCornerClippedAndStackedInOrder)
{
    ShowAndActivate();
    EXPECT_EQ(Peer(inner).parentWidget(), &Peer(panel));
    EXPECT_EQ(Peer(deepest).parentWidget(), &Peer(nested));
    EXPECT_EQ(Peer(inner).geometry(), QRect(296, 36, 80, 22));
    struct Row {
        const std::unique_ptr<NativeControl>* peer;
        QPoint onForm;
    };
    // The offsets add up level by level. The nested panel is at 8 + 10 = 18 and 216 + 20 = 236 on
    // the form, and the check box inside it at 18 + 5 = 23 and 236 + 6 = 242.
    for (const Row& row : {Row{&panel, {8, 216}}, Row{&inner, {304, 252}}, Row{&nested, {18, 236}}, Row{&deepest, {23, 242}}})
        EXPECT_EQ(Peer(*row.peer).mapTo(&Form(), QPoint(0, 0)), row.onForm);

    // A child reaching past the panel's right edge (x 392 on the form) is cut off there; a later
    // child lies above an earlier one.
    inner->SetBounds({360, 36, 80, 22});
    // Created while the window is already shown. childAt passes over hidden widgets, so finding
    // this button below also shows that a peer added late becomes visible without a further call.
    auto above = window->CreateControl(NativeControlKind::Button, panel.get());
    above->SetBounds({340, 36, 30, 22});
    // On the form inner now starts at 8 + 360 = 368 and would run to 447, but the panel ends at
    // 392. The later button covers 348 to 377. So x 380 hits inner, 360 hits the later button, and
    // 395 is past the panel's edge and hits nothing.
    EXPECT_EQ(Form().childAt(380, 260), &Peer(inner));
    EXPECT_EQ(Form().childAt(360, 260), &Peer(above));
    EXPECT_NE(Form().childAt(395, 260), &Peer(inner));
    EXPECT_EQ(Form().childAt(395, 260), nullptr);

    // Moving the panel carries its children; their own bounds stay.
    panel->SetBounds({8, 366, 584, 76});
    // Only the panel moved: 8 + 360 = 368 and 366 + 36 = 402. The child's own geometry counts from
    // the panel's corner and stays as it was set.
    EXPECT_EQ(Peer(inner).mapTo(&Form(), QPoint(0, 0)), QPoint(368, 402));
    EXPECT_EQ(Peer(inner).geometry(), QRect(360, 36, 80, 22));
}

// A hidden peer is not shown and a hidden panel takes its children along; a disabled one takes no
// input, nor do a disabled panel's children. Both come back as they were.
TEST_F(QtPlatformControlsTest, HiddenAndDisabledPeersAndTheirPanelsChildren)
{
    ShowAndActivate();
    edit->SetVisible(false);
    panel->SetVisible(false);
    EXPECT_FALSE(Peer(edit).isVisible());
    // isVisible takes the parents into account, while isHidden tells only what was asked of the
    // widget itself. The pair shows that the panel was hidden without touching the child's own
    // state, which is why showing the panel is enough to bring the child back.
    EXPECT_FALSE(Peer(inner).isVisible()) << "with its panel";
    EXPECT_FALSE(Peer(inner).isHidden()) << "not hidden by itself";
    panel->SetVisible(true);
    EXPECT_TRUE(Peer(inner).isVisible());
    EXPECT_TRUE(Peer(deepest).isVisible());
    edit->SetVisible(true);
    EXPECT_TRUE(Peer(edit).isVisible());

    list->SetEnabled(false);
    nested->SetEnabled(false);
    EXPECT_FALSE(Peer(list).isEnabled());
    EXPECT_FALSE(Peer(deepest).isEnabled()) << "with its panel";
    EXPECT_TRUE(Peer(inner).isEnabled());
    // The request must be refused while the list is disabled. The same request at the end, after
    // enabling it, must work, which shows that the refusal came from the disabled state.
    list->SetFocus();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(list->Focused());
    list->SetEnabled(true);
    nested->SetEnabled(true);
    EXPECT_TRUE(Peer(deepest).isEnabled());
    FocusAndWait(list);
}

TEST_F(QtPlatformControlsTest, OnlyAPanelOfTheSameWindowHoldsPeers)
{
    RecordingEvents otherEvents;
    std::unique_ptr<NativeFormWindow> other = platform.CreateFormWindow(otherEvents);
    std::unique_ptr<NativeControl> otherPanel = other->CreateControl(NativeControlKind::Panel, nullptr);
    // The first five are of the wrong kind but in the right window, and the last is a panel in the
    // wrong window. All must be refused with an exception, since a child is placed, clipped and
    // shown through its container.
    for (NativeControl* container : {edit.get(), button.get(), check.get(), list.get(), label.get(), otherPanel.get()})
        EXPECT_THROW(window->CreateControl(NativeControlKind::Button, container), std::invalid_argument);
}

// The title marks its mnemonic with '&' as a button's text does, which the group box underlines.
TEST_F(QtPlatformControlsTest, PanelCaptionIsAGroupBoxTitleThatMarksItsMnemonic)
{
    auto& box = *qobject_cast<QGroupBox*>(&Peer(panel));
    EXPECT_EQ(box.title(), "Actions");
    EXPECT_EQ(panel->Text(), "Actions");
    // The text must come back character for character, with marks and doubled '&' kept. Dropping
    // them on either way would lose the mnemonic the next time the caption is read and set.
    for (const char* caption : {"", "Save && &quit", "&&"}) {
        panel->SetText(caption);
        EXPECT_EQ(panel->Text(), caption);
        EXPECT_EQ(box.title(), caption);
    }
}

// The painted extent of what differs from the top-left pixel: left, right and bottom ink.
struct Ink {
    // -1 means that nothing was painted, as with an empty text. Pixel positions start at 0, so the
    // value cannot be mistaken for one.
    int left = -1, right = -1, bottom = -1;
    bool operator==(const Ink&) const = default;
};

// Paints the widget into an image, which works for one that was never shown, and compares each
// pixel with the top-left one. That corner must therefore be free of text, or the text's colour
// would be taken for the background.
Ink InkOf(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    const QRgb background = image.pixel(0, 0);
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                // The starting value -1 is below any column and would win the minimum, so the
                // first painted pixel sets the left edge directly. The right and bottom edges use
                // a maximum, for which -1 is a fitting start.
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

TEST_F(QtPlatformControlsTest, LabelShowsItsMnemonicAsTheStyleDoesNotItsMark)
{
    label->SetBounds({8, 12, 80, 20});
    label->SetText("&Title");
    ShowAndActivate();
    // Paints a Qt label of the same size and parent, and so with the same font and colours, but
    // with the text taken literally. Without a buddy such a label draws '&' as a character, so
    // "&Title" here shows what the peer must not look like.
    const auto reference = [this](const char* text) {
        QLabel shown(QString::fromUtf8(text), &Form());
        shown.setTextFormat(Qt::PlainText);
        shown.setGeometry(Peer(label).geometry());
        return InkOf(shown);
    };
    const Ink ours = InkOf(Peer(label));
    const Ink plain = reference("Title");
    const Ink marked = reference("&Title");
    ASSERT_GE(plain.left, 0);
    EXPECT_EQ(ours.left, plain.left);
    // The underline may reach a pixel past the text; the '&' would take a character's width.
    EXPECT_LE(std::abs(ours.right - plain.right), 1);
    EXPECT_GT(marked.right, plain.right + 3);
    // Whether mnemonics are underlined is up to the style. The test asks it and expects either ink
    // below the plain text or a picture with the same extent as the plain one, so it does not
    // depend on the desktop's style.
    QStyleOption option;
    option.initFrom(&Peer(label));
    if (Peer(label).style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &Peer(label)))
        EXPECT_GT(ours.bottom, plain.bottom) << "the mnemonic letter is underlined";
    else
        EXPECT_EQ(ours, plain);
    label->SetText("A && B");
    EXPECT_EQ(InkOf(Peer(label)), reference("A & B"));
}

TEST_F(QtPlatformControlsTest, LabelNamesItsControlForAccessibility)
{
    label->SetText("&Title");
    label->SetLabelFor(edit.get());
    EXPECT_EQ(label->Text(), "&Title");
    EXPECT_EQ(AccessibleName(edit), "Title");
    EXPECT_EQ(AccessibleName(label), "Title");
    EXPECT_EQ(qobject_cast<QLabel*>(&Peer(label))->buddy(), nullptr) << "a buddy's shortcut would act by itself";

    label->SetText("Save && &quit");
    EXPECT_EQ(AccessibleName(edit), "Save & quit") << "the name follows the label's text";

    // The same label moved to a control in a panel: the first control loses the name it gave.
    label->SetLabelFor(deepest.get());
    EXPECT_EQ(AccessibleName(deepest), "Save & quit");
    EXPECT_EQ(AccessibleName(edit), "");

    label->SetLabelFor(nullptr);
    EXPECT_EQ(AccessibleName(deepest), "");

    label->SetText("&Priority");
    label->SetLabelFor(list.get());
    EXPECT_EQ(AccessibleName(list), "Priority");
    // A second label naming the same control keeps its name when the first lets go.
    auto second = window->CreateControl(NativeControlKind::Label, nullptr);
    second->SetText("&Level");
    // Both labels now name the list, and the later one decides. When the first lets go below, it
    // may remove only a name it still provides, so "Level" has to stay.
    second->SetLabelFor(list.get());
    label->SetLabelFor(nullptr);
    EXPECT_EQ(AccessibleName(list), "Level");
    // Removing the second label and naming the list with the first again leaves one label in
    // charge. The empty name at the end then has to come from that label's destruction.
    second.reset();
    label->SetLabelFor(list.get());
    label.reset();
    EXPECT_EQ(AccessibleName(list), "") << "a label gone names nothing";
}

TEST_F(QtPlatformControlsTest, RolesAndStatesForAccessibility)
{
    ShowAndActivate();
    check->SetChecked(true);
    struct Row {
        const std::unique_ptr<NativeControl>* peer;
        QAccessible::Role role;
    };
    for (const Row& row : {Row{&label, QAccessible::StaticText}, Row{&check, QAccessible::CheckBox},
                           Row{&list, QAccessible::List}, Row{&panel, QAccessible::Grouping}})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&Peer(*row.peer))->role(), row.role);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&Peer(check))->state().checked);

    // An assistive program sees the rows as children in list order. The selected state must be on
    // row 1 alone, matching the row set by the fixture.
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(&Peer(list));
    ASSERT_EQ(items->childCount(), 4);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(items->child(row)->text(QAccessible::Name), QString::fromStdString(kItems[row]));
        EXPECT_EQ(items->child(row)->state().selected, row == 1) << row;
    }
}

// One key press with what the form answers in take and what it should have been offered in
// reported. An empty list means that the key is no mnemonic and the form must not be asked about
// it.
struct MnemonicCase {
    const char* name;
    // The control focused before the key, none when null.
    std::unique_ptr<NativeControl> QtPlatformControlsTest::*focused;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool take;
    std::vector<char32_t> reported;
};

void PrintTo(const MnemonicCase& row, std::ostream* out)
{
    *out << row.name;
}

class QtPlatformMnemonicTest : public QtPlatformControlsTest, public testing::WithParamInterface<MnemonicCase> {};

TEST_P(QtPlatformMnemonicTest, AltAndALetterOrDigitNoControlUsedGoesToTheFormOnce)
{
    const MnemonicCase& c = GetParam();
    // A label and a caption whose '&' the toolkit underlines: the form alone decides what the key does.
    label->SetText("&Title");
    label->SetLabelFor(edit.get());
    panel->SetText("&Actions");
    ShowAndActivate();
    if (c.focused != nullptr)
        FocusAndWait(this->*c.focused);
    // Noted just before the key, and compared by pointer afterwards. Qt could move the focus to
    // the control a mnemonic belongs to; here that is the form's business, and this form moves
    // nothing.
    QWidget* focusedBefore = QApplication::focusWidget();
    events.takeMnemonics = c.take;

    // The text a keyboard gives with the key, as the window system sends it along.
    const QString text = QString(QChar(c.key)).toLower();
    QTest::sendKeyEvent(QTest::Click, KeyTarget(), c.key, text, c.modifiers);
    EXPECT_EQ(events.mnemonics, c.reported);
    EXPECT_EQ(QApplication::focusWidget(), focusedBefore) << "the form, not the toolkit, moves the focus";
    // Checked only for keys that were taken. In those rows a leak would show: "p" would be typed
    // into the edit, or "u" would move the list from row 1 to "Urgent".
    if (c.take) {
        EXPECT_EQ(edit->Text(), "") << "a key the form took is not typed";
        EXPECT_EQ(list->ItemIndex(), 1) << "a key the form took does not search the list";
    }
}

// The row with the deepest check box guards against repeats. It lies inside two panels, and Qt
// passes an unused key event on to each parent, so a check made at every level would offer the
// letter several times.
INSTANTIATE_TEST_SUITE_P(
    Keys, QtPlatformMnemonicTest,
    testing::Values(MnemonicCase{"LetterNothingFocused", nullptr, Qt::Key_T, Qt::AltModifier, false, {U't'}},
                    MnemonicCase{"ShiftedLetterIsLowerCase", nullptr, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, true, {U'a'}},
                    MnemonicCase{"Digit", nullptr, Qt::Key_5, Qt::AltModifier, false, {U'5'}},
                    MnemonicCase{"NonLatinLetter", nullptr, static_cast<Qt::Key>(0x0416), Qt::AltModifier, false, {U'\u0436'}},
                    MnemonicCase{"WithCtrlIsNone", nullptr, Qt::Key_T, Qt::AltModifier | Qt::ControlModifier, false, {}},
                    MnemonicCase{"WithoutAltIsNone", nullptr, Qt::Key_T, Qt::NoModifier, false, {}},
                    MnemonicCase{"AltAndPunctuationIsNone", nullptr, Qt::Key_Comma, Qt::AltModifier, false, {}},
                    MnemonicCase{"TakenInAnEdit", &Controls::edit, Qt::Key_P, Qt::AltModifier, true, {U'p'}},
                    MnemonicCase{"TakenInAList", &Controls::list, Qt::Key_U, Qt::AltModifier, true, {U'u'}},
                    MnemonicCase{"LabelsLetterInAList", &Controls::list, Qt::Key_T, Qt::AltModifier, false, {U't'}},
                    MnemonicCase{"InAPanelOfferedOnce", &Controls::deepest, Qt::Key_X, Qt::AltModifier, false, {U'x'}},
                    MnemonicCase{"PanelCaptionsLetter", &Controls::check, Qt::Key_A, Qt::AltModifier, false, {U'a'}}),
    [](const testing::TestParamInfo<MnemonicCase>& row) { return std::string(row.param.name); });

// A button's and a check box's own '&' letters, which the toolkit underlines, go to the form like a
// label's: the toolkit neither clicks nor toggles.
TEST_F(QtPlatformControlsTest, AButtonsAndACheckBoxsOwnMnemonicsGoToTheForm)
{
    ShowAndActivate();
    inner->SetText("&Close");
    check->SetText("&Pinned");
    QTest::keyClick(&Form(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(&Form(), Qt::Key_P, Qt::AltModifier);
    // Waits until both letters have arrived, then compares their order. That neither control acted
    // can be judged only after the settling below.
    EXPECT_TRUE(PumpUntil([&] { return events.mnemonics.size() == 2; }));
    EXPECT_EQ(events.mnemonics, (std::vector<char32_t>{U'c', U'p'}));
    // A toolkit's animated click would come a moment later.
    Settle();
    EXPECT_TRUE(events.clicks.empty());
    EXPECT_TRUE(events.changes.empty());
    EXPECT_FALSE(check->Checked());
}

TEST_F(QtPlatformControlsTest, ARightClickOnAControlInAPanelAsksForThatControlOnly)
{
    ShowAndActivate();
    // Carries the point twice, in the button's coordinates and on the screen, as a real mouse
    // event does. The form must get it in client coordinates: 8 + 296 + 5 = 309 across and 216 +
    // 36 + 5 = 257 down.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), Peer(inner).mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&Peer(inner), &event);
    // Qt hands an unused context menu event on to the parent, which here is the panel. A size of 1
    // shows that the panel did not ask a second time.
    ASSERT_EQ(events.contextMenus.size(), 1u);
    EXPECT_EQ(events.contextMenus[0].control, inner.get());
    EXPECT_EQ(events.contextMenus[0].at, (TPointF{8 + 296 + 5, 216 + 36 + 5}));
}

TEST_F(QtPlatformControlsTest, TabFromANewKindGoesToTheForm)
{
    ShowAndActivate();
    for (const auto* control : {&check, &list, &deepest}) {
        // Cleared for each control so that the pair below, forward and then backward, belongs to
        // that control alone.
        events.tabs.clear();
        FocusAndWait(*control);
        QTest::keyClick(&Peer(*control), Qt::Key_Tab);
        QTest::keyClick(&Peer(*control), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(events.tabs, (std::vector<bool>{false, true}));
    }
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_FALSE(check->Checked());
}

// The id is what the form gets back when the entry is chosen, so the ids used in one menu are
// distinct. Arguments are taken by value and moved into the entry, which lets calls be nested to
// write a whole tree as one expression.
MenuEntry Entry(int id, std::string caption, std::string shortCut = {}, std::vector<MenuEntry> items = {})
{
    MenuEntry entry;
    entry.Id = id;
    entry.Caption = std::move(caption);
    entry.ShortCutText = std::move(shortCut);
    entry.Items = std::move(items);
    return entry;
}

MenuEntry SeparatorEntry(int id)
{
    MenuEntry entry = Entry(id, "");
    entry.Separator = true;
    return entry;
}

// Takes and returns the entry by value, as Disabled does, so it can be wrapped round an entry
// inside a list without naming it first.
MenuEntry Checked(MenuEntry entry)
{
    entry.Checked = true;
    return entry;
}

MenuEntry Disabled(MenuEntry entry)
{
    entry.Enabled = false;
    return entry;
}

// A form with a menu bar: File with a shortcut shown, a separator, a check item, a disabled item and
// a sub-menu; Help beside it.
const std::vector<MenuEntry> kMenuBar = {
    Entry(1, "&File", "",
          {Entry(11, "&Open...", "Ctrl+O"), SeparatorEntry(12), Checked(Entry(13, "Word &wrap")),
           Disabled(Entry(14, "&Print")), Entry(15, "&Recent", "", {Entry(16, "Notes && plans")})}),
    Entry(2, "&Help", "", {Entry(21, "&About", "F1")}),
};
// The first entry can be chosen and the second cannot, so one press of Down followed by Enter
// picks 101.
const std::vector<MenuEntry> kPopup = {Entry(101, "Cu&t", "Ctrl+X"), Disabled(Entry(102, "&Paste"))};

class QtPlatformMenuTest : public QtPlatformTest {
protected:
    // The base fixture has built the window by the time this runs. The menus are a member of the
    // derived class and are therefore destroyed before that window.
    QtPlatformMenuTest() : menus(CreateNativeMenus(*window)) {}

    FormWidget& Client() const { return static_cast<QtFormWindow&>(*window).Form(); }
    // Returns a list and not one bar, because a replaced bar can still be a child of the form for
    // a while; tests wait until the number is right. Only direct children are searched.
    QList<QMenuBar*> Bars() const { return Form().findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly); }
    QMenuBar* Bar() const { return Bars().isEmpty() ? nullptr : Bars().front(); }
    // Needs a bar with at least one entry that has a sub-menu, and checks neither. With kMenuBar
    // set this is the File menu.
    QMenu* File() const { return Bar()->actions().front()->menu(); }
    static QStringList Texts(const QWidget& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts.push_back(action->text());
        return texts;
    }
    // What Qt makes of a right click on the widget under the mouse (QTest's clicks bypass the window).
    static void RightClick(QWidget& widget, QPoint at)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
        QApplication::sendEvent(&widget, &event);
    }
    // Where a point of a peer lies in the client area.
    QPoint InClient(const QWidget& widget, QPoint point) const { return widget.mapTo(&Client().Client(), point); }

    std::unique_ptr<NativeMenus> menus;
};

TEST_F(QtPlatformMenuTest, TheBarShowsTheEntriesAndRegistersNoShortcut)
{
    menus->SetMenuBar(kMenuBar);
    QMenuBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    // A native bar would be handed over to the desktop and take no room in the window. The tests
    // below rely on the bar's own height.
    EXPECT_FALSE(bar->isNativeMenuBar());
    EXPECT_EQ(Texts(*bar), (QStringList{"&File", "&Help"}));
    struct Row {
        QString text;
        bool separator, checkable, checked, enabled, subMenu;
    };
    // The shortcut is part of the text, behind a tab. Qt draws that part in the shortcut column
    // without registering a key, and the check on shortcut() below makes sure that none was
    // registered by other means.
    const Row rows[] = {{"&Open...\tCtrl+O", false, false, false, true, false},
                        {"", true, false, false, true, false},
                        {"Word &wrap", false, true, true, true, false},
                        {"&Print", false, false, false, false, false},
                        {"&Recent", false, false, false, true, true}};
    const QList<QAction*> actions = File()->actions();
    ASSERT_EQ(actions.size(), std::ssize(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const QAction& action = *actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(action.text(), row.text) << i;
        EXPECT_EQ(action.isSeparator(), row.separator) << i;
        EXPECT_EQ(action.isCheckable(), row.checkable) << i;
        EXPECT_EQ(action.isChecked(), row.checked) << i;
        EXPECT_EQ(action.isEnabled(), row.enabled) << i;
        EXPECT_EQ(action.menu() != nullptr, row.subMenu) << i;
        EXPECT_TRUE(action.shortcut().isEmpty()) << "the form answers the keys itself: " << i;
    }
    EXPECT_EQ(Texts(*actions[4]->menu()), QStringList{"Notes && plans"});
    EXPECT_EQ(Texts(*bar->actions()[1]->menu()), QStringList{"&About\tF1"});
    // A screen reader names an open menu after its entry, as the user reads it.
    for (const auto& [menu, name] : {std::pair{File(), QString("File")}, std::pair{actions[4]->menu(), QString("Recent")}})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name), name);
}

TEST_F(QtPlatformMenuTest, TheBarSitsAboveTheClientAreaWhichKeepsItsSize)
{
    menus->SetMenuBar(kMenuBar);
    EXPECT_EQ(window->GetClientSize(), (ClientSize{529, 312})) << "hidden";
    ShowAndActivate();
    ASSERT_TRUE(Settle());
    const int barHeight = Bar()->height();
    EXPECT_GT(barHeight, 0);
    EXPECT_EQ(Bar()->geometry(), QRect(0, 0, 529, barHeight));
    EXPECT_EQ(window->GetClientSize(), (ClientSize{529, 312}));
    EXPECT_EQ(events.lastSizes.Client, (ClientSize{529, 312}));
    // The bar's height is added to the window and not taken from the client area. With a bar 22
    // pixels high the widget would be 312 + 22 = 334 high, and the form would still be told 312.
    EXPECT_EQ(Form().size(), QSize(529, 312 + barHeight));
    // The same memo is measured from two origins. On the form it moves down by the bar's height,
    // while its own geometry stays at 8, 40, so bounds set by the form mean the same with and
    // without a menu.
    EXPECT_EQ(Peer(memo).mapTo(&Form(), QPoint(0, 0)), QPoint(8, 40 + barHeight)) << "placed in the client area";
    EXPECT_EQ(Peer(memo).geometry(), QRect(8, 40, 513, 265));

    window->SetClientSize(400, 200);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(window->GetClientSize(), (ClientSize{400, 200}));
    EXPECT_EQ(Form().size(), QSize(400, 200 + Bar()->height()));
}

// Qt's bar keeps to one line and moves what does not fit behind an extension button.
TEST_F(QtPlatformMenuTest, ABarTooWideForTheWindowTakesItsRoomFromTheWindowNotTheClientArea)
{
    std::vector<MenuEntry> many;
    // Twelve entries cannot fit in 120 pixels. The height wanted by the bar must still be added to
    // the window, and the client area must stay 80 high.
    for (int id = 1; id <= 12; ++id)
        many.push_back(Entry(id, "&Entry " + std::to_string(id)));
    menus->SetMenuBar(many);
    window->SetClientSize(120, 80);
    ShowAndActivate();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(window->GetClientSize(), (ClientSize{120, 80}));
    EXPECT_GT(Bar()->height(), 0);
    EXPECT_EQ(Form().height(), 80 + Bar()->height());
}

TEST_F(QtPlatformMenuTest, ANewBarReplacesTheOldAndNoneRemovesItKeepingTheClientSize)
{
    menus->SetMenuBar(kMenuBar);
    ShowAndActivate();
    menus->SetMenuBar(std::vector{Entry(3, "&Edit")});
    // The old bar may be deleted a turn later, so the test waits until a single one is left before
    // it reads the texts.
    ASSERT_TRUE(PumpUntil([&] { return Bars().size() == 1; }));
    EXPECT_EQ(Texts(*Bar()), QStringList{"&Edit"});
    EXPECT_EQ(window->GetClientSize(), (ClientSize{529, 312}));

    menus->SetMenuBar({});
    ASSERT_TRUE(PumpUntil([&] { return Bars().isEmpty(); }));
    EXPECT_EQ(window->GetClientSize(), (ClientSize{529, 312}));
    EXPECT_EQ(Form().size(), QSize(529, 312));
    EXPECT_EQ(Peer(memo).mapTo(&Form(), QPoint(0, 0)), QPoint(8, 40));

    menus->SetMenuBar(kMenuBar);
    // Destroys the menus while the window lives on. The bar has to go with them, and the window
    // has to give back the room the bar took.
    menus.reset();
    ASSERT_TRUE(PumpUntil([&] { return Bars().isEmpty(); }));
    EXPECT_EQ(window->GetClientSize(), (ClientSize{529, 312})) << "the menus gone, the bar goes";
}

TEST_F(QtPlatformMenuTest, AChoiceIsReportedOnceTheMenuIsDoneAndLeavesTheCheckMarkToTheForm)
{
    menus->SetMenuBar(kMenuBar);
    ShowAndActivate();
    const QList<QAction*> actions = File()->actions();
    actions[0]->trigger();
    // trigger runs the whole selection before it returns, so an empty list shows that the report
    // was put off. A form may then destroy or replace the menu in its handler without pulling it
    // away from under Qt's running code.
    EXPECT_TRUE(events.menuItems.empty()) << "not from inside the menu's own handling";
    ASSERT_TRUE(PumpUntil([&] { return events.menuItems.size() == 1; }));
    actions[2]->trigger();
    ASSERT_TRUE(PumpUntil([&] { return events.menuItems.size() == 2; }));
    EXPECT_EQ(events.menuItems, (std::vector<int>{11, 13}));
    // Triggering a checkable action makes Qt flip its mark. The entry was checked before and is
    // expected to be checked again, because the mark changes only when the form sets a new state.
    EXPECT_TRUE(actions[2]->isChecked());
}

TEST_F(QtPlatformMenuTest, AltAndAMenusLetterOpensItUnlessTheFormTakesItAsAShortcut)
{
    menus->SetMenuBar(kMenuBar);
    ShowAndActivate();
    // The taken key comes first because it must leave no menu open. The second round opens the
    // File menu, which stays up until it is closed after the loop.
    for (const bool take : {true, false}) {
        events.takeShortCuts = take;
        events.shortCuts.clear();
        QTest::keyClick(&Form(), Qt::Key_F, Qt::AltModifier);
        // The shortcut carries the letter in upper case with the Alt bit added. It is offered in
        // both rounds, also in the one where the menu gets the key in the end.
        EXPECT_EQ(events.shortCuts, std::vector<TShortCut>{KeyCode::Alt | 'F'});
        EXPECT_EQ(QApplication::activePopupWidget(), take ? nullptr : File()) << take;
        EXPECT_TRUE(events.mnemonics.empty());
    }
    File()->close();
}

TEST_F(QtPlatformMenuTest, APopupOpensAtTheClientPointAndReportsTheChoice)
{
    menus->SetMenuBar(kMenuBar);
    ShowAndActivate();
    ASSERT_TRUE(Settle());
    menus->ShowPopup(kPopup, {30, 40});
    // A QPointer turns null when its object is deleted. Waiting for that below shows that the
    // popup was disposed of and not merely hidden.
    QPointer<QMenu> popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Texts(*popup), (QStringList{"Cu&t\tCtrl+X", "&Paste"}));
    EXPECT_EQ(popup->pos(), Client().Client().mapToGlobal(QPoint(30, 40)));
    // Down highlights the first entry and Return chooses it. ShowPopup has already returned by
    // then; it does not block until a choice is made.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !events.menuItems.empty() && popup.isNull(); }));
    EXPECT_EQ(events.menuItems, std::vector<int>{101});

    menus->ShowPopup(kPopup, {30, 40});
    popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Escape);
    ASSERT_TRUE(PumpUntil([&] { return popup.isNull(); }));
    EXPECT_EQ(events.menuItems, std::vector<int>{101}) << "dismissed: no choice";
}

TEST_F(QtPlatformMenuTest, ARightClickAsksAtTheClientPointAndThePopupReplacesTheControlsOwnMenu)
{
    menus->SetMenuBar(kMenuBar);
    ShowAndActivate();
    ASSERT_TRUE(Settle());
    QWidget& viewport = *static_cast<QPlainTextEdit&>(Peer(memo)).viewport();
    // The click lands on the memo's viewport, an inner widget the form knows nothing about. The
    // request must name the memo, with the point converted from the viewport to the client area.
    RightClick(viewport, QPoint(20, 30));
    const QPoint inMemo = InClient(viewport, QPoint(20, 30));
    ASSERT_EQ(events.contextMenus.size(), 1u);
    EXPECT_EQ(events.contextMenus[0], (RecordingEvents::ContextMenu{memo.get(), TPointF{float(inMemo.x()), float(inMemo.y())}}));
    QWidget* ownMenu = QApplication::activePopupWidget();
    ASSERT_NE(ownMenu, nullptr) << "the form opened none: the control's own menu shows";
    ownMenu->close();

    // The popup is opened while the platform is still asking. The platform has to notice this when
    // the callback returns and hold back the edit's own menu, so that the form's popup is the one
    // showing.
    events.onContextMenu = [&] { menus->ShowPopup(kPopup, {0, 0}); };
    RightClick(Peer(edit), QPoint(10, 5));
    ASSERT_EQ(events.contextMenus.size(), 2u);
    // The edit stands at 256, 8 and the click is at 10, 5 inside it, which gives 266, 13 in the
    // client area.
    EXPECT_EQ(events.contextMenus[1], (RecordingEvents::ContextMenu{edit.get(), TPointF{266, 13}}));
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Texts(*popup), (QStringList{"Cu&t\tCtrl+X", "&Paste"}));
    popup->close();
}

// Function keys have consecutive codes, so nine after F1 is F10.
constexpr TShortCut kShiftF10 = KeyCode::Shift | (KeyCode::F1 + 9);

TEST_F(QtPlatformMenuTest, TheMenuKeyAndShiftF10AskForTheFocusedControlsMenuUnlessShiftF10IsAShortcut)
{
    ShowAndActivate();
    edit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return edit->Focused(); }));
    QTest::keyClick(&Peer(edit), Qt::Key_Menu);
    QTest::keyClick(&Peer(edit), Qt::Key_F10, Qt::ShiftModifier);
    const RecordingEvents::ContextMenu fromKey{edit.get(), std::nullopt};
    EXPECT_EQ(events.contextMenus, (std::vector{fromKey, fromKey}));
    // Two keys asked for a menu but only one is listed: Shift+F10 is offered as a shortcut first,
    // while the menu key is not offered at all.
    EXPECT_EQ(events.shortCuts, std::vector<TShortCut>{kShiftF10});

    events.takeShortCuts = true;
    QTest::keyClick(&Peer(edit), Qt::Key_F10, Qt::ShiftModifier);
    // The count stays at 2 because the form took Shift+F10 this time, and a taken key may not ask
    // for a menu as well.
    EXPECT_EQ(events.contextMenus.size(), 2u);
}

// One key press with the form's answer in take, and three results: the shortcuts offered, the
// edit's text afterwards and the mnemonics offered. An empty list of shortcuts means that the key
// belongs to the control and take has no say in it.
struct ShortCutCase {
    const char* name;
    int focused; // -1: none, else 0 memo, 2 edit
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool take;
    std::vector<TShortCut> reported;
    std::string editText;
    std::vector<char32_t> mnemonics;
};

void PrintTo(const ShortCutCase& row, std::ostream* out)
{
    *out << row.name;
}

class QtPlatformShortCutTest : public QtPlatformTest, public testing::WithParamInterface<ShortCutCase> {};

// Each key is reported once, before the focused control sees it, and goes no further when taken.
TEST_P(QtPlatformShortCutTest, KeysWithCtrlOrAltAndFunctionKeysGoToTheFormFirst)
{
    const ShortCutCase& c = GetParam();
    ShowAndActivate();
    QWidget* target = FocusForKeys(c.focused);
    // Set after the focus, which selects the whole text: the caret stands at the end.
    edit->SetText("one two");
    events.takeShortCuts = c.take;
    // The key is sent to the widget found before the text was set. The text is in place first, so
    // a change to it can only come from this key.
    QTest::keyClick(target, c.key, c.modifiers);
    EXPECT_EQ(events.shortCuts, c.reported);
    EXPECT_EQ(edit->Text(), c.editText);
    EXPECT_EQ(events.mnemonics, c.mnemonics);
}

// A shortcut is a key code with modifier bits added by "or": Ctrl+O is kCtrl | 'O', and
// Ctrl+Shift+Z is kShift | kCtrl | 'Z', where the order of the terms makes no difference.
constexpr TShortCut kCtrl = KeyCode::Ctrl, kAlt = KeyCode::Alt, kShift = KeyCode::Shift;

// The rows come in pairs where the answer matters. Ctrl+Backspace taken leaves "one two", not
// taken deletes the last word and leaves "one ". Alt+T not taken is offered a second time as the
// mnemonic 't', taken it is not. Plain letters and Shift+Home are not offered, so "a" is typed
// although take is true.
INSTANTIATE_TEST_SUITE_P(
    Keys, QtPlatformShortCutTest,
    testing::Values(
        ShortCutCase{"CtrlOInTheEdit", 2, Qt::Key_O, Qt::ControlModifier, true, {kCtrl | 'O'}, "one two", {}},
        ShortCutCase{"TakenCtrlBackspaceIsDropped", 2, Qt::Key_Backspace, Qt::ControlModifier, true,
                     {kCtrl | KeyCode::Back}, "one two", {}},
        ShortCutCase{"CtrlBackspaceNotTakenReachesTheEdit", 2, Qt::Key_Backspace, Qt::ControlModifier, false,
                     {kCtrl | KeyCode::Back}, "one ", {}},
        ShortCutCase{"F1NothingFocused", -1, Qt::Key_F1, Qt::NoModifier, true, {KeyCode::F1}, "one two", {}},
        ShortCutCase{"ShiftF12InTheMemo", 0, Qt::Key_F12, Qt::ShiftModifier, false, {kShift | KeyCode::F12}, "one two", {}},
        ShortCutCase{"CtrlShiftLetter", 2, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, true,
                     {kShift | kCtrl | 'Z'}, "one two", {}},
        ShortCutCase{"CtrlDigit", 2, Qt::Key_1, Qt::ControlModifier, false, {kCtrl | '1'}, "one two", {}},
        ShortCutCase{"PlainLetterIsNone", 2, Qt::Key_A, Qt::NoModifier, true, {}, "one twoa", {}},
        ShortCutCase{"ShiftHomeIsNone", 2, Qt::Key_Home, Qt::ShiftModifier, true, {}, "one two", {}},
        ShortCutCase{"AltLetterNotTakenGoesOnToTheMnemonic", -1, Qt::Key_T, Qt::AltModifier, false, {kAlt | 'T'},
                     "one two", {U't'}},
        ShortCutCase{"AltLetterTakenIsNoMnemonic", 2, Qt::Key_T, Qt::AltModifier, true, {kAlt | 'T'}, "one two", {}}),
    [](const testing::TestParamInfo<ShortCutCase>& row) { return std::string(row.param.name); });

} // namespace
