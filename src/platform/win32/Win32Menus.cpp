/*
 * Builds Win32 menus from a form's menu entries and turns the command numbers that come back into
 * entry ids. Fill makes a menu tree and records the id behind each number; bar and popup number in
 * separate ranges, so EntryOf knows from the number which list to read. Both SetMenuBar and
 * ShowPopup replace their list only after the build succeeded. After WindowGone they do nothing.
 */
#include "platform/win32/Win32Menus.h"

#include "platform/win32/DpiScale.h"
#include "platform/win32/WideText.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The bar's commands count up from 1, the popup's from here; a WM_COMMAND carries 16 bits.
constexpr WORD kFirstBarCommand = 1;
constexpr WORD kFirstPopupCommand = 0x8000;
// With this limit the bar ends at 0x7FFF, just below the popup's first command, and a popup ends
// at 0xFFFE, still within 16 bits.
constexpr std::size_t kMostCommands = 0x7FFF;

// Destroys a menu that has not been handed to a window yet.
struct MenuHolder {
    HMENU Menu;
    ~MenuHolder()
    {
        if (Menu)
            DestroyMenu(Menu);
    }
    HMENU Release() noexcept { return std::exchange(Menu, nullptr); }
};

} // namespace

std::unique_ptr<NativeMenus> CreateNativeMenus(NativeFormWindow& window)
{
    return std::make_unique<Win32Menus>(static_cast<Win32FormWindow&>(window));
}

Win32Menus::Win32Menus(Win32FormWindow& window) : window_(&window)
{
    window.SetMenuCommands(this);
}

Win32Menus::~Win32Menus()
{
    if (!window_)
        return;
    window_->SetMenuCommands(nullptr);
    if (bar_)
        Attach(nullptr);
}

void Win32Menus::WindowGone() noexcept
{
    // DestroyWindow destroys the menu bar along with the window.
    window_ = nullptr;
    bar_ = nullptr;
}

std::optional<int> Win32Menus::EntryOf(WORD command) const noexcept
{
    const std::vector<int>& ids = command >= kFirstPopupCommand ? popupIds_ : barIds_;
    // Command 3 is index 2 of the bar's ids, 0x8002 index 2 of the popup's.
    const std::size_t index = command - (command >= kFirstPopupCommand ? kFirstPopupCommand : kFirstBarCommand);
    if (command < kFirstBarCommand || index >= ids.size())
        return std::nullopt;
    return ids[index];
}

void Win32Menus::SetMenuBar(std::span<const MenuEntry> entries)
{
    if (!window_)
        return;
    std::vector<int> ids;
    // No entries give a null menu, and attaching that removes the bar.
    MenuHolder bar{entries.empty() ? nullptr : CreateMenu()};
    if (bar.Menu)
        Fill(bar.Menu, entries, ids, kFirstBarCommand);
    // On a refusal the holder destroys the new menu, while the former bar and its ids stay in use.
    if (!Attach(bar.Menu))
        throw std::runtime_error("The window system refused the form's menu bar");
    bar.Release();
    barIds_ = std::move(ids);
}

bool Win32Menus::Attach(HMENU bar)
{
    const HWND handle = window_->Handle();
    // Read before SetMenu, because the bar takes its room from the client area.
    const ClientSize client = window_->GetClientSize();
    if (!SetMenu(handle, bar))
        return false;
    // SetMenu replaces the former bar without destroying it.
    if (bar_)
        DestroyMenu(bar_);
    bar_ = bar;
    DrawMenuBar(handle);
    if (!IsIconic(handle) && !IsZoomed(handle))
        window_->SetClientSize(client.Width, client.Height);
    return true;
}

void Win32Menus::ShowPopup(std::span<const MenuEntry> entries, TPointF at)
{
    if (!window_ || entries.empty())
        return;
    std::vector<int> ids;
    MenuHolder popup{CreatePopupMenu()};
    Fill(popup.Menu, entries, ids, kFirstPopupCommand);
    // Kept after the popup closes: the WM_COMMAND is posted, so it may be handled only after
    // TrackPopupMenu has returned.
    popupIds_ = std::move(ids);
    const double scale = window_->Scale();
    POINT point{DpiScale::ToPixels(at.X, scale), DpiScale::ToPixels(at.Y, scale)};
    const HWND handle = window_->Handle();
    ClientToScreen(handle, &point);
    window_->PopupShown();
    TrackPopupMenu(popup.Menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, handle, nullptr);
}

// All levels share ids, so numbers are unique across the tree. With File (Open, Save), a separator
// and Help in the bar, Open is 1, Save 2 and Help 3; File and the separator get no command.
void Win32Menus::Fill(HMENU menu, std::span<const MenuEntry> entries, std::vector<int>& ids, WORD firstCommand)
{
    if (!menu)
        throw std::runtime_error("The window system refused to create a menu");
    for (const MenuEntry& entry : entries) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STATE;
        item.fType = entry.Separator ? MFT_SEPARATOR : MFT_STRING;
        item.fState = (entry.Checked ? MFS_CHECKED : 0) | (entry.Enabled ? 0 : MFS_DISABLED);
        std::wstring text;
        // Until the insertion succeeds, an exception destroys the partly built sub-menu here.
        MenuHolder sub{nullptr};
        if (!entry.Separator) {
            // The system shows what follows a tab in a column of its own.
            text = ToWide(entry.ShortCutText.empty() ? entry.Caption : entry.Caption + '\t' + entry.ShortCutText);
            item.fMask |= MIIM_STRING;
            item.dwTypeData = text.data();
        }
        if (!entry.Separator && !entry.Items.empty()) {
            sub.Menu = CreatePopupMenu();
            Fill(sub.Menu, entry.Items, ids, firstCommand);
            item.fMask |= MIIM_SUBMENU;
            item.hSubMenu = sub.Menu;
        } else if (!entry.Separator) {
            if (ids.size() >= kMostCommands)
                throw std::length_error("A menu has more entries than the window system can number");
            item.fMask |= MIIM_ID;
            item.wID = static_cast<UINT>(firstCommand + ids.size());
            ids.push_back(entry.Id);
        }
        if (!InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &item))
            throw std::runtime_error("The window system refused a menu entry");
        // The menu owns its sub-menu from here on.
        sub.Release();
    }
}
