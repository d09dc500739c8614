#pragma once

#include "ui/Container.h"
#include "ui/Control.h"

// A container: its children's anchors refer to its box, they move with it and are clipped by it.
// A non-empty Text is a caption over the group, in the top strip of the box.
class TPanel : public TControl, public TContainer {
    DECLARE_CLASS_INFO(TPanel, TControl)

    explicit TPanel(TComponent* Owner);
    // The children are unparented first: their peers go before the panel's.
    ~TPanel() override;

    TPointF ClientAreaSize() const noexcept override { return {Size().Width, Size().Height}; }
    TForm* ContainingForm() const noexcept override { return Form(); }
    TControl* ContainerControl() noexcept override { return this; }
    NativeFormWindow* PeerWindow() const noexcept override;
    NativeControl* PeerForChildren() const noexcept override { return Peer(); }
    // A pass over the children at the panel's size, through the form's guard.
    void RequestLayout(Badge<TControl>) override;
    void ForgetControl(const TControl& control, Badge<TControl> badge) noexcept override;
    // Its caption's mnemonic focuses the first of its controls in Tab order.
    TControl* MnemonicTarget() const override;

protected:
    NativeControlKind PeerKind() const noexcept override { return NativeControlKind::Panel; }
    TPointF PlatformDefaultSize() const noexcept override { return {185, 105}; }
};
