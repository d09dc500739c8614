#include "ui/StandardControls.h"

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Memo.h"

std::span<const TClassInfo* const> StandardControlClasses()
{
    static const TClassInfo* const kClasses[] = {&TMemo::ClassInfoData, &TEdit::ClassInfoData, &TButton::ClassInfoData};
    return kClasses;
}

void RegisterStandardControls()
{
    for (const TClassInfo* info : StandardControlClasses())
        RegisterClass(*info);
}
