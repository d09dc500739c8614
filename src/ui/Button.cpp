/*
 * Registers the button's stored properties and turns a click, by mouse or mnemonic, into OnClick
 * and then a modal result for the form.
 */
#include "ui/Button.h"

#include "ui/ControlEvents.h"
#include "ui/Form.h"

namespace {
const PropertyEntry kButtonProperties[] = {
    kOnClickProperty,
    {"ModalResult", ValueRule::Enumeration(ModalResultNames()),
     [](TObject& o, const StreamValue& v) { static_cast<TButton&>(o).SetModalResult(ModalResultNamed(v.AsIdent())); }},
    {"Default", ValueRule::Boolean(),
     [](TObject& o, const StreamValue& v) { static_cast<TButton&>(o).SetDefault(v.AsBool()); }},
    {"Cancel", ValueRule::Boolean(),
     [](TObject& o, const StreamValue& v) { static_cast<TButton&>(o).SetCancel(v.AsBool()); }},
};
const PropertyTable kButtonPropertyTable{kButtonProperties};
}

const TClassInfo TButton::ClassInfoData = ClassInfoFor<TButton>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TButton(Owner); }, .Properties = &kButtonPropertyTable});

TButton::TButton(TComponent* Owner) : TControl(Owner)
{
    ApplyPlatformDefaultSize();
}

void TButton::Click()
{
    // OnClick runs first, so a handler can still change FModalResult before it is tested below.
    TControl::Click();
    if (FModalResult == mrNone)
        return;
    if (TForm* form = Form())
        form->SetModalResult(FModalResult);
}

void TButton::SetDefault(bool value)
{
    // Kept in the field as well, so a value set before the peer exists reaches it in PeerCreated.
    FDefault = value;
    if (Peer())
        Peer()->SetDefaultButton(value);
}

void TButton::PeerCreated()
{
    Peer()->SetDefaultButton(FDefault);
}

TControl* TButton::MnemonicTarget() const
{
    // The const_cast only drops the const of this method; a button that cannot take the focus
    // offers no target.
    return CanFocus() ? const_cast<TButton*>(this) : nullptr;
}

void TButton::PressMnemonic(Badge<TForm>)
{
    Click();
}
