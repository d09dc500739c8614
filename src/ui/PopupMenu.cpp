/*
 * Ties a popup menu to the controls that name it and to the form showing it. Opening fires OnPopup
 * and then goes to the form's FormMenus; FOpenOn holds where the menu is shown, and changed items
 * make that form forget it. TControl's popup accessors are defined here as well, where TPopupMenu
 * is a complete type.
 */
#include "ui/PopupMenu.h"

#include "streaming/PropertyTable.h"
#include "ui/Control.h"
#include "ui/FormMenus.h"

#include <algorithm>
#include <utility>

namespace {
const PropertyEntry kPopupMenuProperties[] = {
    {.Name = "OnPopup",
     .SetEvent = [](TObject& o, TNotifyEvent e) { static_cast<TPopupMenu&>(o).OnPopup = std::move(e); }},
};
const PropertyTable kPopupMenuPropertyTable{kPopupMenuProperties};

// Where the keyboard opens a control's menu: its top-left corner in the form's client area.
TPointF PlaceInClientArea(const TControl& control)
{
    TPointF at;
    // Adds up positions outwards until a parent has no container control: a button at (10, 5) in a
    // panel at (20, 30) gives (30, 35).
    for (const TControl* c = &control; c; c = c->Parent() ? c->Parent()->ContainerControl() : nullptr) {
        at.X += c->Position().X;
        at.Y += c->Position().Y;
    }
    return at;
}
}

const TClassInfo TPopupMenu::ClassInfoData =
    ClassInfoFor<TPopupMenu>({.Create = [](TComponent* Owner) -> TComponent* { return new TPopupMenu(Owner); },
                              .Properties = &kPopupMenuPropertyTable});

TPopupMenu* TControl::PopupMenu() const noexcept
{
    // The cast needs every link stored in FPopupMenu to belong to a TPopupMenu.
    return static_cast<TPopupMenu*>(FPopupMenu);
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    FPopupMenuName = menu ? menu->Name() : std::string();
    SetPopupMenuLink(menu);
}

TPopupMenu::TPopupMenu(TComponent* Owner) : TMenu(Owner) {}

TPopupMenu::~TPopupMenu()
{
    BeginDestroying();
    if (FOpenOn)
        FOpenOn->ForgetPopup(*this);
    // The list is emptied first, so a control that calls RemoveUser in reply does not alter the
    // vector being walked.
    for (TControl* control : std::exchange(FUsers, {}))
        control->PopupMenuGone(Badge<TPopupMenu>());
}

void TPopupMenu::Popup(TControl& control, TPointF at)
{
    if (OnPopup)
        OnPopup(this);
    // Looked up after OnPopup, so a handler that moves the control to another form is respected.
    if (TForm* form = control.Form())
        FormMenus::Of(*form).ShowPopup(*this, at);
}

void TPopupMenu::PopupFor(TControl& control, std::optional<TPointF> at)
{
    Popup(control, at.value_or(PlaceInClientArea(control)));
}

void TPopupMenu::AddUser(TControl& control)
{
    if (std::find(FUsers.begin(), FUsers.end(), &control) == FUsers.end())
        FUsers.push_back(&control);
}

void TPopupMenu::RemoveUser(TControl& control) noexcept
{
    std::erase(FUsers, &control);
}

void TPopupMenu::Refresh()
{
    if (FOpenOn)
        FOpenOn->ForgetPopup(*this);
}
