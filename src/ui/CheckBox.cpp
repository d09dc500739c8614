/*
 * Keeps the checked state in FChecked and in the peer: SetIsChecked and PeerCreated write it to
 * the peer, and ReadPeerState brings the user's click back.
 */
#include "ui/CheckBox.h"

#include "ui/ControlEvents.h"

namespace {
const PropertyEntry kCheckBoxProperties[] = {
    {"IsChecked", ValueRule::Boolean(),
     [](TObject& o, const StreamValue& v) { static_cast<TCheckBox&>(o).SetIsChecked(v.AsBool()); }},
    kOnChangeProperty,
};
const PropertyTable kCheckBoxPropertyTable{kCheckBoxProperties};
}

const TClassInfo TCheckBox::ClassInfoData = ClassInfoFor<TCheckBox>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TCheckBox(Owner); },
     .Properties = &kCheckBoxPropertyTable});

TCheckBox::TCheckBox(TComponent* Owner) : TControl(Owner)
{
    ApplyPlatformDefaultSize();
}

void TCheckBox::SetIsChecked(bool value)
{
    FChecked = value;
    if (Peer())
        Peer()->SetChecked(value);
}

void TCheckBox::PeerCreated()
{
    Peer()->SetChecked(FChecked);
}

void TCheckBox::ReadPeerState()
{
    // UserChanged calls this before it fires OnChange, so a handler reads the new state.
    FChecked = Peer()->Checked();
}

TControl* TCheckBox::MnemonicTarget() const
{
    return CanFocus() ? const_cast<TCheckBox*>(this) : nullptr;
}

void TCheckBox::PressMnemonic(Badge<TForm>)
{
    // SetIsChecked fires nothing, so Change has to report the toggle, after the new state is
    // stored.
    SetIsChecked(!FChecked);
    Change();
}
