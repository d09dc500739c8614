/*
 * Swaps the form's components and its class information together; the old components are destroyed
 * before the class they were shown under is replaced or dropped.
 */
#include "DescribedForm.h"

const TClassInfo TDescribedForm::ClassInfoData = ClassInfoFor<TDescribedForm>();

const TClassInfo& TDescribedForm::ClassInfo() const noexcept
{
    return FClass ? FClass->Info() : FOwnInfo;
}

void TDescribedForm::ShowDescribed(const FormNames& names, const std::vector<std::uint8_t>& stream)
{
    DestroyComponents();
    FClass = std::make_unique<DescribedClass>(names);
    SetCaption("");
    ReadDescription(stream);
}

void TDescribedForm::ClearDescribed()
{
    DestroyComponents();
    FClass.reset();
}
