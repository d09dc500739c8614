/*
 * Ties a main menu to the one form that shows it and rebuilds that form's bar on Refresh. TForm's
 * Menu and SetMenu are defined here because they need TMainMenu complete.
 */
#include "ui/MainMenu.h"

#include "ui/Form.h"
#include "ui/FormMenus.h"

const TClassInfo TMainMenu::ClassInfoData = ClassInfoFor<TMainMenu>(
    {.Create = [](TComponent* Owner) -> TComponent* { return new TMainMenu(Owner); }});

TMainMenu* TForm::Menu() const noexcept
{
    return static_cast<TMainMenu*>(FMenu);
}

void TForm::SetMenu(TMainMenu* menu)
{
    FMenuName = menu ? menu->Name() : std::string();
    SetMenuLink(menu);
}

TMainMenu::TMainMenu(TComponent* Owner) : TMenu(Owner) {}

TMainMenu::~TMainMenu()
{
    BeginDestroying();
    if (FForm)
        FForm->SetMenu(nullptr);
}

void TMainMenu::ShownBy(TForm* form)
{
    // One bar at a time: the form that showed the menu before lets it go first.
    if (form && FForm && FForm != form)
        FForm->SetMenu(nullptr);
    // Find, not Of: a form without native menus gets none made just to remove a bar.
    if (FForm && !form)
        if (FormMenus* shown = FormMenus::Find(*FForm))
            shown->ShowMenuBar(nullptr);
    FForm = form;
    Refresh();
}

void TMainMenu::Refresh()
{
    if (FForm)
        FormMenus::Of(*FForm).ShowMenuBar(this);
}
