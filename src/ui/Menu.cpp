/*
 * Connects a menu's item tree to the derived menu class: item changes arrive in ItemsChanged,
 * which decides whether Refresh runs.
 */
#include "ui/Menu.h"

#include "runtime/Exception.h"
#include "ui/Form.h"
#include "ui/StandardControls.h"

const TClassInfo TMenu::ClassInfoData = ClassInfoFor<TMenu>({.HoldsChildren = true});

TMenu::TMenu(TComponent* Owner) : TComponent(Owner), FItems(*this, Badge<TMenu>())
{
    RegisterMenuClasses();
}

TMenu::~TMenu()
{
    // From here on ItemsChanged must not reach Refresh, whose override went with the derived part.
    BeginDestroying();
}

void TMenu::ClickShortCut(TShortCut key)
{
    if (TMenuItem* item = FindShortCut(key))
        item->Click();
}

void TMenu::ItemsChanged(Badge<TMenuItem>)
{
    if (!IsLoading() && !IsDestroying())
        Refresh();
}

void TMenu::PlaceIn(TComponent& holder)
{
    if (!dynamic_cast<TForm*>(&holder))
        throw EReadError(MenuPlacementProblem(ClassInfo(), holder.ClassInfo(), holder.ClassName()));
}
