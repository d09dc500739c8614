/*
 * Turns a description's names into class information whose handlers and field setters do nothing.
 */
#include "DescribedClass.h"

#include "ui/Form.h"
#include "ui/StandardControls.h"

#include <algorithm>

DescribedClass::DescribedClass(const FormNames& names) : FNames(names)
{
    // Loops over the member copy, not the parameter, because the table entries keep views of these
    // strings.
    for (const NamedField& field : FNames.Fields) {
        const auto sameClass = [&](const TClassInfo* c) { return c->Name == field.Class; };
        const std::span<const TClassInfo* const> classes = StandardDescriptionClasses();
        const auto known = std::find_if(classes.begin(), classes.end(), sameClass);
        if (known != classes.end())
            FFields.push_back({field.Name, *known, [](TObject&, TComponent*) {}});
    }
    for (const NamedMethod& method : FNames.Methods) {
        const auto sameName = [&](const PublishedMethod& m) { return m.Name == method.Name; };
        if (std::none_of(FMethods.begin(), FMethods.end(), sameName))
            FMethods.push_back({method.Name, [](TObject&) -> TNotifyEvent { return [](TObject*) {}; }});
    }
    // Comes last, since a later push_back could move the table elements it refers to.
    FInfo = {.Name = FNames.Class, .Parent = &TForm::ClassInfoData, .Fields = FFields, .Methods = FMethods};
}
