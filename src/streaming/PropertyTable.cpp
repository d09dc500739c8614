#include "streaming/PropertyTable.h"

#include <algorithm>
#include <cmath>

bool ValueRule::AdmitsKind(TValueType kind) const noexcept
{
    switch (Takes) {
    case Kind::Any: return true;
    case Kind::Integer: return IsIntegerKind(kind);
    case Kind::Number:
    case Kind::Single: return IsIntegerKind(kind) || IsFloatKind(kind);
    case Kind::Boolean: return kind == TValueType::vaTrue || kind == TValueType::vaFalse;
    case Kind::Text: return IsStringKind(kind);
    case Kind::Set: return kind == TValueType::vaSet;
    case Kind::Identifier:
    case Kind::Enumeration: return kind == TValueType::vaIdent;
    case Kind::TextList: return kind == TValueType::vaList;
    }
    return false;
}

bool ValueRule::Admits(const StreamValue& value) const
{
    if (!AdmitsKind(value.Kind()))
        return false;
    switch (Takes) {
    case Kind::Integer: return value.IntegerPayload() >= Minimum && value.IntegerPayload() <= Maximum;
    case Kind::Single: {
        const double number = value.AsFloat();
        return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
    }
    case Kind::Set: return UnknownElement(value) == nullptr;
    case Kind::TextList: return NonTextElement(value) == nullptr;
    case Kind::Enumeration:
        return std::any_of(Elements.begin(), Elements.end(),
                           [&](std::string_view name) { return SameText(name, value.AsIdent()); });
    default: return true;
    }
}

const std::string* ValueRule::UnknownElement(const StreamValue& value) const
{
    if (Elements.empty())
        return nullptr;
    for (const std::string& name : value.SetPayload()) {
        const auto named = [&](std::string_view known) { return SameText(known, name); };
        if (std::none_of(Elements.begin(), Elements.end(), named))
            return &name;
    }
    return nullptr;
}

const StreamValue* ValueRule::NonTextElement(const StreamValue& value) const
{
    const auto found = std::find_if(value.ListPayload().begin(), value.ListPayload().end(),
                                    [](const StreamValue& element) { return !IsStringKind(element.Kind()); });
    return found == value.ListPayload().end() ? nullptr : &*found;
}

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
