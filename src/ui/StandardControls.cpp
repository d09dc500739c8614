/*
 * Keeps the control classes in one static table that registration walks, and answers two questions
 * about a class from its ancestry alone, without consulting that table.
 */
#include "ui/StandardControls.h"

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/Panel.h"

std::span<const TClassInfo* const> StandardControlClasses()
{
    static const TClassInfo* const kClasses[] = {&TMemo::ClassInfoData,     &TEdit::ClassInfoData,
                                                 &TButton::ClassInfoData,   &TLabel::ClassInfoData,
                                                 &TCheckBox::ClassInfoData, &TListBox::ClassInfoData,
                                                 &TPanel::ClassInfoData};
    return kClasses;
}

void RegisterStandardControls()
{
    for (const TClassInfo* info : StandardControlClasses())
        RegisterClass(*info);
}

bool ControlClassTakesFocus(const TClassInfo& info) noexcept
{
    // A class derived from TLabel or TPanel is refused along with its base, while any other
    // TControl descendant is accepted, so a new control that cannot take focus needs its own
    // exclusion here.
    return info.InheritsFrom(TControl::ClassInfoData) && !info.InheritsFrom(TLabel::ClassInfoData) &&
           !info.InheritsFrom(TPanel::ClassInfoData);
}

bool IsControlClass(const TClassInfo& info) noexcept
{
    return info.InheritsFrom(TControl::ClassInfoData);
}
