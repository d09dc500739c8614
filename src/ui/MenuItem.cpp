/*
 * Keeps the tree of menu items and reports its changes. An item points to its parent and lists its
 * children without owning them; only a top item also points to its menu. A new property value or
 * an edit of the tree goes to Changed, which climbs to the top and tells the menu, so an item
 * outside a menu changes silently. Shortcut searches run the other way, from the top down.
 */
#include "ui/MenuItem.h"

#include "runtime/Exception.h"
#include "streaming/PropertyTable.h"
#include "ui/Menu.h"
#include "ui/ShortCutText.h"
#include "ui/StandardControls.h"

#include <algorithm>
#include <utility>

namespace {
TMenuItem& AsItem(TObject& target) noexcept
{
    return static_cast<TMenuItem&>(target);
}

// Stored values go through the public setters, so a value read into an item already in a menu is
// reported like one set by code. OnClick is assigned directly and reports nothing.
const PropertyEntry kMenuItemProperties[] = {
    {MenuItemProperty::Caption, ValueRule::Text(),
     [](TObject& o, const StreamValue& v) { AsItem(o).SetCaption(v.AsString()); }},
    {MenuItemProperty::ShortCut, ValueRule::ShortCut(),
     [](TObject& o, const StreamValue& v) { AsItem(o).SetShortCut(TextToShortCut(v.AsString())); }},
    {MenuItemProperty::Checked, ValueRule::Boolean(),
     [](TObject& o, const StreamValue& v) { AsItem(o).SetChecked(v.AsBool()); }},
    {MenuItemProperty::Enabled, ValueRule::Boolean(),
     [](TObject& o, const StreamValue& v) { AsItem(o).SetEnabled(v.AsBool()); }},
    {MenuItemProperty::Visible, ValueRule::Boolean(),
     [](TObject& o, const StreamValue& v) { AsItem(o).SetVisible(v.AsBool()); }},
    {.Name = "OnClick", .SetEvent = [](TObject& o, TNotifyEvent e) { AsItem(o).OnClick = std::move(e); }},
};
const PropertyTable kMenuItemPropertyTable{kMenuItemProperties};
}

const TClassInfo TMenuItem::ClassInfoData =
    ClassInfoFor<TMenuItem>({.Create = [](TComponent* Owner) -> TComponent* { return new TMenuItem(Owner); },
                             .Properties = &kMenuItemPropertyTable,
                             .HoldsChildren = true});

TMenuItem::TMenuItem(TComponent* Owner) : TComponent(Owner) {}

TMenuItem::TMenuItem(TMenu& menu, Badge<TMenu>) : TComponent(nullptr), FMenu(&menu) {}

TMenuItem::~TMenuItem()
{
    BeginDestroying();
    // The parent's Changed runs inside Remove, when this item is already out of the list the menu
    // shows.
    if (FParent)
        FParent->Remove(*this);
    // The items are only detached, not deleted; a parent pointer left in them would dangle.
    for (TMenuItem* item : FItems)
        item->FParent = nullptr;
}

void TMenuItem::SetCaption(std::string_view caption)
{
    Change(FCaption, std::string(caption));
}

void TMenuItem::SetShortCut(TShortCut value)
{
    Change(FShortCut, value);
}

void TMenuItem::SetChecked(bool value)
{
    Change(FChecked, value);
}

void TMenuItem::SetEnabled(bool value)
{
    Change(FEnabled, value);
}

void TMenuItem::SetVisible(bool value)
{
    Change(FVisible, value);
}

bool TMenuItem::Reachable() const noexcept
{
    for (const TMenuItem* item = this; item; item = item->FParent)
        if (!item->FVisible || !item->FEnabled)
            return false;
    return true;
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

void TMenuItem::Add(TMenuItem& item)
{
    Insert(FItems.size(), item);
}

void TMenuItem::Insert(std::size_t index, TMenuItem& item)
{
    // Holds climbs from this item to its root, so it catches item being this one or an ancestor.
    // Such a move would close a loop, and the walks up the parents would never end. The check
    // comes before any edit, so a refused move leaves both lists as they were.
    if (item.Holds(*this) || item.FMenu)
        throw EArgumentException("The menu item " + item.Name() + " cannot go into " +
                                 (Name().empty() ? std::string("its own items") : Name()));
    if (item.FParent)
        item.FParent->Remove(item);
    // Add passes the size from before the item left its old place. Adding again one of three items
    // gives index 3 with only two left, and the clamp makes it 2, the end.
    FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(std::min(index, FItems.size())), &item);
    item.FParent = this;
    Changed();
}

void TMenuItem::Remove(TMenuItem& item)
{
    // An item that is not in this list keeps its parent, and no change is reported.
    if (std::erase(FItems, &item) == 0)
        return;
    item.FParent = nullptr;
    Changed();
}

bool TMenuItem::Holds(const TMenuItem& item) const noexcept
{
    for (const TMenuItem* at = &item; at; at = at->FParent)
        if (at == this)
            return true;
    return false;
}

TMenu* TMenuItem::Menu() const noexcept
{
    const TMenuItem* top = this;
    while (top->FParent)
        top = top->FParent;
    return top->FMenu;
}

TMenuItem* TMenuItem::FindShortCut(TShortCut key) const noexcept
{
    for (TMenuItem* item : FItems) {
        if (!item->FVisible || !item->FEnabled)
            continue;
        // An item without a shortcut holds 0, so a key of 0 would match it; TMenu::FindShortCut
        // stops that key before it gets here.
        if (item->FShortCut == key)
            return item;
        if (TMenuItem* found = item->FindShortCut(key))
            return found;
    }
    return nullptr;
}

void TMenuItem::PlaceIn(TComponent& holder)
{
    if (auto* menu = dynamic_cast<TMenu*>(&holder))
        menu->Items().Add(*this);
    else if (auto* item = dynamic_cast<TMenuItem*>(&holder))
        item->Add(*this);
    else
        throw EReadError(MenuPlacementProblem(ClassInfo(), holder.ClassInfo(), holder.ClassName()));
}

void TMenuItem::Changed()
{
    if (IsDestroying())
        return;
    if (TMenu* menu = Menu())
        menu->ItemsChanged(Badge<TMenuItem>());
}
