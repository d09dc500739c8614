/*
 * Lets a control act as a container while its form does the work that concerns the whole window:
 * layout passes and forgetting controls, both skipped when there is no form.
 */
#include "ui/Panel.h"

#include "ui/Form.h"

#include <vector>

const TClassInfo TPanel::ClassInfoData = ClassInfoFor<TPanel>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TPanel(Owner); }, .HoldsChildren = true});

TPanel::TPanel(TComponent* Owner) : TControl(Owner)
{
    SetContainer(this);
    ApplyPlatformDefaultSize();
}

TPanel::~TPanel()
{
    BeginDestroying();
    ReleaseChildren();
    SetContainer(nullptr);
}

NativeFormWindow* TPanel::PeerWindow() const noexcept
{
    // Null until the panel's own peer exists, because the children's peers are created under it.
    TForm* form = Form();
    return Peer() && form ? &form->Window() : nullptr;
}

void TPanel::RequestLayout(Badge<TControl>)
{
    if (TForm* form = Form())
        form->LayoutPanel(*this, Badge<TPanel>());
}

void TPanel::ForgetControl(const TControl& control, Badge<TControl> badge) noexcept
{
    if (TForm* form = Form())
        form->ForgetControl(control, badge);
}

TControl* TPanel::MnemonicTarget() const
{
    if (!Reachable())
        return nullptr;
    std::vector<TControl*> stops;
    CollectTabStops(stops);
    // The front entry is the first in Tab order; a panel without tab stops gives null.
    return stops.empty() ? nullptr : stops.front();
}
