#pragma once

#include "ui/Control.h"
#include "ui/ModalResult.h"

// A push button; its default size is 80 x 22. In a form shown modally a button with a ModalResult
// ends the form with it when clicked; Enter in the form presses the Default button and Escape the
// Cancel button.
class TButton : public TControl {
    DECLARE_CLASS_INFO(TButton, TControl)

    explicit TButton(TComponent* Owner);

    // Fires OnClick, then gives the form the button's ModalResult, unless that is mrNone.
    void Click() override;
    // Its mnemonic focuses the button and clicks it.
    TControl* MnemonicTarget() const override;
    void PressMnemonic(Badge<TForm>) override;

    TModalResult ModalResult() const noexcept { return FModalResult; }
    void SetModalResult(TModalResult value) noexcept { FModalResult = value; }
    bool Default() const noexcept { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const noexcept { return FCancel; }
    void SetCancel(bool value) noexcept { FCancel = value; }

protected:
    NativeControlKind PeerKind() const noexcept override { return NativeControlKind::Button; }
    TPointF PlatformDefaultSize() const noexcept override { return {80, 22}; }
    void PeerCreated() override;

private:
    TModalResult FModalResult = mrNone;
    bool FDefault = false;
    bool FCancel = false;
};
