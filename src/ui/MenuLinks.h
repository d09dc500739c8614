#pragma once

#include "ui/platform/Geometry.h"
#include "ui/platform/Keys.h"

#include <optional>

class TComponent;
class TControl;
class TForm;

// How forms, controls and the description reader reach menus: only through these calls, which the
// menu classes implement, so that a program without menus links none of the menus' code.

// A menu's side that a form or a control asks for its shortcuts.
class MenuLink {
public:
    // Whether a visible, enabled item under visible and enabled parents has key as its shortcut.
    virtual bool HasShortCut(TShortCut key) const = 0;
    // That item fires its OnClick.
    virtual void PressShortCut(TShortCut key) = 0;

protected:
    MenuLink() = default;
    ~MenuLink() = default;
    MenuLink(const MenuLink&) = delete;
    MenuLink& operator=(const MenuLink&) = delete;
};

// A main menu as its form sees it.
class MainMenuLink : public MenuLink {
public:
    // The form shows the menu as its menu bar from now on (form), or no longer (null).
    virtual void ShownBy(TForm* form) = 0;

protected:
    ~MainMenuLink() = default;
};

// A popup menu as the controls that name it see it.
class PopupMenuLink : public MenuLink {
public:
    // Opens the menu for control: at a point of its form's client area, or at the control when the
    // keyboard asked.
    virtual void PopupFor(TControl& control, std::optional<TPointF> at) = 0;
    // A control names the menu as its PopupMenu, or stops naming it.
    virtual void AddUser(TControl& control) = 0;
    virtual void RemoveUser(TControl& control) noexcept = 0;

protected:
    ~PopupMenuLink() = default;
};

// A component that a description places in a holder that is not a container of controls: a menu
// in the form, an item in a menu or in another item.
class PlacedComponent {
public:
    // Takes its place in holder, after the ones placed before; EReadError when it cannot go there.
    virtual void PlaceIn(TComponent& holder) = 0;

protected:
    PlacedComponent() = default;
    ~PlacedComponent() = default;
    PlacedComponent(const PlacedComponent&) = delete;
    PlacedComponent& operator=(const PlacedComponent&) = delete;
};

// The menus' answer to the form's window events, which the menu classes give a form when it first
// shows a menu; the form owns it.
class FormMenuEvents {
public:
    virtual ~FormMenuEvents() = default;
    // An entry of the form's menu bar or of a popup it opened was chosen.
    virtual void MenuItemChosen(int id) = 0;
};
