#pragma once

#include "runtime/ClassInfo.h"

#include <string_view>

// The root of every class that has run-time class information.
class TObject {
public:
    static const TClassInfo ClassInfoData;

    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    virtual const TClassInfo& ClassInfo() const noexcept { return ClassInfoData; }
    std::string_view ClassName() const noexcept { return ClassInfo().Name; }
    bool InheritsFrom(const TClassInfo& ancestor) const noexcept { return ClassInfo().InheritsFrom(ancestor); }
};
