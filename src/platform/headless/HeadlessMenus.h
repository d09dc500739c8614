#pragma once

#include "ui/platform/NativeMenus.h"

class HeadlessWindow;

// A form window's menus on the simulated window system: the window keeps what they show.
class HeadlessMenus final : public NativeMenus {
public:
    explicit HeadlessMenus(HeadlessWindow& window) : window_(window) {}
    // The window shows no menu bar and no popup any more.
    ~HeadlessMenus() override;
    HeadlessMenus(const HeadlessMenus&) = delete;
    HeadlessMenus& operator=(const HeadlessMenus&) = delete;

    void SetMenuBar(std::span<const MenuEntry> entries) override;
    void ShowPopup(std::span<const MenuEntry> entries, TPointF at) override;

private:
    HeadlessWindow& window_;
};
