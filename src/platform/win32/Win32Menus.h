#pragma once

#include "platform/win32/Win32FormWindow.h"
#include "ui/platform/NativeMenus.h"

#include <windows.h>

#include <vector>

// A form window's menus as HMENUs: the bar set with SetMenu, popups tracked at a client point. A
// choice comes back as the WM_COMMAND the system posts, whose command the window asks us about.
// Shortcuts are shown beside the captions only: the form answers the keys itself.
class Win32Menus final : public NativeMenus, public Win32MenuCommands {
public:
    explicit Win32Menus(Win32FormWindow& window);
    ~Win32Menus() override;
    Win32Menus(const Win32Menus&) = delete;
    Win32Menus& operator=(const Win32Menus&) = delete;

    // The window grows or shrinks around the bar, also where the bar wraps onto more lines.
    void SetMenuBar(std::span<const MenuEntry> entries) override;
    // Runs the system's menu loop until the user chooses or dismisses.
    void ShowPopup(std::span<const MenuEntry> entries, TPointF at) override;

    std::optional<int> EntryOf(WORD command) const noexcept override;
    void WindowGone() noexcept override;

private:
    // Sets the bar (none: null) and takes it over, keeping the client size; false when refused.
    bool Attach(HMENU bar);
    // Appends the entries to the menu; each command is firstCommand plus its index in ids.
    static void Fill(HMENU menu, std::span<const MenuEntry> entries, std::vector<int>& ids, WORD firstCommand);

    // Null once the window has gone, and its menu bar with it.
    Win32FormWindow* window_;
    HMENU bar_ = nullptr;
    std::vector<int> barIds_;
    std::vector<int> popupIds_;
};
