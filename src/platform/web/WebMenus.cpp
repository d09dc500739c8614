#include "platform/web/WebMenus.h"

#include "platform/web/PageMenus.h"
#include "platform/web/WebControl.h"
#include "platform/web/WebFormWindow.h"
#include "platform/web/WebPeers.h"
#include "ui/platform/Mnemonic.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

int FlagsOf(const MenuEntry& entry)
{
    using page::MenuEntryFlag;
    return (entry.Separator ? static_cast<int>(MenuEntryFlag::Separator) : 0) |
           (entry.Checked ? static_cast<int>(MenuEntryFlag::Checked) : 0) |
           (entry.Enabled ? 0 : static_cast<int>(MenuEntryFlag::Disabled));
}

// The tree in pre-order, without recursion: a menu may nest as deep as its description makes it.
void HandOver(std::span<const MenuEntry> entries)
{
    std::vector<std::span<const MenuEntry>> levels{entries};
    while (!levels.empty()) {
        std::span<const MenuEntry>& level = levels.back();
        if (level.empty()) {
            levels.pop_back();
            continue;
        }
        const MenuEntry& entry = level.front();
        level = level.subspan(1);
        const Mnemonic::MarkedText caption = Mnemonic::Read(entry.Caption);
        page_menu_entry(static_cast<int>(levels.size()) - 1, entry.Id, caption.Plain.data(), caption.Plain.size(),
                        caption.MarkBegin, caption.MarkEnd, entry.ShortCutText.data(), entry.ShortCutText.size(),
                        FlagsOf(entry));
        // A separator shows nothing of what it holds.
        if (!entry.Separator && !entry.Items.empty())
            levels.push_back(entry.Items);
    }
}

// A context menu's request carries the point of a right click in the sizes' place.
std::optional<TPointF> ClickedAt(const WindowSizes& carried)
{
    if (carried.Client.Width == 0)
        return std::nullopt;
    return TPointF{static_cast<float>(carried.Outer.Width), static_cast<float>(carried.Outer.Height)};
}

int WholePixels(float units)
{
    return static_cast<int>(std::lround(units));
}

} // namespace

WebMenus::~WebMenus()
{
    page_menu_set_bar(form_);
}

void WebMenus::SetMenuBar(std::span<const MenuEntry> entries)
{
    HandOver(entries);
    page_menu_set_bar(form_);
}

void WebMenus::ShowPopup(std::span<const MenuEntry> entries, TPointF at)
{
    HandOver(entries);
    page_menu_popup(form_, WholePixels(at.X), WholePixels(at.Y));
}

std::unique_ptr<NativeMenus> CreateNativeMenus(NativeFormWindow& window)
{
    return std::make_unique<WebMenus>(static_cast<WebFormWindow&>(window).Id());
}

void DispatchMenuEvent(FormWindowEvents& events, const WebPeers& peers, const page::Event& event)
{
    switch (event.Kind) {
    case page::EventKind::MenuItem:
        events.MenuItemChosen(event.A);
        return;
    case page::EventKind::ShortCut:
        // The page could not wait for the answer: it kept the browser from the keys its menu bar shows.
        events.ShortCutPressed(static_cast<TShortCut>(event.A));
        return;
    case page::EventKind::ContextMenu:
        if (WebControl* control = peers.Control(event.A))
            events.ContextMenuRequested(*control, ClickedAt(event.Sizes));
        return;
    default:
        return;
    }
}
