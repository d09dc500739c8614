#pragma once

#include "ui/platform/FormFrame.h"
#include "ui/platform/Geometry.h"
#include "ui/platform/Keys.h"
#include "ui/platform/NativeControl.h"

#include <memory>
#include <optional>
#include <string_view>

// The keys a form answers with its Default and Cancel buttons.
enum class DialogKey { Enter, Escape };

// What the window system reports to a form. The platform calls these on the GUI thread
// while it dispatches a message. They may throw anything; the platform must not let an
// exception cross the toolkit's own dispatch: it keeps it and rethrows it from
// EventLoop::PumpOne once the dispatch has returned.
class FormWindowEvents {
public:
    virtual ~FormWindowEvents() = default;

    // The window system reported the window's sizes: each live-drag step, maximise, minimise,
    // restore, the resize after a DPI change or a change of the frame's metrics, and whatever else
    // it reports as a size message (a move with a new size given). The form decides what changed.
    virtual void WindowResized(const WindowSizes& sizes) = 0;
    // The user asked to close the window; the window stays until the form destroys it.
    virtual void CloseRequested() = 0;
    // Tab or Shift+Tab within the window; the form moves the focus.
    virtual void TabPressed(bool backward) = 0;
    // A native control's own click (a pressed button).
    virtual void ControlClicked(NativeControl& control) = 0;
    // The window became the active one and its controls take the keyboard again: after a switch
    // from another window or program, after a box it owned, after a restore from the minimised state.
    virtual void WindowActivated() = 0;
    // The window lost the activation, or is about to lose it to a box, a hide or a minimise that
    // takes the focus from its controls first.
    virtual void WindowDeactivated() = 0;
    // The user changed the text of a text box, toggled a check box or selected in a list box; a
    // change made through the NativeControl interface is not reported.
    virtual void ControlChanged(NativeControl& control) = 0;
    // Alt and a letter or digit that no control used; true when the form took it as a mnemonic.
    virtual bool MnemonicPressed(char32_t key) = 0;
    // Enter or Escape that the focused control did not use (a multi-line text box keeps Enter);
    // true when the form pressed a button for it.
    virtual bool DialogKeyPressed(DialogKey key) = 0;

    // Menus (see NativeMenus.h); a form without them takes none of these.
    // An entry of the form's menu bar or of a popup it opened was chosen.
    virtual void MenuItemChosen(int /*id*/) {}
    // A key with Ctrl or Alt, or a function key, before the focused control sees it; true when the
    // form took it as a menu item's shortcut (the platform then drops the key).
    virtual bool ShortCutPressed(TShortCut /*key*/) { return false; }
    // A right click on a control (at: the point in the client area) or the menu key or Shift+F10
    // with the control focused (at: none).
    virtual void ContextMenuRequested(NativeControl& /*control*/, std::optional<TPointF> /*at*/) {}
};

// The native top-level window of a form.
class NativeFormWindow {
public:
    virtual ~NativeFormWindow() = default;

    virtual void SetCaption(std::string_view utf8) = 0;
    // Sizes the window so that its client area measures width × height logical units,
    // leaving its top-left corner where it is.
    virtual void SetClientSize(int width, int height) = 0;
    // The client area in logical units, each dimension rounded to the nearest whole unit.
    virtual ClientSize GetClientSize() const = 0;
    // The outer size in logical units (rounded to nearest), as last reported by the window system.
    virtual ClientSize GetOuterSize() const = 0;
    // First showing: at the place the window system chooses for a new window, activated,
    // with no control focused.
    virtual void Show() = 0;
    virtual bool Visible() const = 0;
    // Hides a form that closes without ending the application (not the main form); Show shows it again.
    virtual void Hide() = 0;
    // Shows the window as Show does, modal: the application's other windows take no input until it
    // is hidden, and the window active before gets the activation back then.
    virtual void ShowModal() = 0;
    // Minimises the window as its minimise box does.
    virtual void Minimize() = 0;
    // Pixels per logical unit.
    virtual float Scale() const = 0;
    // A new peer in the client area (container null) or in a Panel peer of this window, stacked
    // above the peers created before it in the same place.
    virtual std::unique_ptr<NativeControl> CreateControl(NativeControlKind kind, NativeControl* container) = 0;
    // The border, the caption's boxes and the stacking, at once whether shown or not. A window whose
    // form never calls it keeps a sizeable frame with every box but help, stacked normally. A frame
    // that does not size keeps the client size the form last set.
    virtual void SetFrame(const FormFrame& frame) = 0;
    // Moves the window, shown or not, so that its frame is centred on over's, or on the work area of
    // the screen (over's screen, else the window's) when over is null; kept within that work area.
    virtual void CenterOn(const NativeFormWindow* over) = 0;
};
