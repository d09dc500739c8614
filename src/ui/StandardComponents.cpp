/*
 * Builds the widest class list by copying the controls and menus and appending the two file
 * dialogs, without registering anything. The returned spans view function-local statics, so they
 * stay valid after the call.
 */
#include "ui/StandardControls.h"

#include "ui/FileDialog.h"

#include <iterator>
#include <vector>

std::span<const TClassInfo* const> StandardDialogClasses()
{
    static const TClassInfo* const kClasses[] = {&TOpenDialog::ClassInfoData, &TSaveDialog::ClassInfoData};
    return kClasses;
}

std::span<const TClassInfo* const> StandardDescriptionClasses()
{
    static const std::vector<const TClassInfo*> kClasses = [] {
        std::vector<const TClassInfo*> classes(StandardComponentClasses().begin(), StandardComponentClasses().end());
        classes.insert(classes.end(), StandardDialogClasses().begin(), StandardDialogClasses().end());
        return classes;
    }();
    return kClasses;
}
