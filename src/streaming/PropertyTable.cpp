#include "streaming/PropertyTable.h"

const PropertyEntry* PropertyTable::Find(std::string_view name) const noexcept
{
    for (const PropertyEntry& entry : Entries)
        if (SameText(entry.Name, name))
            return &entry;
    return nullptr;
}

const PropertyEntry* FindProperty(const TClassInfo& info, std::string_view name) noexcept
{
    for (const TClassInfo* c = &info; c; c = c->Parent)
        if (c->Properties)
            if (const PropertyEntry* entry = c->Properties->Find(name))
                return entry;
    return nullptr;
}
