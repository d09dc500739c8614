#include "ui/StandardControls.h"

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Memo.h"

void RegisterStandardControls()
{
    RegisterClass(TMemo::ClassInfoData);
    RegisterClass(TEdit::ClassInfoData);
    RegisterClass(TButton::ClassInfoData);
}
