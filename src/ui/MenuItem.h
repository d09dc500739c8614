#pragma once

#include "runtime/Component.h"
#include "ui/Badge.h"
#include "ui/MenuLinks.h"
#include "ui/platform/Keys.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TMenu;

// The names a menu item's stored properties go by in a description.
namespace MenuItemProperty {
inline constexpr std::string_view Caption = "Caption";
inline constexpr std::string_view ShortCut = "ShortCut";
inline constexpr std::string_view Checked = "Checked";
inline constexpr std::string_view Enabled = "Enabled";
inline constexpr std::string_view Visible = "Visible";
}

// One entry of a menu: a command, a separator or a sub-menu, which holds its own items in order.
// The form that shows the menu shows each change at once.
class TMenuItem : public TComponent, public PlacedComponent {
    DECLARE_CLASS_INFO(TMenuItem, TComponent)

    // The caption that makes an item a separator.
    static constexpr std::string_view kSeparatorCaption = "-";

    explicit TMenuItem(TComponent* Owner);
    // The top item of a menu, which holds the menu's items.
    TMenuItem(TMenu& menu, Badge<TMenu>);
    // Leaves its parent; its own items stay, in no menu.
    ~TMenuItem() override;

    const std::string& Caption() const noexcept { return FCaption; }
    // '&' marks the mnemonic, as in a label.
    void SetCaption(std::string_view caption);
    bool IsSeparator() const noexcept { return FCaption == kSeparatorCaption; }
    TShortCut ShortCut() const noexcept { return FShortCut; }
    void SetShortCut(TShortCut value);
    bool Checked() const noexcept { return FChecked; }
    void SetChecked(bool value);
    // A disabled item is shown greyed and answers neither a choice nor its shortcut, nor do its items.
    bool Enabled() const noexcept { return FEnabled; }
    void SetEnabled(bool value);
    // A hidden item is left out of the menu, its items with it.
    bool Visible() const noexcept { return FVisible; }
    void SetVisible(bool value);
    // Visible and enabled, and so are the items it is in.
    bool Reachable() const noexcept;

    // Fires OnClick: what choosing the item or pressing its shortcut does.
    virtual void Click();
    TNotifyEvent OnClick;

    std::span<TMenuItem* const> Items() const noexcept { return FItems; }
    TMenuItem* Parent() const noexcept { return FParent; }
    // Puts item among the items, last or before the one at index; it leaves the parent it had. An
    // item cannot go into itself or into one of its own items, nor can a menu's top item move
    // (EArgumentException).
    void Add(TMenuItem& item);
    void Insert(std::size_t index, TMenuItem& item);
    void Remove(TMenuItem& item);
    // The menu the item is in, through its parents; null when none.
    TMenu* Menu() const noexcept;
    // The first reachable item with the shortcut among the items, depth first; null when none.
    TMenuItem* FindShortCut(TShortCut key) const noexcept;

    // A description places the item in a menu or in another item.
    void PlaceIn(TComponent& holder) override;

private:
    // The menu that shows the item shows it anew.
    void Changed();
    // A property takes a new value, which the menu then shows.
    template <class T>
    void Change(T& property, T value)
    {
        if (property == value)
            return;
        property = std::move(value);
        Changed();
    }
    // Whether item is this one or one of its items, at any depth.
    bool Holds(const TMenuItem& item) const noexcept;

    std::string FCaption;
    TShortCut FShortCut = 0;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
    // Set on a menu's top item alone.
    TMenu* FMenu = nullptr;
};
