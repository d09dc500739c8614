#pragma once

#include "ui/platform/Geometry.h"
#include "ui/platform/Keys.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class NativeFormWindow;

// One entry of a menu as a platform shows it. The library leaves hidden items out.
struct MenuEntry {
    // Reported back by FormWindowEvents::MenuItemChosen; unique within the form.
    int Id = 0;
    // '&' marks the mnemonic as in a label; a separator has none.
    std::string Caption;
    // Shown beside the caption ("Ctrl+O"); the library answers the key itself, not the platform.
    std::string ShortCutText;
    bool Separator = false;
    bool Checked = false;
    bool Enabled = true;
    // A sub-menu when not empty.
    std::vector<MenuEntry> Items;
};

// A form window's menus. Created only for a form that has a menu, so that a program without menus
// links none of this.
class NativeMenus {
public:
    virtual ~NativeMenus() = default;
    // Replaces the menu bar above the client area with these top-level entries; none removes it.
    // The client area keeps the size the form gave it: the window grows or shrinks around the bar.
    virtual void SetMenuBar(std::span<const MenuEntry> entries) = 0;
    // Opens a popup menu at a point of the client area and returns at once; the choice comes back
    // as MenuItemChosen, none at all when the user dismisses it.
    virtual void ShowPopup(std::span<const MenuEntry> entries, TPointF at) = 0;
};

// Implemented once by each platform library.
std::unique_ptr<NativeMenus> CreateNativeMenus(NativeFormWindow& window);
