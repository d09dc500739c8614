/*
 * Decides whether a stored value suits a property and finds a property's entry by name. Admits has
 * AdmitsKind test the kind first and then applies the range, the allowed names or the text's
 * shape. The helpers behind it return the offending element or an index instead of a plain yes or
 * no, so the same search can also tell what was wrong. Lookup goes through a class's own table
 * first and then up its ancestors.
 */
#include "streaming/PropertyTable.h"

#include <algorithm>
#include <cmath>

bool ValueRule::AdmitsKind(TValueType kind) const noexcept
{
    switch (Takes) {
    case Kind::Any: return true;
    case Kind::Integer: return IsIntegerKind(kind);
    case Kind::Number:
    // Integer kinds count as numbers too, so a whole number stored as an integer suits a
    // floating-point property.
    case Kind::Single: return IsIntegerKind(kind) || IsFloatKind(kind);
    case Kind::Boolean: return kind == TValueType::vaTrue || kind == TValueType::vaFalse;
    case Kind::Text:
    case Kind::ShortCut: return IsStringKind(kind);
    case Kind::Set: return kind == TValueType::vaSet;
    case Kind::Identifier:
    case Kind::Enumeration: return kind == TValueType::vaIdent;
    case Kind::TextList: return kind == TValueType::vaList;
    }
    return false;
}

bool ValueRule::Admits(const StreamValue& value) const
{
    // Has to come first: the payload reads below rely on the value being of a kind the rule takes.
    if (!AdmitsKind(value.Kind()))
        return false;
    switch (Takes) {
    case Kind::Integer: return value.IntegerPayload() >= Minimum && value.IntegerPayload() <= Maximum;
    case Kind::Single: {
        // A finite double may still be too large for a float: 1e39 is refused, as the largest
        // float is about 3.4e38.
        const double number = value.AsFloat();
        return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max() &&
               number >= static_cast<double>(Minimum);
    }
    case Kind::Set:
    case Kind::Enumeration: return UnknownElement(value) == nullptr;
    case Kind::TextList: return NonTextElement(value) == nullptr;
    // Problem returns a description of what is wrong, so an empty one means the text is admitted.
    case Kind::Text: return !Shape || Shape->Problem(value).empty();
    default: return true;
    }
}

const std::string* ValueRule::UnknownElement(const StreamValue& value) const
{
    // A rule without names allows any name, so there is nothing to look for.
    if (Elements.empty())
        return nullptr;
    const auto unknown = [&](const std::string& name) {
        const auto named = [&](std::string_view known) { return SameText(known, name); };
        return std::none_of(Elements.begin(), Elements.end(), named);
    };
    if (Takes == Kind::Enumeration)
        return IndexOf(value) < 0 ? &value.AsIdent() : nullptr;
    // Stops at the first element not allowed. The result is a pointer, not a copy, so the value
    // must outlive its use.
    for (const std::string& name : value.SetPayload())
        if (unknown(name))
            return &name;
    return nullptr;
}

int ValueRule::IndexOf(const StreamValue& value) const
{
    const auto named = [&](std::string_view known) { return SameText(known, value.AsIdent()); };
    const auto found = std::find_if(Elements.begin(), Elements.end(), named);
    // With the names "one" and "two", the value "TWO" gives 1.
    return found == Elements.end() ? -1 : static_cast<int>(found - Elements.begin());
}

const StreamValue* ValueRule::NonTextElement(const StreamValue& value) const
{
    const auto found = std::find_if(value.ListPayload().begin(), value.ListPayload().end(),
                                    [](const StreamValue& element) { return !IsStringKind(element.Kind()); });
    return found == value.ListPayload().end() ? nullptr : &*found;
}

const PropertyEntry* PropertyTable::Find(std::string_view name) const noexcept
{
    // A linear search in which the first match wins, so a later entry whose name differs only in
    // case is never found.
    for (const PropertyEntry& entry : Entries)
        if (SameText(entry.Name, name))
            return &entry;
    return nullptr;
}

const PropertyEntry* FindProperty(const TClassInfo& info, std::string_view name) noexcept
{
    // The nearest class wins, so an entry in a derived class hides one of the same name in an
    // ancestor. Classes without a table are passed over, and null means that no class in the chain
    // has the property.
    for (const TClassInfo* c = &info; c; c = c->Parent)
        if (c->Properties)
            if (const PropertyEntry* entry = c->Properties->Find(name))
                return entry;
    return nullptr;
}
