/*
 * Lists and registers the menu classes, joins them to the controls, and judges whether a
 * description may nest one class in another. The joined list is built once, on first use, and
 * registers nothing.
 */
#include "ui/StandardControls.h"

#include "ui/Form.h"
#include "ui/MainMenu.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"

#include <algorithm>
#include <vector>

std::span<const TClassInfo* const> StandardMenuClasses()
{
    static const TClassInfo* const kClasses[] = {&TMainMenu::ClassInfoData, &TPopupMenu::ClassInfoData,
                                                 &TMenuItem::ClassInfoData};
    return kClasses;
}

void RegisterMenuClasses()
{
    for (const TClassInfo* info : StandardMenuClasses())
        RegisterClass(*info);
}

std::span<const TClassInfo* const> StandardComponentClasses()
{
    static const std::vector<const TClassInfo*> kClasses = [] {
        std::vector<const TClassInfo*> classes(StandardControlClasses().begin(), StandardControlClasses().end());
        classes.insert(classes.end(), StandardMenuClasses().begin(), StandardMenuClasses().end());
        return classes;
    }();
    return kClasses;
}

std::string MenuPlacementProblem(const TClassInfo& child, const TClassInfo& holder, std::string_view holderName)
{
    const std::string placed = std::string(child.Name) + " cannot be placed in " + std::string(holderName);
    const bool holderTakesItems = holder.InheritsFrom(TMenu::ClassInfoData) || holder.InheritsFrom(TMenuItem::ClassInfoData);
    // Items are settled first, so from here on the child is known not to be one and a holder that
    // takes items can be refused outright.
    if (child.InheritsFrom(TMenuItem::ClassInfoData))
        return holderTakesItems ? std::string() : placed + "; a menu item goes in a menu or in another menu item";
    if (holderTakesItems)
        return placed + ", which holds only menu items";
    // The holder is neither a menu nor an item by now. A TMainMenu in a TPanel is refused here,
    // while a TButton in a TPanel falls through to the empty answer.
    if (child.InheritsFrom(TMenu::ClassInfoData) && !holder.InheritsFrom(TForm::ClassInfoData))
        return placed + "; a menu goes in the form";
    return {};
}
