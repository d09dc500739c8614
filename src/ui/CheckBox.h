#pragma once

#include "ui/Control.h"

// A box the user checks and clears, with its text beside it; OnChange fires for the user's toggle.
class TCheckBox : public TControl {
    DECLARE_CLASS_INFO(TCheckBox, TControl)

    explicit TCheckBox(TComponent* Owner);

    bool IsChecked() const noexcept { return FChecked; }
    // Fires nothing: OnChange is the user's.
    void SetIsChecked(bool value);
    // Its mnemonic focuses the box and toggles it, as the user's click does.
    TControl* MnemonicTarget() const override;
    void PressMnemonic(Badge<TForm>) override;

protected:
    NativeControlKind PeerKind() const noexcept override { return NativeControlKind::CheckBox; }
    TPointF PlatformDefaultSize() const noexcept override { return {120, 19}; }
    void PeerCreated() override;
    void ReadPeerState() override;

private:
    bool FChecked = false;
};
