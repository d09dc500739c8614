#pragma once

#include "ui/platform/NativeFormWindow.h"
#include "ui/platform/NativeMenus.h"

#include <optional>
#include <string>
#include <vector>

class HeadlessControl;
class HeadlessPlatform;

// Keys the simulated user presses on the focused control, beyond typing and Tab.
enum class HeadlessKey { Space, Up, Down, Home, End, Enter, Escape };

// A popup menu the form opened, until the user chooses from it or dismisses it.
struct HeadlessPopup {
    std::vector<MenuEntry> Entries;
    // Where it opened, in the client area.
    TPointF At;
};

// A simulated top-level window. Sizes are kept in pixels, as a window system keeps them; the
// library sees logical units through the scale. Size messages go out at once, as a real window
// system sends them while the call that caused them runs: for each change of size, for
// minimising and restoring, and for a move that gives the size again (as a move with a size
// does on Windows). A minimised window has the size of its task-bar stub and no client area.
// Showing a window activates it; the platform moves the activation on when the active window goes.
// The keyboard focus is a desktop's: only a control of the active window has it. A window that
// loses the activation is told while its control still has the focus, and the focus then goes; an
// activated window takes the focus itself, so that no control has it until the form gives it one.
class HeadlessWindow final : public NativeFormWindow {
public:
    // The frame around the client area at scale 1 until ChangeFrame: sizing borders and the caption bar.
    static constexpr ClientSize kDefaultFrame{16, 39};
    // A minimised window's outer size at scale 1.
    static constexpr ClientSize kMinimizedSize{160, 28};
    // The height a menu bar adds to the frame at scale 1.
    static constexpr int kMenuBarHeight = 20;

    HeadlessWindow(HeadlessPlatform& platform, FormWindowEvents& events, int left, int top);
    ~HeadlessWindow() override;
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    void SetCaption(std::string_view utf8) override { caption_ = utf8; }
    void SetClientSize(int width, int height) override;
    ClientSize GetClientSize() const override;
    ClientSize GetOuterSize() const override;
    void Show() override;
    // The other windows shown now take no input and cannot be activated until this one is hidden.
    void ShowModal() override;
    void Hide() override;
    void Minimize() override;
    bool Visible() const override { return visible_; }
    float Scale() const override { return scale_; }
    std::unique_ptr<NativeControl> CreateControl(NativeControlKind kind, NativeControl* container) override;
    void SetFrame(const FormFrame& frame) override { frame_ = frame; }
    void CenterOn(const NativeFormWindow* over) override;

    // What the simulated user and window system do. Sizes are logical client sizes. The user sizes
    // only a sizeable frame, and maximises only one that shows the maximise box.
    void UserResize(int width, int height);
    void Maximize();
    // Brings a minimised window back and activates it, or a maximised one back to its earlier size.
    void Restore();
    // Places are in pixels, on the one screen whose top-left corner is the origin.
    void MoveTo(int left, int top);
    void ChangeScale(float scale);
    // New frame metrics (a theme or caption-size change): the outer size stays and the client
    // area takes what the frame gives up or needs. Logical units at scale 1.
    void ChangeFrame(ClientSize frame);
    void RequestClose();
    // The user brings a shown window to the front (a click on its caption or task-bar button):
    // it becomes the active one and its form is told; the window active before is told first that it
    // lost the activation. A minimised window is restored, as its task-bar button does. A hidden
    // window cannot be reached, and activating the active window changes nothing.
    void Activate();
    void PressTab(bool backward);
    // Typing into the focused control: a text box takes the text, a list box selects by it; a
    // change is reported.
    void Type(std::string_view utf8);
    // Space toggles a focused check box and presses a focused button; the arrows, Home and End move
    // a focused list box's selection. A change is reported, a click for the button. Enter in a
    // focused memo types a line break; else Enter and Escape go to the form of the active window.
    void PressKey(HeadlessKey key);
    // Alt and a letter or digit, which no control here uses: reported as a mnemonic, with the
    // form's answer.
    bool PressAlt(char32_t key);
    // A mouse click at a point of the client area: the click activates the window, the innermost
    // topmost control there takes the focus if it can, a button reports its click, a check box
    // toggles and a list box selects the row there, each reported as a change.
    void ClickAt(TPointF point);
    // A right click at a point of the client area: the click activates the window, the innermost
    // topmost usable control there takes the focus if it can, and the form is asked for its context
    // menu.
    void RightClickAt(TPointF point);
    // A key with its modifiers (Keys.h) that no control uses first: a key with Ctrl or Alt or a
    // function key is offered to the form as a shortcut; Shift+F10 that the form did not take, and
    // the menu key, ask for the focused control's context menu. True when the form took the key.
    bool PressShortCut(TShortCut key);
    // The user chooses an enabled command of the menu bar or of the open popup; an id shown in
    // neither, a separator, a sub-menu or a disabled entry chooses nothing. The popup closes.
    bool ChooseMenuEntry(int id);
    // Escape or a click elsewhere closes the open popup without a choice.
    void DismissPopup() noexcept { popup_.reset(); }

    // What the window's menus show: the bar grows the frame, so the client area keeps its size and
    // the outer size changes.
    void ShowMenuBar(std::vector<MenuEntry> entries);
    void OpenPopup(HeadlessPopup popup) { popup_ = std::move(popup); }
    const std::vector<MenuEntry>& MenuBar() const noexcept { return menuBar_; }
    const std::optional<HeadlessPopup>& Popup() const noexcept { return popup_; }

    const std::string& Caption() const noexcept { return caption_; }
    const FormFrame& Frame() const noexcept { return frame_; }
    int Left() const noexcept { return left_; }
    int Top() const noexcept { return top_; }
    bool Minimized() const noexcept { return minimized_; }
    bool Maximized() const noexcept { return maximized_; }
    ClientSize ClientPixels() const noexcept { return clientPixels_; }
    // Controls in creation order, nested ones too: a later one is stacked over an earlier one of the
    // same container.
    const std::vector<HeadlessControl*>& Controls() const noexcept { return controls_; }
    // The innermost topmost control at a point of the client area, through the panels; a panel's
    // children are clipped by its box.
    HeadlessControl* ControlAt(TPointF point) const noexcept;
    HeadlessControl* FocusedControl() const noexcept { return focused_; }
    // A modal window shown over this one blocks it; the simulated user's input to it does nothing.
    bool Blocked() const noexcept { return blockedBy_ != nullptr; }
    void BlockFor(HeadlessWindow* modal) noexcept { blockedBy_ = modal; }
    HeadlessWindow* BlockedBy() const noexcept { return blockedBy_; }

    void AddControl(HeadlessControl& control);
    void RemoveControl(HeadlessControl& control) noexcept;
    // A control of a window that is not the active one cannot take the focus.
    void SetFocusedControl(HeadlessControl& control) noexcept;
    bool Active() const noexcept;
    // The platform moved the activation away (to another window or program, a box, or for a
    // minimise or hide): the form is told while its control still has the focus, then the focus goes.
    void ActivationTaken();

private:
    HeadlessControl* ControlAt(TPointF point, const HeadlessControl* container) const noexcept;
    // Reports a change of the control the user made, if there was one.
    void ReportChange(HeadlessControl& control, bool changed);
    void PressDialogKey(HeadlessKey key);
    ClientSize FramePixels() const noexcept;
    ClientSize OuterPixels() const noexcept;
    int ToPixels(int logical) const noexcept;
    int ToLogical(int pixels) const noexcept;
    // The sizes in pixels, which a change of scale can alter while the logical ones stay.
    WindowSizes CurrentPixelSizes() const noexcept;
    // Runs a change of the window's state and sends a size message when the sizes or the
    // minimised state came out different.
    template <class Change>
    void ChangeSizes(Change&& change);
    void SendSizeMessage();

    HeadlessPlatform& platform_;
    FormWindowEvents& events_;
    std::string caption_;
    int left_ = 0;
    int top_ = 0;
    ClientSize clientPixels_;
    ClientSize restoredClientPixels_;
    ClientSize frameMetrics_ = kDefaultFrame;
    FormFrame frame_;
    float scale_ = 1;
    bool visible_ = false;
    bool minimized_ = false;
    bool maximized_ = false;
    bool modal_ = false;
    HeadlessWindow* blockedBy_ = nullptr;
    std::vector<HeadlessControl*> controls_;
    HeadlessControl* focused_ = nullptr;
    std::vector<MenuEntry> menuBar_;
    std::optional<HeadlessPopup> popup_;
};
