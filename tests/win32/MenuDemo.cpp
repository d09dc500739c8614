// A form window with a menu bar, made through the platform boundary alone (no form class), for the
// driver's menu case. It takes Ctrl+O as a shortcut, opens a popup for the edit's context menu, and
// ends when its window is closed.
#include "MenuDemo.h"

#include "platform/win32/Win32FormWindow.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WideText.h"
#include "ui/platform/NativeMenus.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

MenuEntry Entry(int id, std::string caption, std::vector<MenuEntry> items = {})
{
    MenuEntry entry;
    entry.Id = id;
    entry.Caption = std::move(caption);
    entry.Items = std::move(items);
    return entry;
}

// Read back from the system, this bar must give kDescribedBar, so a change here needs the same
// change there: the checked entry gives "Word &wrap[x]", the disabled one "&Print[off]".
std::vector<MenuEntry> FirstBar()
{
    MenuEntry open = Entry(MenuDemo::kOpenId, "&Open...");
    open.ShortCutText = "Ctrl+O";
    MenuEntry separator = Entry(12, "");
    separator.Separator = true;
    MenuEntry wrap = Entry(13, "Word &wrap");
    wrap.Checked = true;
    MenuEntry print = Entry(14, "&Print");
    print.Enabled = false;
    return {Entry(1, "&File", {open, separator, wrap, print, Entry(15, "&Recent", {Entry(16, "Notes && plans")})}),
            Entry(3, "&View", {Entry(MenuDemo::kManyId, "&Many entries")})};
}

// The ids run from 201 to 212, clear of kManyId, so choosing one of these entries is reported but
// leaves the bar as it is.
std::vector<MenuEntry> ManyEntries()
{
    std::vector<MenuEntry> entries;
    for (int i = 1; i <= MenuDemo::kManyEntries; ++i)
        entries.push_back(Entry(200 + i, "&Entry " + std::to_string(i)));
    return entries;
}

// The menu as the system holds it, in the notation of kDescribedBar.
std::wstring Describe(HMENU menu)
{
    std::wstring text;
    // GetMenuItemCount gives -1 for a handle that is no menu; the loop then does not run and the
    // text stays empty.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t caption[128] = {};
        // Set up anew for each entry: the call overwrites cch with the caption's length, and the
        // next call needs the buffer's size there again.
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
        item.dwTypeData = caption;
        item.cch = 128;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
        text += i == 0 ? L"" : L"|";
        text += (item.fType & MFT_SEPARATOR) ? L"-" : caption;
        text += (item.fState & MFS_CHECKED) ? L"[x]" : L"";
        text += (item.fState & MFS_DISABLED) ? L"[off]" : L"";
        // A sub-menu is described by the same function and follows its caption in braces, as in
        // "&View{&Many entries}".
        if (item.hSubMenu)
            text += L"{" + Describe(item.hSubMenu) + L"}";
    }
    return text;
}

class DemoEvents final : public FormWindowEvents {
public:
    // Borrowed from main, which owns the objects and fills in all four pointers before the first
    // ShowBar and before the window is shown.
    Win32Platform* Platform = nullptr;
    NativeFormWindow* Window = nullptr;
    NativeMenus* Menus = nullptr;
    NativeControl* Description = nullptr;

    // The bar is set first, since the description is read from the window's menu and not from the
    // entries.
    void ShowBar(const std::vector<MenuEntry>& entries)
    {
        Menus->SetMenuBar(entries);
        Description->SetText(ToUtf8(Describe(GetMenu(Handle()))));
    }

    void WindowResized(const WindowSizes&) override {}
    void CloseRequested() override { Platform->Loop().PostQuit(); }
    void TabPressed(bool) override {}
    void ControlClicked(NativeControl&) override {}
    void WindowActivated() override {}
    void WindowDeactivated() override {}
    void ControlChanged(NativeControl&) override {}
    bool MnemonicPressed(char32_t) override { return false; }
    bool DialogKeyPressed(DialogKey) override { return false; }

    void MenuItemChosen(int id) override
    {
        Tell(MenuDemo::kChosenProperty, id);
        if (id == MenuDemo::kManyId)
            ShowBar(ManyEntries());
    }
    bool ShortCutPressed(TShortCut key) override
    {
        // A key is recorded whether it is taken or not; the answer is true for Ctrl+O alone.
        Tell(MenuDemo::kShortCutProperty, key);
        return key == (KeyCode::Ctrl | 'O');
    }
    void ContextMenuRequested(NativeControl&, std::optional<TPointF>) override
    {
        // Counted up before it is stored, so the first request leaves 1: a property value of 0
        // would read back like a property that is not set.
        Tell(MenuDemo::kContextMenusProperty, ++contextMenus_);
        MenuEntry cut = Entry(MenuDemo::kCutId, "Cu&t");
        Menus->ShowPopup(std::vector{cut, Entry(102, "&Paste")}, {10, 10});
    }

private:
    HWND Handle() const { return dynamic_cast<Win32FormWindow&>(*Window).Handle(); }
    void Tell(const wchar_t* property, int value)
    {
        SetPropW(Handle(), property, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(value)));
    }

    int contextMenus_ = 0;
};

} // namespace

int main()
{
    Win32Platform platform;
    DemoEvents events;
    // The events are declared before the window, which is given a reference to them, and so
    // outlive it when main returns.
    const auto window = platform.CreateFormWindow(events);
    window->SetCaption(ToUtf8(MenuDemo::kTitle));
    window->SetClientSize(MenuDemo::kClientWidth, MenuDemo::kClientHeight);
    const auto edit = window->CreateControl(NativeControlKind::Edit, nullptr);
    edit->SetBounds({8, 8, 200, 22});
    const auto description = window->CreateControl(NativeControlKind::Label, nullptr);
    description->SetBounds({8, 40, 284, 150});
    const auto menus = CreateNativeMenus(*window);
    events.Platform = &platform;
    events.Window = window.get();
    events.Menus = menus.get();
    events.Description = description.get();
    events.ShowBar(FirstBar());
    window->Show();
    edit->SetFocus();
    // After a dispatched message the loop pumps again at once. It waits only when the queue is
    // empty, and the Quit posted by CloseRequested ends the program.
    for (;;) {
        const EventLoop::PumpResult result = platform.Loop().PumpOne();
        if (result == EventLoop::PumpResult::Quit)
            return 0;
        if (result == EventLoop::PumpResult::Empty)
            platform.Loop().WaitForMessage();
    }
}
