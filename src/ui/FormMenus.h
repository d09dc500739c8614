#pragma once

#include "ui/MenuLinks.h"
#include "ui/platform/NativeMenus.h"

#include <memory>
#include <vector>

class TForm;
class TMainMenu;
class TMenuItem;
class TPopupMenu;

// What a form shows of its menus: the menu bar and the popup open last, each as entries of the
// form's native menus, with the item behind each entry's id. Ids are never used twice in a form,
// so a choice from entries shown before a change finds nothing.
class FormMenus final : public FormMenuEvents {
public:
    // The form's, made with the form's native menus when the form first shows a menu.
    static FormMenus& Of(TForm& form);
    // The form's; null when it has shown no menu.
    static FormMenus* Find(const TForm& form) noexcept;

    explicit FormMenus(TForm& form);
    ~FormMenus() override;
    FormMenus(const FormMenus&) = delete;
    FormMenus& operator=(const FormMenus&) = delete;

    // The menu's visible items become the form's menu bar; null removes the bar.
    void ShowMenuBar(const TMainMenu* menu);
    // Opens the menu's visible items at a point of the client area.
    void ShowPopup(TPopupMenu& menu, TPointF at);
    // The open popup's items changed or the menu goes: a choice from it chooses nothing.
    void ForgetPopup(const TPopupMenu& menu) noexcept;

    // Fires the item behind the entry, if it is still there and reachable.
    void MenuItemChosen(int id) override;

private:
    struct ShownItem {
        int Id;
        TMenuItem* Item;
    };

    // The entries of parent's visible items, each item noted with its entry's id.
    std::vector<MenuEntry> Entries(const TMenuItem& parent, std::vector<ShownItem>& shown);
    void ClosePopup() noexcept;

    TForm& FForm;
    std::unique_ptr<NativeMenus> FNative;
    std::vector<ShownItem> FBar;
    std::vector<ShownItem> FPopup;
    TPopupMenu* FPopupMenu = nullptr;
    int FNextId = 1;
};
