#pragma once

#include "ui/platform/NativeMenus.h"

// A form's menus in the page: its menu bar between the title bar and the client element, and its
// popup menus over the client element. The page answers their keys and clicks itself and queues
// the entry chosen as the form's event.
class WebMenus final : public NativeMenus {
public:
    explicit WebMenus(int form) : form_(form) {}
    ~WebMenus() override;
    WebMenus(const WebMenus&) = delete;
    WebMenus& operator=(const WebMenus&) = delete;

    void SetMenuBar(std::span<const MenuEntry> entries) override;
    void ShowPopup(std::span<const MenuEntry> entries, TPointF at) override;

private:
    int form_;
};
