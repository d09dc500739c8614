#pragma once

#include "ui/Control.h"
#include "ui/NamingLabel.h"

#include <string>

// A caption that names another control: Alt and the letter its text marks with '&' focus that
// control, and the control takes the text, without the marks, as its accessible name.
class TLabel : public TControl, public NamingLabel {
    DECLARE_CLASS_INFO(TLabel, TControl)

    explicit TLabel(TComponent* Owner);
    ~TLabel() override;

    TControl* FocusControl() const noexcept { return FFocusControl; }
    // Links the label to a control of its form that takes the focus; null unlinks.
    void SetFocusControl(TControl* control);
    // The stored link: a component's name, looked up among the owner's components once the
    // description has been read (EReadError when it names no control that takes the focus).
    void SetFocusControlName(std::string name);
    // Its mnemonic focuses the labelled control, while that can take the focus.
    TControl* MnemonicTarget() const override;

    void Loaded() override;

    // The target's peer came or is going: the label's peer is linked again or unlinked.
    void LinkPeer(Badge<TControl>) override { Link(); }
    void UnlinkPeer(Badge<TControl>) noexcept override { Unlink(); }
    // The target is being destroyed.
    void FocusControlGone(TControl& control, Badge<TControl>) noexcept override;

protected:
    NativeControlKind PeerKind() const noexcept override { return NativeControlKind::Label; }
    TPointF PlatformDefaultSize() const noexcept override { return {120, 17}; }
    void PeerCreated() override { Link(); }

private:
    void ResolveFocusControlName();
    // The peer names the target's peer, or none.
    void Link();
    void Unlink() noexcept;

    std::string FFocusControlName;
    TControl* FFocusControl = nullptr;
};
