#include "ui/Form.h"

#include "runtime/Exception.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/HandledEvent.h"
#include "ui/platform/Mnemonic.h"

template <class Handler>
void TForm::HandleEvent(Handler&& handler)
{
    RunHandled(this, std::forward<Handler>(handler));
}

void TForm::WindowResized(const WindowSizes& sizes)
{
    HandleEvent([this, &sizes] {
        // A minimised window's sizes say nothing of its client area: nothing is recorded, and
        // restoring compares with the sizes from before.
        if (sizes.Minimized)
            return;
        // The client size can change alone, when the window system draws a new frame around the
        // same outer size; either change runs the pass.
        const bool changed = sizes != FSizes;
        FSizes = sizes;
        if (!FShownOnce || !changed)
            return;
        LayoutChildren(sizes.Client.Width, sizes.Client.Height);
        if (OnResize)
            OnResize(this);
    });
}

void TForm::CloseRequested()
{
    HandleEvent([this] { Close(); });
}

void TForm::TabPressed(bool backward)
{
    HandleEvent([this, backward] { MoveFocus(backward); });
}

void TForm::ControlClicked(NativeControl& control)
{
    HandleEvent([this, &control] {
        if (TControl* child = ControlWithPeer(control))
            child->Click();
    });
}

void TForm::WindowActivated()
{
    // A form that owns the active form is still shown while it frees it, and the window system may
    // activate it then; a form being destroyed must not become the application's active form.
    if (IsDestroying())
        return;
    if (Application)
        Application->FormActivated(*this);
    HandleEvent([this] {
        TControl* remembered = FFocusedWhileInactive;
        if (remembered && remembered->Peer() && !FocusedControl())
            remembered->Peer()->SetFocus();
    });
}

void TForm::WindowDeactivated()
{
    // A window system may take the focus before it reports the deactivation: the earlier note is
    // kept then.
    if (TControl* focused = FocusedControl())
        FFocusedWhileInactive = focused;
}

bool TForm::MnemonicPressed(char32_t key)
{
    bool taken = false;
    HandleEvent([this, key, &taken] {
        // Every mnemonic focuses its target first; a button then clicks, a check box toggles.
        if (TControl* marked = MnemonicTarget(Mnemonic::Folded(key))) {
            taken = true;
            marked->MnemonicTarget()->Peer()->SetFocus();
            marked->PressMnemonic(Badge<TForm>());
        }
    });
    return taken;
}

bool TForm::DialogKeyPressed(DialogKey key)
{
    bool taken = false;
    HandleEvent([this, key, &taken] {
        if (TButton* button = DialogButton(key)) {
            button->Click();
            taken = true;
        }
    });
    return taken;
}

void TForm::ControlChanged(NativeControl& control)
{
    HandleEvent([this, &control] {
        if (TControl* child = ControlWithPeer(control))
            child->UserChanged(Badge<TForm>());
    });
}

// The menus' own code answers these, and reports what their handlers throw.
void TForm::MenuItemChosen(int id)
{
    if (FMenuEvents)
        FMenuEvents->MenuItemChosen(id);
}

bool TForm::ShortCutPressed(TShortCut key)
{
    return FMenuEvents && FMenuEvents->ShortCutPressed(key);
}

void TForm::ContextMenuRequested(NativeControl& control, std::optional<TPointF> at)
{
    if (FMenuEvents)
        FMenuEvents->ContextMenuRequested(control, at);
}
