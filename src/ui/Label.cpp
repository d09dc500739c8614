/*
 * Ties a label to the control it names and keeps that link in the native peers. A name set while
 * loading is only stored until Loaded looks it up; at other times it is looked up at once. Both
 * ways end in SetFocusControl, which registers the label with its target, so that the target can
 * report its peer coming or going and its own destruction.
 */
#include "ui/Label.h"

#include "runtime/Exception.h"
#include "streaming/ComponentReader.h"
#include "streaming/PropertyTable.h"
#include "ui/platform/Mnemonic.h"

namespace {
const PropertyEntry kLabelProperties[] = {
    {"FocusControl", ValueRule::Identifier(),
     [](TObject& o, const StreamValue& v) { static_cast<TLabel&>(o).SetFocusControlName(v.AsIdent()); }},
};
const PropertyTable kLabelPropertyTable{kLabelProperties};
}

const TClassInfo TLabel::ClassInfoData = ClassInfoFor<TLabel>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TLabel(Owner); }, .Properties = &kLabelPropertyTable});

TLabel::TLabel(TComponent* Owner) : TControl(Owner)
{
    ApplyPlatformDefaultSize();
}

TLabel::~TLabel()
{
    BeginDestroying();
    // Takes the label off its target while the label's members still exist.
    SetFocusControl(nullptr);
}

void TLabel::SetFocusControl(TControl* control)
{
    if (control == FFocusControl)
        return;
    // Refused before anything changes, so a throw leaves the old link whole.
    if (control && (control == this || !control->TakesFocus()))
        throw EArgumentException(std::string(control->Name()) + " cannot take the focus for the label " + Name());
    // Must run while FFocusControl is still the old target, whose peer Unlink looks at.
    Unlink();
    if (FFocusControl)
        FFocusControl->RemoveNamingLabel(*this, Badge<TLabel>());
    FFocusControl = control;
    FFocusControlName = control ? control->Name() : std::string();
    if (FFocusControl)
        FFocusControl->AddNamingLabel(*this, Badge<TLabel>());
    Link();
}

void TLabel::SetFocusControlName(std::string name)
{
    FFocusControlName = std::move(name);
    if (!IsLoading())
        ResolveFocusControlName();
}

void TLabel::Loaded()
{
    TControl::Loaded();
    ResolveFocusControlName();
}

void TLabel::ResolveFocusControlName()
{
    if (FFocusControlName.empty()) {
        SetFocusControl(nullptr);
        return;
    }
    // Without an owner nothing is found, so a name that is not empty throws below.
    TComponent* found = Owner() ? Owner()->FindComponent(FFocusControlName) : nullptr;
    auto* control = dynamic_cast<TControl*>(found);
    if (!control || control == this || !control->TakesFocus())
        throw UnresolvedReference("FocusControl", Name(), FFocusControlName, "control that takes the focus");
    SetFocusControl(control);
}

TControl* TLabel::MnemonicTarget() const
{
    return FFocusControl && FFocusControl->CanFocus() && FFocusControl->Form() == Form() ? FFocusControl : nullptr;
}

void TLabel::Link()
{
    if (Peer())
        Peer()->SetLabelFor(FFocusControl ? FFocusControl->Peer() : nullptr);
}

void TLabel::Unlink() noexcept
{
    if (Peer() && FFocusControl && FFocusControl->Peer())
        Peer()->SetLabelFor(nullptr);
}

void TLabel::FocusControlGone(TControl& control, Badge<TControl>) noexcept
{
    if (&control != FFocusControl)
        return;
    control.RemoveNamingLabel(*this, Badge<TLabel>());
    // Only the pointer is cleared; FFocusControlName keeps the name.
    FFocusControl = nullptr;
}
