#pragma once

#include "DescriptionCheck.h"

#include "runtime/ClassInfo.h"

#include <vector>

// The class information formc generates for a description, made at run time: a published field for
// each named component of a standard class and a published method for each method an event names,
// none of which does anything. A form shown without its program's code takes it as its class.
class DescribedClass {
public:
    explicit DescribedClass(const FormNames& names);
    DescribedClass(const DescribedClass&) = delete;
    DescribedClass& operator=(const DescribedClass&) = delete;

    const TClassInfo& Info() const noexcept { return FInfo; }

private:
    // The views in the tables below point into this copy.
    const FormNames FNames;
    std::vector<PublishedField> FFields;
    std::vector<PublishedMethod> FMethods;
    TClassInfo FInfo;
};
