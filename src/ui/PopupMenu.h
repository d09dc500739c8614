#pragma once

#include "ui/Menu.h"

#include <vector>

class FormMenus;

// A control's context menu: a right click on a control whose PopupMenu names it, or the menu key
// or Shift+F10 while the control has the focus, opens it.
class TPopupMenu : public TMenu, public PopupMenuLink {
    DECLARE_CLASS_INFO(TPopupMenu, TMenu)

    explicit TPopupMenu(TComponent* Owner);
    // The controls that name it name none.
    ~TPopupMenu() override;

    // Fires OnPopup, then opens the menu on the control's form at a point of its client area; a
    // control on no form opens nothing.
    void Popup(TControl& control, TPointF at);
    // Fires before the menu opens, for the program to set its items.
    TNotifyEvent OnPopup;

    void PopupFor(TControl& control, std::optional<TPointF> at) override;
    void AddUser(TControl& control) override;
    void RemoveUser(TControl& control) noexcept override;
    bool HasShortCut(TShortCut key) const override { return FindShortCut(key) != nullptr; }
    void PressShortCut(TShortCut key) override { ClickShortCut(key); }

    // The form showed the menu, or forgot it (closed, or its items changed since it opened).
    void OpenedOn(FormMenus* shown, Badge<FormMenus>) noexcept { FOpenOn = shown; }

protected:
    // The open menu shows the items as they were: a choice from it now chooses nothing.
    void Refresh() override;

private:
    std::vector<TControl*> FUsers;
    FormMenus* FOpenOn = nullptr;
};
