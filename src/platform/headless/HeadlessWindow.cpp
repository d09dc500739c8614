/*
 * Simulates one top-level window: its sizes, activation, keyboard focus, menus and the user's
 * input to them. State changes that can alter the size run through ChangeSizes, which compares
 * pixel sizes before and after and reports a difference to the form at once. Input methods first
 * check that the window is active or not blocked, or that a usable control has the focus, then
 * change the control or call the form's events directly. The platform holds the stacking order and
 * the active window, so showing, hiding and activating go through it, and it must outlive the
 * window.
 */
#include "platform/headless/HeadlessWindow.h"

#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {
// The outer size the window system gives a new top-level window.
constexpr ClientSize kDefaultOuterSize{640, 480};
}

// At the initial scale of 1 the client area is the outer size less the frame: 640 - 16 = 624 by
// 480 - 39 = 441.
HeadlessWindow::HeadlessWindow(HeadlessPlatform& platform, FormWindowEvents& events, int left, int top)
    : platform_(platform), events_(events), left_(left), top_(top),
      clientPixels_{kDefaultOuterSize.Width - kDefaultFrame.Width, kDefaultOuterSize.Height - kDefaultFrame.Height}
{
    platform_.WindowCreated(*this);
}

HeadlessWindow::~HeadlessWindow()
{
    platform_.WindowDestroyed(*this);
}

void HeadlessWindow::SetClientSize(int width, int height)
{
    ChangeSizes([&] { clientPixels_ = {ToPixels(width), ToPixels(height)}; });
}

ClientSize HeadlessWindow::GetClientSize() const
{
    // clientPixels_ keeps the real size while minimised, so that Restore has nothing to recompute.
    if (minimized_)
        return {};
    return {ToLogical(clientPixels_.Width), ToLogical(clientPixels_.Height)};
}

ClientSize HeadlessWindow::GetOuterSize() const
{
    if (minimized_)
        return kMinimizedSize;
    const ClientSize outer = OuterPixels();
    return {ToLogical(outer.Width), ToLogical(outer.Height)};
}

void HeadlessWindow::Show()
{
    // Must be set before Activate, which ignores a window that is not visible. A blocked window is
    // shown but stays inactive.
    visible_ = true;
    platform_.WindowShown(*this);
    Activate();
}

void HeadlessWindow::CenterOn(const NativeFormWindow* over)
{
    // The one screen's work area is the whole screen, at the origin.
    const auto* window = static_cast<const HeadlessWindow*>(over);
    const ClientSize outer = OuterPixels();
    const ClientSize screen = platform_.ScreenPixels();
    const ClientSize area = window ? window->OuterPixels() : screen;
    const int left = (window ? window->left_ : 0) + (area.Width - outer.Width) / 2;
    const int top = (window ? window->top_ : 0) + (area.Height - outer.Height) / 2;
    // The inner max keeps the upper bound from going below 0, which std::clamp does not allow; a
    // window larger than the screen lands at 0. A 640 by 480 window centred on the 1920 by 1040
    // screen gets left 640 and top 280.
    left_ = std::clamp(left, 0, std::max(screen.Width - outer.Width, 0));
    top_ = std::clamp(top, 0, std::max(screen.Height - outer.Height, 0));
}

void HeadlessWindow::ShowModal()
{
    modal_ = true;
    // The others are blocked before Show runs the shown hook and the form's activation events, so
    // code called from there already finds them blocked.
    platform_.BlockOthers(*this);
    Show();
}

void HeadlessWindow::Hide()
{
    // The blocked windows take input again before the activation moves on to one of them.
    if (std::exchange(modal_, false))
        platform_.Unblock(*this);
    visible_ = false;
    platform_.WindowHidden(*this);
}

std::unique_ptr<NativeControl> HeadlessWindow::CreateControl(NativeControlKind kind, NativeControl* container)
{
    // A null container places the control directly on the window.
    auto* panel = static_cast<HeadlessControl*>(container);
    if (panel && (panel->Kind() != NativeControlKind::Panel ||
                  std::find(controls_.begin(), controls_.end(), panel) == controls_.end()))
        throw std::logic_error("A control's container must be a panel of the same window");
    return std::make_unique<HeadlessControl>(*this, kind, panel);
}

void HeadlessWindow::UserResize(int width, int height)
{
    if (!frame_.Sizeable())
        return;
    ChangeSizes([&] {
        maximized_ = false;
        minimized_ = false;
        clientPixels_ = {ToPixels(width), ToPixels(height)};
    });
}

void HeadlessWindow::Maximize()
{
    if (!frame_.Sizeable() || !frame_.Shows(biMaximize))
        return;
    ChangeSizes([&] {
        minimized_ = false;
        // The return leaves only the lambda. A window already maximised must not save its size
        // again, or Restore would bring back the maximised size; one that was minimised still
        // reports the change.
        if (std::exchange(maximized_, true))
            return;
        restoredClientPixels_ = clientPixels_;
        const ClientSize screen = platform_.ScreenPixels();
        const ClientSize frame = FramePixels();
        // With the default frame at scale 1 this gives 1920 - 16 = 1904 by 1040 - 39 = 1001.
        clientPixels_ = {screen.Width - frame.Width, screen.Height - frame.Height};
    });
}

void HeadlessWindow::Minimize()
{
    // The window system takes the activation away before the size message goes out.
    if (Active())
        platform_.DeactivateActiveWindow();
    ChangeSizes([&] { minimized_ = true; });
}

void HeadlessWindow::Restore()
{
    // A minimised window comes back as it was, maximised or not; a maximised one to its earlier size.
    ChangeSizes([&] {
        // The order of the tests matters: for a minimised window the first exchange ends the step,
        // leaving maximized_ untouched, so one that was maximised returns maximised and a second
        // Restore gives its earlier size.
        if (std::exchange(minimized_, false) || !std::exchange(maximized_, false))
            return;
        clientPixels_ = restoredClientPixels_;
    });
    // Activate calls Restore for a minimised window, but minimized_ is false by now, so the two do
    // not recurse further.
    Activate();
}

void HeadlessWindow::MoveTo(int left, int top)
{
    left_ = left;
    top_ = top;
    // Sent without a comparison, since a move reports the size even when it is unchanged.
    SendSizeMessage();
}

void HeadlessWindow::ChangeScale(float scale)
{
    // Read before scale_ changes, because ToLogical divides by the current scale. A client area of
    // 624 by 441 at scale 1 becomes 936 by 662 pixels at 1.5.
    const ClientSize logical = {ToLogical(clientPixels_.Width), ToLogical(clientPixels_.Height)};
    ChangeSizes([&] {
        scale_ = scale;
        clientPixels_ = {ToPixels(logical.Width), ToPixels(logical.Height)};
    });
}

void HeadlessWindow::ChangeFrame(ClientSize frame)
{
    // Taken under the old frame. Going from 16 by 39 to 20 by 50 at scale 1 keeps 640 by 480
    // outside and leaves a client area of 620 by 430.
    const ClientSize outer = OuterPixels();
    ChangeSizes([&] {
        frameMetrics_ = frame;
        const ClientSize framePixels = FramePixels();
        clientPixels_ = {outer.Width - framePixels.Width, outer.Height - framePixels.Height};
    });
}

void HeadlessWindow::RequestClose()
{
    if (!Blocked())
        events_.CloseRequested();
}

void HeadlessWindow::Activate()
{
    if (!visible_ || Blocked())
        return;
    if (minimized_) {
        Restore();
        return;
    }
    // False means the window was active already; returning here keeps the focused control and
    // sends no second event.
    if (!platform_.WindowActivated(*this))
        return;
    // Cleared before the event, so that a focus the form sets while handling it is kept.
    focused_ = nullptr;
    events_.WindowActivated();
}

void HeadlessWindow::ActivationTaken()
{
    // The focus goes whatever the form does.
    try {
        events_.WindowDeactivated();
    } catch (...) {
        focused_ = nullptr;
        throw;
    }
    focused_ = nullptr;
}

bool HeadlessWindow::Active() const noexcept
{
    return platform_.ActiveWindow() == this;
}

void HeadlessWindow::SetFocusedControl(HeadlessControl& control) noexcept
{
    if (Active())
        focused_ = &control;
}

void HeadlessWindow::PressTab(bool backward)
{
    if (!Blocked())
        events_.TabPressed(backward);
}

void HeadlessWindow::Type(std::string_view utf8)
{
    if (focused_ && focused_->Usable())
        ReportChange(*focused_, focused_->Type(utf8));
}

void HeadlessWindow::PressKey(HeadlessKey key)
{
    // Handled ahead of the focus check, so these keys reach the form even when no control has the
    // focus.
    if (key == HeadlessKey::Enter || key == HeadlessKey::Escape) {
        PressDialogKey(key);
        return;
    }
    if (!focused_ || !focused_->Usable())
        return;
    HeadlessControl& control = *focused_;
    switch (control.Kind()) {
    case NativeControlKind::Button:
        if (key == HeadlessKey::Space)
            events_.ControlClicked(control);
        return;
    case NativeControlKind::CheckBox:
        // The && keeps other keys from toggling the box.
        ReportChange(control, key == HeadlessKey::Space && control.Toggle());
        return;
    case NativeControlKind::ListBox: {
        const int last = static_cast<int>(control.Items().size()) - 1;
        const int at = control.ItemIndex();
        switch (key) {
        // A negative index makes Up choose row 0, and Down from -1 gives 0 as well. At the ends
        // Select receives values outside the list: -1 for Up on the first row, the item count for
        // Down on the last.
        case HeadlessKey::Up: ReportChange(control, control.Select(at < 0 ? 0 : at - 1)); return;
        case HeadlessKey::Down: ReportChange(control, control.Select(at + 1)); return;
        case HeadlessKey::Home: ReportChange(control, control.Select(0)); return;
        case HeadlessKey::End: ReportChange(control, control.Select(last)); return;
        case HeadlessKey::Space:
        case HeadlessKey::Enter:
        case HeadlessKey::Escape: return;
        }
        return;
    }
    default: return;
    }
}

void HeadlessWindow::PressDialogKey(HeadlessKey key)
{
    if (!Active())
        return;
    if (key == HeadlessKey::Enter && focused_ && focused_->Kind() == NativeControlKind::Memo) {
        ReportChange(*focused_, focused_->Type("\n"));
        return;
    }
    events_.DialogKeyPressed(key == HeadlessKey::Enter ? DialogKey::Enter : DialogKey::Escape);
}

bool HeadlessWindow::PressAlt(char32_t key)
{
    return Active() && events_.MnemonicPressed(key);
}

void HeadlessWindow::ClickAt(TPointF point)
{
    Activate();
    // Looked up after Activate, whose events run form code that may change the controls. Active()
    // then rejects a hidden or blocked window, which Activate left alone.
    HeadlessControl* target = ControlAt(point);
    if (!target || !Active() || !target->Usable())
        return;
    // The focus moves before the click or change is reported, so the form's handler sees the new
    // focus.
    if (target->TakesFocus())
        focused_ = target;
    switch (target->Kind()) {
    case NativeControlKind::Button: events_.ControlClicked(*target); return;
    case NativeControlKind::CheckBox: ReportChange(*target, target->Toggle()); return;
    case NativeControlKind::ListBox: {
        // The point is in client coordinates, hence WindowBounds. The row is cut to a whole
        // number: in a list of three, 2.5 row heights down selects index 2, and 3.2 selects
        // nothing.
        const float row = (point.Y - target->WindowBounds().Top) / HeadlessControl::kListRowHeight;
        if (row < static_cast<float>(target->Items().size()))
            ReportChange(*target, target->Select(static_cast<int>(row)));
        return;
    }
    default: return;
    }
}

void HeadlessWindow::RightClickAt(TPointF point)
{
    Activate();
    // The old popup closes before the form is asked, so one it opens in answer stays open.
    popup_.reset();
    HeadlessControl* target = ControlAt(point);
    if (!target || !Active() || !target->Usable())
        return;
    if (target->TakesFocus())
        focused_ = target;
    events_.ContextMenuRequested(*target, point);
}

bool HeadlessWindow::PressShortCut(TShortCut key)
{
    if (!Active())
        return false;
    popup_.reset();
    const std::uint16_t code = key & KeyCode::KeyMask;
    const bool functionKey = code >= KeyCode::F1 && code <= KeyCode::F12;
    // Shift+F10 counts as a function key, so the form gets it as a shortcut first, and the menu is
    // requested below only if it declines.
    if ((key & (KeyCode::Ctrl | KeyCode::Alt) || functionKey) && events_.ShortCutPressed(key))
        return true;
    constexpr TShortCut kShiftF10 = KeyCode::Shift | (KeyCode::F1 + 9);
    const bool asksForMenu = key == KeyCode::Apps || key == kShiftF10;
    if (asksForMenu && focused_ && focused_->Usable())
        events_.ContextMenuRequested(*focused_, std::nullopt);
    return false;
}

namespace {
// Searches depth first and returns the first match. A disabled entry can itself be found, but
// nothing inside it can. The pointer is valid only while the entries stay in place.
const MenuEntry* FindEntry(const std::vector<MenuEntry>& entries, int id)
{
    for (const MenuEntry& entry : entries) {
        if (entry.Id == id)
            return &entry;
        if (const MenuEntry* inner = entry.Enabled ? FindEntry(entry.Items, id) : nullptr)
            return inner;
    }
    return nullptr;
}
}

bool HeadlessWindow::ChooseMenuEntry(int id)
{
    if (!Active())
        return false;
    // While a popup is open the menu bar is not searched.
    const MenuEntry* entry = popup_ ? FindEntry(popup_->Entries, id) : FindEntry(menuBar_, id);
    // Read before the popup, which holds the entry, closes.
    const bool choosable = entry && !entry->Separator && entry->Enabled && entry->Items.empty();
    // Closes even when the choice fails, and before the event, so a popup opened by the handler
    // survives.
    popup_.reset();
    if (!choosable)
        return false;
    events_.MenuItemChosen(id);
    return true;
}

void HeadlessWindow::ShowMenuBar(std::vector<MenuEntry> entries)
{
    const bool hadBar = !menuBar_.empty();
    menuBar_ = std::move(entries);
    // Only gaining or losing the bar changes the frame; replacing one set of entries with another
    // sends no size message.
    if (hadBar == !menuBar_.empty())
        return;
    // The window grows or shrinks around the bar, its client area staying.
    const int change = menuBar_.empty() ? -kMenuBarHeight : kMenuBarHeight;
    ChangeSizes([&] { frameMetrics_.Height += change; });
}

void HeadlessWindow::ReportChange(HeadlessControl& control, bool changed)
{
    if (changed)
        events_.ControlChanged(control);
}

HeadlessControl* HeadlessWindow::ControlAt(TPointF point) const noexcept
{
    return ControlAt(point, nullptr);
}

HeadlessControl* HeadlessWindow::ControlAt(TPointF point, const HeadlessControl* container) const noexcept
{
    // Later controls lie on top, so the search runs backwards. The point is relative to the
    // container: at (35, 50) over a panel placed at (10, 20), the children are tested with (25,
    // 30). A panel without a hit inside is itself the answer.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        HeadlessControl* control = *it;
        if (control->Container() != container || !control->Visible() || !control->Bounds().Contains(point))
            continue;
        if (control->Kind() == NativeControlKind::Panel) {
            const TPointF inner{point.X - control->Bounds().Left, point.Y - control->Bounds().Top};
            if (HeadlessControl* nested = ControlAt(inner, control))
                return nested;
        }
        return control;
    }
    return nullptr;
}

void HeadlessWindow::AddControl(HeadlessControl& control)
{
    controls_.push_back(&control);
}

void HeadlessWindow::RemoveControl(HeadlessControl& control) noexcept
{
    // The list and the focus hold plain pointers, so both must drop the control before it is gone.
    if (focused_ == &control)
        focused_ = nullptr;
    std::erase(controls_, &control);
    // As a window system destroys a container's children with it, none may outlive it here.
    for (const HeadlessControl* other : controls_)
        if (other->Container() == &control) {
            std::fputs("headless: a panel's peer was destroyed before the peers inside it\n", stderr);
            std::terminate();
        }
}

ClientSize HeadlessWindow::FramePixels() const noexcept
{
    return {ToPixels(frameMetrics_.Width), ToPixels(frameMetrics_.Height)};
}

ClientSize HeadlessWindow::OuterPixels() const noexcept
{
    const ClientSize frame = FramePixels();
    return {clientPixels_.Width + frame.Width, clientPixels_.Height + frame.Height};
}

int HeadlessWindow::ToPixels(int logical) const noexcept
{
    // Rounds up, while ToLogical rounds to nearest: at scale 1.5 a caption height of 39 becomes 59
    // pixels, which reads back as 39.
    return static_cast<int>(std::ceil(static_cast<float>(logical) * scale_));
}

int HeadlessWindow::ToLogical(int pixels) const noexcept
{
    return static_cast<int>(std::lround(static_cast<float>(pixels) / scale_));
}

template <class Change>
void HeadlessWindow::ChangeSizes(Change&& change)
{
    const WindowSizes before = CurrentPixelSizes();
    change();
    // A frame larger than the outer size would give a negative client area; it is held at 0 before
    // the comparison.
    clientPixels_ = {std::max(clientPixels_.Width, 0), std::max(clientPixels_.Height, 0)};
    if (CurrentPixelSizes() != before)
        SendSizeMessage();
}

WindowSizes HeadlessWindow::CurrentPixelSizes() const noexcept
{
    // Minimising leaves both stored sizes alone, so the flag is what makes ChangeSizes notice it.
    return {OuterPixels(), clientPixels_, minimized_};
}

void HeadlessWindow::SendSizeMessage()
{
    // Runs the form's handler at once, possibly calling back into this window, so callers finish
    // their state changes first.
    events_.WindowResized({GetOuterSize(), GetClientSize(), minimized_});
}
