#pragma once

#include "ui/Menu.h"

class TForm;

// A form's menu bar: the form whose Menu names it shows its visible items above the client area.
class TMainMenu : public TMenu, public MainMenuLink {
    DECLARE_CLASS_INFO(TMainMenu, TMenu)

    explicit TMainMenu(TComponent* Owner);
    // The form that shows it shows none.
    ~TMainMenu() override;

    // The form that shows the menu; null when none does.
    TForm* Form() const noexcept { return FForm; }

    void ShownBy(TForm* form) override;
    bool HasShortCut(TShortCut key) const override { return FindShortCut(key) != nullptr; }
    void PressShortCut(TShortCut key) override { ClickShortCut(key); }

protected:
    void Refresh() override;

private:
    TForm* FForm = nullptr;
};
