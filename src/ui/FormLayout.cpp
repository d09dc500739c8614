/*
 * Runs the layout passes over the whole form or a single panel. Both share one flag, so neither
 * kind can start inside the other.
 */
#include "ui/Form.h"

#include "runtime/ScopedValue.h"

void TForm::LayoutChildren(int width, int height)
{
    if (IsDestroying() || Children().empty() || FDisableAlign || width < 1 || height < 1)
        return;
    // Children may still be missing while loading; AfterConstruction runs the pass once the
    // description is read.
    if (IsLoading())
        return;
    const ScopedValue disableAlign(FDisableAlign, true);
    PlaceChildren({static_cast<float>(width), static_cast<float>(height)}, Badge<TForm>());
}

void TForm::LayoutPanel(TContainer& panel, Badge<TPanel>)
{
    if (IsDestroying() || FDisableAlign || IsLoading())
        return;
    const ScopedValue disableAlign(FDisableAlign, true);
    panel.PlaceChildren(panel.ClientAreaSize(), Badge<TForm>());
}

void TForm::RequestLayout(Badge<TControl>)
{
    LayoutAtClientSize();
}

void TForm::LayoutAtClientSize()
{
    LayoutChildren(FSizes.Client.Width, FSizes.Client.Height);
}
