/*
 * Turns a form's menu items into native entries with ids, and a chosen id back into a click on its
 * item. Entries records each shown item in FBar or FPopup while it builds what FNative displays,
 * and MenuItemChosen searches both lists. The form holds the object as its menu events, so Of
 * makes it on first need while Find only looks.
 */
#include "ui/FormMenus.h"

#include "ui/Form.h"
#include "ui/MainMenu.h"
#include "ui/PopupMenu.h"
#include "ui/ShortCutText.h"

#include <algorithm>
#include <utility>

FormMenus& FormMenus::Of(TForm& form)
{
    if (FormMenus* shown = Find(form))
        return *shown;
    auto made = std::make_unique<FormMenus>(form);
    // Taken before the move, which leaves made empty.
    FormMenus& menus = *made;
    form.SetMenuEvents(std::move(made), Badge<FormMenus>());
    return menus;
}

FormMenus* FormMenus::Find(const TForm& form) noexcept
{
    return static_cast<FormMenus*>(form.MenuEvents());
}

FormMenus::FormMenus(TForm& form) : FForm(form), FNative(CreateNativeMenus(form.Window())) {}

FormMenus::~FormMenus()
{
    ClosePopup();
}

void FormMenus::ShowMenuBar(const TMainMenu* menu)
{
    // Cleared first, so ids of the old bar find nothing even when the form is going and no new bar
    // follows.
    FBar.clear();
    // A form that goes takes its window's menus with it.
    if (FForm.IsDestroying())
        return;
    const std::vector<MenuEntry> entries = menu ? Entries(menu->Items(), FBar) : std::vector<MenuEntry>();
    FNative->SetMenuBar(entries);
}

void FormMenus::ShowPopup(TPopupMenu& menu, TPointF at)
{
    // Empties FPopup too, since Entries only appends.
    ClosePopup();
    const std::vector<MenuEntry> entries = Entries(menu.Items(), FPopup);
    FPopupMenu = &menu;
    menu.OpenedOn(this, Badge<FormMenus>());
    FNative->ShowPopup(entries, at);
}

void FormMenus::ForgetPopup(const TPopupMenu& menu) noexcept
{
    if (FPopupMenu == &menu)
        ClosePopup();
}

void FormMenus::ClosePopup() noexcept
{
    // FPopupMenu is already null when OpenedOn runs, so a ForgetPopup made from there finds no
    // match.
    if (FPopupMenu)
        std::exchange(FPopupMenu, nullptr)->OpenedOn(nullptr, Badge<FormMenus>());
    FPopup.clear();
}

void FormMenus::MenuItemChosen(int id)
{
    const auto withId = [id](const ShownItem& shown) { return shown.Id == id; };
    // Copied out of the lists, because ClosePopup empties FPopup before the click.
    TMenuItem* item = nullptr;
    if (const auto inBar = std::find_if(FBar.begin(), FBar.end(), withId); inBar != FBar.end())
        item = inBar->Item;
    else if (const auto inPopup = std::find_if(FPopup.begin(), FPopup.end(), withId); inPopup != FPopup.end())
        item = inPopup->Item;
    // A popup closes with the choice; OnClick may change the menus.
    ClosePopup();
    if (item && item->Reachable() && !item->IsSeparator() && item->Items().empty())
        item->Click();
}

std::vector<MenuEntry> FormMenus::Entries(const TMenuItem& parent, std::vector<ShownItem>& shown)
{
    std::vector<MenuEntry> entries;
    for (TMenuItem* item : parent.Items()) {
        if (!item->Visible())
            continue;
        const bool separator = item->IsSeparator();
        // The id is taken before the recursion: a first item with two visible subitems gets 1 and
        // they get 2 and 3, though shown receives them as 2, 3, 1.
        MenuEntry entry{.Id = FNextId++,
                        .Caption = separator ? std::string() : item->Caption(),
                        .ShortCutText = ShortCutToText(item->ShortCut()),
                        .Separator = separator,
                        .Checked = item->Checked(),
                        .Enabled = item->Enabled(),
                        .Items = Entries(*item, shown)};
        shown.push_back({entry.Id, item});
        entries.push_back(std::move(entry));
    }
    return entries;
}
