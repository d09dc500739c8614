/*
 * Passes copies of a form window's menu entries to the simulated window, and clears its menus on
 * destruction.
 */
#include "platform/headless/HeadlessMenus.h"

#include "platform/headless/HeadlessWindow.h"

std::unique_ptr<NativeMenus> CreateNativeMenus(NativeFormWindow& window)
{
    // The cast needs a window made by the headless platform's CreateFormWindow.
    return std::make_unique<HeadlessMenus>(static_cast<HeadlessWindow&>(window));
}

HeadlessMenus::~HeadlessMenus()
{
    window_.ShowMenuBar({});
    window_.DismissPopup();
}

void HeadlessMenus::SetMenuBar(std::span<const MenuEntry> entries)
{
    window_.ShowMenuBar({entries.begin(), entries.end()});
}

void HeadlessMenus::ShowPopup(std::span<const MenuEntry> entries, TPointF at)
{
    window_.OpenPopup({{entries.begin(), entries.end()}, at});
}
