// The peers of labels, check boxes, list boxes and panels in a form window of the driver's own,
// driven by real input through the platform's loop: the user's changes are reported and what is set
// through a peer is not, a panel holds and places its children, a label lies just before the control
// it names, Alt with a letter or digit reaches the form, and a new frame restyles and a centring
// places the shown window.
#include "Cases.h"
#include "FormProbe.h"
#include "IgnoredWindowEvents.h"
#include "Input.h"
#include "RunningApp.h"

#include "platform/win32/DpiScale.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32FormWindow.h"
#include "platform/win32/Win32Platform.h"

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records what the form window reports, in order, so that a step can clear a list, act, and look
// for exactly one entry. The pointers are there to be compared; the log owns no control.
class ControlLog final : public IgnoredWindowEvents {
public:
    // Every key but this one is taken as a mnemonic.
    static constexpr char32_t kFreeKey = U'q';

    std::vector<const NativeControl*> Changed;
    std::vector<const NativeControl*> Clicked;
    std::vector<char32_t> Mnemonics;
    // Empty unless a check sets it. CheckPanel does so for its resizes and takes it away again.
    std::function<void(const WindowSizes&)> Resized;

    void WindowResized(const WindowSizes& sizes) override
    {
        if (Resized)
            Resized(sizes);
    }
    void ControlClicked(NativeControl& control) override { Clicked.push_back(&control); }
    void ControlChanged(NativeControl& control) override { Changed.push_back(&control); }
    bool MnemonicPressed(char32_t key) override
    {
        Mnemonics.push_back(key);
        // False hands the key back to the window as not taken: 't' gives true, 'q' gives false and
        // leaves Alt+Q to the system's own handling.
        return key != kFreeKey;
    }
};

using Peer = std::unique_ptr<NativeControl>;

// What the checks share. Members are destroyed in reverse order, so the panel's button and check
// box go before the panel. The struct itself must go before the platform, log and window it refers
// to, which is why CheckControlPeers declares it after them.
struct Peers {
    Win32Platform& Platform;
    ControlLog& Log;
    NativeFormWindow& Window;
    Peer TitleLabel{}, Edit{}, List{}, ListLabel{}, Check{}, Panel{}, PanelButton{}, PanelCheck{};
};

// Runs the platform's loop over what the window system queues for a while, as the program does.
void Pump(Win32Platform& platform)
{
    // The tick count wraps round, so the loop tests the signed difference and not which value is
    // larger. With until at 100 just after a wrap and the clock still at 0xFFFFFFF0, the
    // difference is 116 and the loop goes on.
    const DWORD until = GetTickCount() + 300;
    do {
        // Empties the queue, then sleeps briefly and looks again, because input and paint messages
        // may arrive after the queue was first found empty.
        while (platform.Loop().PumpOne() == EventLoop::PumpResult::Dispatched) {
        }
        Sleep(10);
    } while (static_cast<LONG>(until - GetTickCount()) > 0);
}

// The peer must not be null. The cast is to a reference, so a peer of another kind throws
// std::bad_cast instead of giving a null handle.
HWND HandleOf(const Peer& peer)
{
    return dynamic_cast<const Win32Control&>(*peer).Handle();
}

HWND HandleOf(const NativeFormWindow& window)
{
    return dynamic_cast<const Win32FormWindow&>(window).Handle();
}

// Logical bounds in pixels as the platform places them, relative to the parent's client area.
RECT Pixels(const TRectF& bounds, double scale)
{
    const int left = DpiScale::ToPixels(bounds.Left, scale);
    const int top = DpiScale::ToPixels(bounds.Top, scale);
    // The size is converted by itself and added to the converted corner, so rounding does not make
    // the size depend on the position. At scale 1, {208, 36, 80, 22} becomes left 208, top 36,
    // right 288, bottom 58.
    return {left, top, left + DpiScale::ToPixels(bounds.Width, scale), top + DpiScale::ToPixels(bounds.Height, scale)};
}

// The same control reported twice fails as well, so this also catches one user action that is
// reported as two changes.
bool Only(const std::vector<const NativeControl*>& reported, const Peer& peer)
{
    return reported.size() == 1 && reported.front() == peer.get();
}

// Joins the items with '|' so that one text comparison covers their number, order and wording. An
// empty list gives an empty string.
std::wstring ListItems(HWND list)
{
    std::wstring joined;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
        // The length comes without the terminating null, which LB_GETTEXT writes too. The buffer
        // has room for it, and the resize cuts it off again.
        std::wstring item(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
        item.resize(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
        joined += (i ? L"|" : L"") + item;
    }
    return joined;
}

// Whether the window, freshly painted, shows the form's background at the point of its client area
// (the last column or row where the coordinate is -1).
bool ShowsBackground(const Peers& p, HWND window, int x, int y)
{
    // RDW_UPDATENOW paints before the call returns, so the pixel read below is not left over from
    // an earlier state, such as the frame of a caption just removed.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT box{};
    GetClientRect(window, &box);
    HDC context = GetDC(window);
    // A client rectangle's right and bottom lie one past the last pixel, hence the 1 taken off.
    const COLORREF pixel = GetPixel(context, x < 0 ? box.right - 1 : x, y < 0 ? box.bottom - 1 : y);
    ReleaseDC(window, context);
    LOGBRUSH background{};
    // Takes the colour from the brush the form window itself uses, so the check holds whatever the
    // system's colours are.
    GetObjectW(dynamic_cast<Win32FormWindow&>(p.Window).BackgroundBrush(), sizeof(background), &background);
    return pixel == background.lbColor;
}

// The first column of the panel's box, halfway down: a group box's frame runs there, a plain panel
// shows the form's background.
bool FrameShows(const Peers& p)
{
    RECT box{};
    GetClientRect(HandleOf(p.Panel), &box);
    return !ShowsBackground(p, HandleOf(p.Panel), 0, box.bottom / 2);
}

// Covers both orders of creation: the title label was made before its edit, the list's label after
// its list and the check box. SetLabelFor has to bring each to the place just before its control.
void CheckLabels(Checks& checks, Peers& p)
{
    p.TitleLabel->SetText("&Title");
    p.TitleLabel->SetLabelFor(p.Edit.get());
    // "&P" marks the P, while "&&" stands for one literal ampersand. The window text must still
    // hold all three ampersands.
    p.ListLabel->SetText("&Priority && more");
    p.ListLabel->SetLabelFor(p.List.get());
    Pump(p.Platform);
    checks.Expect(GetWindow(HandleOf(p.Edit), GW_HWNDPREV) == HandleOf(p.TitleLabel),
                  "a label made before its control lies just before it in z-order");
    checks.Expect(GetWindow(HandleOf(p.List), GW_HWNDPREV) == HandleOf(p.ListLabel),
                  "a label made after its control and another lies just before it in z-order");
    checks.ExpectText(WindowText(HandleOf(p.ListLabel)), L"&Priority && more",
                      "the label's window keeps the marks, which the system shows as the underline");

    // The bottom right corner is read, a point the short texts do not reach.
    checks.Expect(ShowsBackground(p, HandleOf(p.TitleLabel), -1, -1) && ShowsBackground(p, HandleOf(p.Check), -1, -1),
                  "labels and check boxes show the form's background around their text");

    for (const Peer* unfocusable : {&p.TitleLabel, &p.Panel}) {
        // The edit gets the focus first in each round, so finding it still focused shows that the
        // second SetFocus changed nothing.
        p.Edit->SetFocus();
        (*unfocusable)->SetFocus();
        checks.Expect(p.Edit->Focused() && !(*unfocusable)->Focused(),
                      "a " + std::string(unfocusable == &p.Panel ? "panel" : "label") + " never takes the focus");
    }
}

// The check goes from set by the peer, to cleared by Space, to set by a click, to cleared by the
// peer. The user's two steps must each add one entry to Changed, the peer's two none. The log has
// to be empty on entry.
void CheckCheckBox(Checks& checks, Peers& p)
{
    p.Check->SetText("Pinned");
    p.Check->SetChecked(true);
    Pump(p.Platform);
    checks.Expect(p.Check->Checked() && p.Log.Changed.empty(), "a check set through the peer shows, unreported");

    p.Check->SetFocus();
    PressKey(VK_SPACE);
    // The key press is real input that waits in this thread's queue, so the check box sees nothing
    // of it until the loop is pumped.
    Pump(p.Platform);
    checks.Expect(!p.Check->Checked() && Only(p.Log.Changed, p.Check), "Space toggles the check box: one change");

    p.Log.Changed.clear();
    ClickAt(CentreOf(HandleOf(p.Check)));
    Pump(p.Platform);
    checks.Expect(p.Check->Checked() && Only(p.Log.Changed, p.Check), "a click toggles it back: one change");
    // Clicked is not cleared between the steps, so this covers both the Space key and the mouse
    // click.
    checks.Expect(p.Log.Clicked.empty(), "a check box's toggle is no button click");

    p.Log.Changed.clear();
    p.Check->SetChecked(false);
    Pump(p.Platform);
    checks.Expect(!p.Check->Checked() && p.Log.Changed.empty(), "cleared through the peer, unreported");
}

// Sets items and selection through the peer, then moves the selection by keys, then replaces the
// items. The keys must each be reported once, the rest not at all.
void CheckListBox(Checks& checks, Peers& p)
{
    const std::vector<std::string> priorities{"Low", "Normal", "High"};
    p.List->SetItems(priorities);
    p.List->SetItemIndex(1);
    Pump(p.Platform);
    checks.ExpectText(ListItems(HandleOf(p.List)), L"Low|Normal|High", "the list shows its items in their order");
    checks.Expect(p.List->ItemIndex() == 1 && p.Log.Changed.empty(), "a selection set through the peer, unreported");

    struct Step {
        const char* Keys;
        std::function<void()> Press;
        int Index;
    };
    // Each step starts where the one before ended, so the order matters. From item 1, Down gives
    // 2, Home 0, End 2, 'n' finds "Normal" at 1, and Up ends at 0.
    const Step steps[] = {
        {"Down", [] { PressKey(VK_DOWN); }, 2}, {"Home", [] { PressKey(VK_HOME); }, 0},
        {"End", [] { PressKey(VK_END); }, 2},   {"type-ahead 'n'", [] { TypeText(L"n"); }, 1},
        {"Up", [] { PressKey(VK_UP); }, 0},
    };
    p.List->SetFocus();
    for (const Step& step : steps) {
        // Cleared for each step, so that Only sees the report of this key and not those of earlier
        // ones.
        p.Log.Changed.clear();
        step.Press();
        Pump(p.Platform);
        checks.Expect(p.List->ItemIndex() == step.Index && Only(p.Log.Changed, p.List),
                      std::string(step.Keys) + " selects item " + std::to_string(step.Index) + " (at " +
                          std::to_string(p.List->ItemIndex()) + "): one change");
    }

    // New items keep the selection where it still names an item.
    struct Items {
        std::vector<std::string> Strings;
        int Index;
    };
    // With four new items, index 2 still names one ("c") and stays. With a single item it names
    // none, so the selection becomes -1.
    const Items replacements[] = {{{"a", "b", "c", "d"}, 2}, {{"a"}, -1}};
    p.Log.Changed.clear();
    for (const Items& items : replacements) {
        // Index 2 is valid both times: the list holds the three priorities before the first
        // replacement and four letters before the second.
        p.List->SetItemIndex(2);
        p.List->SetItems(items.Strings);
        checks.ExpectEqual(p.List->ItemIndex(), items.Index,
                           "selection 2 after " + std::to_string(items.Strings.size()) + " new items");
    }
    p.List->SetItems(priorities);
    p.List->SetItemIndex(-1);
    Pump(p.Platform);
    // The log was last cleared before the replacements, so this covers all the items and
    // selections set since then.
    checks.Expect(p.List->ItemIndex() == -1 && p.Log.Changed.empty(), "items and selections set, none reported");
}


// Checks the panel as a parent: where its button lies, how its caption changes its look, that its
// children's events reach the form, and that one resize can move everything. Clicked must still be
// empty on entry, since it is not cleared here.
void CheckPanel(Checks& checks, Peers& p)
{
    const double scale = p.Window.Scale();
    HWND form = HandleOf(p.Window);
    checks.Expect(GetParent(HandleOf(p.PanelButton)) == HandleOf(p.Panel), "a peer made in a panel is its child");
    const RECT button = RectInClient(HandleOf(p.Panel), HandleOf(p.PanelButton));
    // The bounds PanelButton was created with. They count from the panel's corner, so the panel's
    // own offset of 8, 216 does not appear in them.
    const RECT expected = Pixels({208, 36, 80, 22}, scale);
    checks.Expect(EqualRect(&button, &expected),
                  "and placed relative to the panel's top-left corner: " + FormProbe::Describe(button));

    p.Panel->SetText("Actions");
    checks.Expect(FrameShows(p), "a panel with a caption draws its group box");
    p.Panel->SetText("");
    checks.Expect(!FrameShows(p), "a panel without one is plain");
    // The caption is set again so that the resizes below move a panel that draws its group box.
    p.Panel->SetText("Actions");

    p.Log.Changed.clear();
    ClickAt(CentreOf(HandleOf(p.PanelButton)));
    Pump(p.Platform);
    p.PanelCheck->SetFocus();
    PressKey(VK_SPACE);
    Pump(p.Platform);
    checks.Expect(Only(p.Log.Clicked, p.PanelButton), "a click on a button in the panel reaches the form");
    checks.Expect(Only(p.Log.Changed, p.PanelCheck), "Space on a check box in the panel reaches the form");

    // A pass that moves the panel, its child and a control of the form in one resize.
    auto panelAt = [](ClientSize c) { return TRectF{8, c.Height - 84.0f, c.Width - 16.0f, 76}; };
    // At the first size of 400x300 these formulas give the bounds the controls were made with: the
    // panel at 8, 216 and 384 wide, the button at 400 - 16 - 176 = 208, the list at 280 and 120
    // high. At 600x450 the button moves to 408 and the list grows to 270.
    auto buttonAt = [](ClientSize c) { return TRectF{c.Width - 16.0f - 176, 36, 80, 22}; };
    auto listAt = [](ClientSize c) { return TRectF{c.Width - 120.0f, 60, 112, c.Height - 180.0f}; };
    p.Log.Resized = [&](const WindowSizes& sizes) {
        p.Panel->SetBounds(panelAt(sizes.Client));
        p.PanelButton->SetBounds(buttonAt(sizes.Client));
        p.List->SetBounds(listAt(sizes.Client));
    };
    // Grows the form first and then makes it smaller than it was at the start, so the controls
    // have to move both ways.
    for (const ClientSize size : {ClientSize{600, 450}, ClientSize{420, 320}}) {
        p.Window.SetClientSize(size.Width, size.Height);
        Pump(p.Platform);
        // The places are worked out from the client size the window really has. Whether that is
        // the size asked for is tested separately below, so a failure tells the two apart.
        const ClientSize client = p.Window.GetClientSize();
        // The button is measured in the panel and the other two in the form, since bounds count
        // from the parent's client area.
        const RECT actual[] = {RectInClient(form, HandleOf(p.Panel)),
                               RectInClient(HandleOf(p.Panel), HandleOf(p.PanelButton)),
                               RectInClient(form, HandleOf(p.List))};
        const RECT wanted[] = {Pixels(panelAt(client), scale), Pixels(buttonAt(client), scale),
                               Pixels(listAt(client), scale)};
        bool same = client == size;
        for (int i = 0; i < 3; ++i)
            same = same && EqualRect(&actual[i], &wanted[i]);
        checks.Expect(same, "one resize moves the panel, its child and the form's list, at " +
                                std::to_string(client.Width) + "x" + std::to_string(client.Height) + ": panel " +
                                FormProbe::Describe(actual[0]) + " button " + FormProbe::Describe(actual[1]) +
                                " list " + FormProbe::Describe(actual[2]));
    }
    // The handler refers to lambdas that end with this function, so it must be gone before a later
    // check changes the window.
    p.Log.Resized = nullptr;
}

// The system's search of the window's menu for Alt and a character, which beeps when nothing matches.
int menuSearches = 0;

// A hook procedure gets no pointer of the caller's, so the count is kept in a global. It is a
// plain int because the hook is set for the driver's own thread.
LRESULT CALLBACK CountMenuSearches(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The system uses the low four bits of a WM_SYSCOMMAND parameter for itself, so they are
    // masked off before the comparison.
    if (code == HC_ACTION && sent->message == WM_SYSCOMMAND && (sent->wParam & 0xFFF0) == SC_KEYMENU)
        ++menuSearches;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CheckMnemonics(Checks& checks, Peers& p)
{
    // One key press with its modifiers, the peer that has the focus for it, and the key the form
    // should be told. Reported stays lower case even when Shift is held.
    struct Chord {
        const char* Name;
        std::initializer_list<WORD> Modifiers;
        WORD Key;
        const Peer* Focus;
        char32_t Reported;
    };
    const Chord chords[] = {
        {"Alt+T in the edit", {VK_MENU}, 'T', &p.Edit, U't'},
        {"Alt+Shift+P in the list", {VK_MENU, VK_SHIFT}, 'P', &p.List, U'p'},
        {"Alt+7 in the panel's check box", {VK_MENU}, '7', &p.PanelCheck, U'7'},
        {"Alt+Q (not taken)", {VK_MENU}, 'Q', &p.Edit, ControlLog::kFreeKey},
    };
    // No module handle is needed, because the procedure is in this program and the hook covers
    // just the current thread.
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &CountMenuSearches, nullptr, GetCurrentThreadId());
    for (const Chord& chord : chords) {
        (*chord.Focus)->SetFocus();
        // What the change of focus brings is handled first, so the log and the counter, both reset
        // below, cover the chord alone.
        Pump(p.Platform);
        p.Log.Mnemonics.clear();
        menuSearches = 0;
        PressChord(chord.Modifiers, chord.Key);
        Pump(p.Platform);
        const bool taken = chord.Reported != ControlLog::kFreeKey;
        checks.Expect(p.Log.Mnemonics == std::vector<char32_t>{chord.Reported},
                      std::string(chord.Name) + " reaches the form once, as the lower-case key");
        // Compares two truths: for T, P and 7 there must be no menu search, and for Q there must
        // be at least one.
        checks.Expect((menuSearches == 0) == taken,
                      std::string(chord.Name) + (taken ? ": taken, the system's menu search (and its beep) does not follow"
                                                       : ": not taken, the system's own handling follows"));
    }
    UnhookWindowsHookEx(hook);
}

// A dialog's frame that stays on top, set on the shown window and centred on the work area: its
// styles, its place, and the client size it keeps.
void CheckFrame(Checks& checks, Peers& p)
{
    const HWND form = HandleOf(p.Window);
    // Read before the frame changes, as the size the new frame must keep although its borders
    // differ in width.
    const ClientSize client = p.Window.GetClientSize();
    p.Window.SetFrame({.BorderStyle = TFormBorderStyle::Dialog,
                       .BorderIcons = TBorderIcons().Include(biSystemMenu),
                       .FormStyle = TFormStyle::StayOnTop});
    p.Window.CenterOn(nullptr);
    Pump(p.Platform);
    const LONG style = GetWindowLongW(form, GWL_STYLE);
    const LONG exStyle = GetWindowLongW(form, GWL_EXSTYLE);
    checks.Expect((style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0,
                  "a dialog's frame does not size and has no minimise or maximise box");
    // Compares the masked bits with the whole mask, so a single missing style fails; a test for
    // non-zero would pass with just one of them.
    checks.Expect((style & (WS_CAPTION | WS_SYSMENU | WS_VISIBLE)) == (WS_CAPTION | WS_SYSMENU | WS_VISIBLE),
                  "the dialog keeps its caption and system menu, and stays shown");
    checks.Expect((exStyle & (WS_EX_DLGMODALFRAME | WS_EX_TOPMOST)) == (WS_EX_DLGMODALFRAME | WS_EX_TOPMOST),
                  "a dialog's frame, on top");
    const ClientSize now = p.Window.GetClientSize();
    checks.ExpectEqual(now.Width, client.Width, "the new frame keeps the client width");
    checks.ExpectEqual(now.Height, client.Height, "the new frame keeps the client height");
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the structure's size is filled in beforehand.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST), &monitor);
    // For example, a window 101 pixels wide on a work area from 0 to 800 can start at 349 or 350.
    // Its edges then add up to 799 or 801 against 800, which the allowance of 1 accepts.
    RECT outer{};
    GetWindowRect(form, &outer);
    // Twice the centres, which an odd difference of sizes puts one pixel apart.
    checks.Expect(std::abs((outer.left + outer.right) - (monitor.rcWork.left + monitor.rcWork.right)) <= 1 &&
                      std::abs((outer.top + outer.bottom) - (monitor.rcWork.top + monitor.rcWork.bottom)) <= 1,
                  "the window is centred on the work area");
}

} // namespace

// Builds one form with all the peers and runs the checks on it in turn. They share the log and the
// controls' state, so their order matters: each starts with what the one before left behind, and
// the new frame comes last.
void CheckControlPeers(Checks& checks, const DriverPaths& /*paths*/)
{
    Win32Platform platform;
    ControlLog log;
    const auto window = platform.CreateFormWindow(log);
    window->SetClientSize(400, 300);
    // Without a container the control goes into the form itself. Bounds are relative to whichever
    // parent it gets.
    auto make = [&](NativeControlKind kind, TRectF bounds, const Peer& container = nullptr) {
        Peer peer = window->CreateControl(kind, container.get());
        peer->SetBounds(bounds);
        return peer;
    };
    using enum NativeControlKind;
    Peers p{platform, log, *window};
    // The creation order is part of the test: TitleLabel comes before its edit, ListLabel after
    // its list, and the panel before the two controls made in it.
    p.TitleLabel = make(Label, {8, 12, 40, 17});
    p.Edit = make(Edit, {56, 8, 200, 22});
    p.List = make(ListBox, {280, 60, 112, 120});
    p.Check = make(CheckBox, {8, 40, 120, 19});
    p.ListLabel = make(Label, {280, 40, 112, 17});
    p.Panel = make(Panel, {8, 216, 384, 76});
    p.PanelButton = make(Button, {208, 36, 80, 22}, p.Panel);
    p.PanelCheck = make(CheckBox, {8, 36, 120, 19}, p.Panel);
    p.PanelButton->SetText("Clear");
    p.PanelCheck->SetText("Keep");
    window->Show();
    Pump(platform);
    // The checks use real keys and clicks, which would go to some other window if this one were
    // not active.
    if (!checks.Expect(GetActiveWindow() == HandleOf(*window), "the form with the new peers is active"))
        return;
    CheckLabels(checks, p);
    CheckCheckBox(checks, p);
    CheckListBox(checks, p);
    CheckPanel(checks, p);
    CheckMnemonics(checks, p);
    CheckFrame(checks, p);
}
