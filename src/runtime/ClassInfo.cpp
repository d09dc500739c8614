/*
 * Compares names and searches class descriptions by them. Member lookups follow the Parent links
 * from the class itself upwards, so the nearest declaration hides an ancestor's of the same name.
 * The registry is a separate flat list of pointers, which FindClass scans with the same
 * comparison.
 */
#include "runtime/ClassInfo.h"

#include <algorithm>
#include <cctype>

bool SameText(std::string_view a, std::string_view b) noexcept
{
    // The four-iterator form also requires equal lengths, so "Edit" does not match "Edit1". The
    // unsigned char parameters keep bytes above 127 from reaching tolower as negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const noexcept
{
    // Classes are compared by address, and a class counts as inheriting from itself.
    for (const TClassInfo* c = this; c; c = c->Parent)
        if (c == &ancestor)
            return true;
    return false;
}

const PublishedField* TClassInfo::FindField(std::string_view name) const noexcept
{
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const PublishedField& field : c->Fields)
            if (SameText(field.Name, name))
                return &field;
    return nullptr;
}

const PublishedMethod* TClassInfo::FindMethod(std::string_view name) const noexcept
{
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const PublishedMethod& method : c->Methods)
            if (SameText(method.Name, name))
                return &method;
    return nullptr;
}

std::vector<const TClassInfo*> TClassInfo::FieldClasses() const
{
    std::vector<const TClassInfo*> classes;
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const PublishedField& field : c->Fields)
            if (std::find(classes.begin(), classes.end(), field.FieldClass) == classes.end())
                classes.push_back(field.FieldClass);
    return classes;
}

const TClassInfo* TClassInfo::FindFieldClass(std::string_view name) const noexcept
{
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const PublishedField& field : c->Fields)
            if (SameText(field.FieldClass->Name, name))
                return field.FieldClass;
    return nullptr;
}

bool TClassInfo::CanHoldChildren() const noexcept
{
    for (const TClassInfo* c = this; c; c = c->Parent)
        if (c->HoldsChildren)
            return true;
    return false;
}

namespace {
std::vector<const TClassInfo*>& Registry()
{
    // Built on first use, so static initializers may register classes in any order.
    static std::vector<const TClassInfo*> registry;
    return registry;
}
}

void RegisterClass(const TClassInfo& info)
{
    // The first class registered under a name keeps it. Only the address is stored, so info must
    // outlive every later lookup.
    if (!FindClass(info.Name))
        Registry().push_back(&info);
}

const TClassInfo* FindClass(std::string_view name) noexcept
{
    for (const TClassInfo* info : Registry())
        if (SameText(info->Name, name))
            return info;
    return nullptr;
}
