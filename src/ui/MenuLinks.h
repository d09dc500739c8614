#pragma once

#include "ui/platform/Geometry.h"
#include "ui/platform/Keys.h"

#include <optional>

class NativeControl;
class TComponent;
class TControl;
class TForm;

// How forms, controls and the description reader reach menus: only through these calls, which the
// menu classes implement, so that a program without menus links none of the menus' code.

// A main menu as its form sees it.
class MainMenuLink {
public:
    // The form shows the menu as its menu bar from now on (form), or no longer (null).
    virtual void ShownBy(TForm* form) = 0;

protected:
    MainMenuLink() = default;
    ~MainMenuLink() = default;
    MainMenuLink(const MainMenuLink&) = delete;
    MainMenuLink& operator=(const MainMenuLink&) = delete;
};

// A popup menu as the controls that name it see it.
class PopupMenuLink {
public:
    // A control names the menu as its PopupMenu, or stops naming it.
    virtual void AddUser(TControl& control) = 0;
    virtual void RemoveUser(TControl& control) noexcept = 0;

protected:
    PopupMenuLink() = default;
    ~PopupMenuLink() = default;
    PopupMenuLink(const PopupMenuLink&) = delete;
    PopupMenuLink& operator=(const PopupMenuLink&) = delete;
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

// The menus' answer to a form's window events, which the menu classes give the form when it first
// shows a menu or one of its controls names a popup menu; the form owns it and passes the events
// on. It reports what a handler throws as the form reports its own events' exceptions.
class FormMenuEvents {
public:
    virtual ~FormMenuEvents() = default;
    virtual void MenuItemChosen(int id) = 0;
    virtual bool ShortCutPressed(TShortCut key) = 0;
    virtual void ContextMenuRequested(NativeControl& control, std::optional<TPointF> at) = 0;
};
