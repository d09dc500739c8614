#pragma once

#include "runtime/Component.h"
#include "ui/Badge.h"
#include "ui/MenuItem.h"
#include "ui/MenuLinks.h"

// What main menus and popup menus share: the items, held by a top item of their own, in order.
class TMenu : public TComponent, public PlacedComponent {
    DECLARE_CLASS_INFO(TMenu, TComponent)

    ~TMenu() override;

    // The top item, whose items are the menu's; it has no name and is not stored.
    TMenuItem& Items() noexcept { return FItems; }
    const TMenuItem& Items() const noexcept { return FItems; }
    // The first reachable item with the shortcut, depth first; null when none.
    TMenuItem* FindShortCut(TShortCut key) const noexcept { return key ? FItems.FindShortCut(key) : nullptr; }
    // That item fires its OnClick; nothing happens when there is none.
    void ClickShortCut(TShortCut key);
    // An item of the menu changed, came or went.
    void ItemsChanged(Badge<TMenuItem>);

    // A description places a menu in its form.
    void PlaceIn(TComponent& holder) override;

protected:
    // Registers the menu classes, so that a description may name them without a field of theirs.
    explicit TMenu(TComponent* Owner);
    // The items changed while the menu is neither loading nor going: what shows them shows them anew.
    virtual void Refresh() = 0;

private:
    TMenuItem FItems;
};
