#include "streaming/PropertyTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
bool IsFloatKind(TValueType kind) noexcept
{
    switch (kind) {
    case TValueType::vaExtended:
    case TValueType::vaSingle:
    case TValueType::vaDouble:
    case TValueType::vaDate:
    case TValueType::vaCurrency: return true;
    default: return false;
    }
}

bool IsNumberKind(TValueType kind) noexcept
{
    return IsIntegerKind(kind) || IsFloatKind(kind);
}

bool FitsSingle(double number) noexcept
{
    return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

std::string NumberText(double number)
{
    char text[32];
    const auto result = std::to_chars(std::begin(text), std::end(text), number);
    return std::string(text, result.ptr);
}

// The kinds each rule takes; the value checks come on top.
bool KindFits(ValueRule::Kind rule, TValueType kind) noexcept
{
    switch (rule) {
    case ValueRule::Kind::Any: return true;
    case ValueRule::Kind::Integer: return IsIntegerKind(kind);
    case ValueRule::Kind::Number:
    case ValueRule::Kind::Single: return IsNumberKind(kind);
    case ValueRule::Kind::Boolean: return kind == TValueType::vaTrue || kind == TValueType::vaFalse;
    case ValueRule::Kind::Text: return IsStringKind(kind);
    case ValueRule::Kind::Set: return kind == TValueType::vaSet;
    }
    return false;
}

const std::string* UnknownElement(const ValueRule& rule, const StreamValue& value)
{
    if (rule.Elements.empty())
        return nullptr;
    for (const std::string& name : value.SetPayload())
        if (std::ranges::none_of(rule.Elements, [&](std::string_view known) { return SameText(known, name); }))
            return &name;
    return nullptr;
}
}

bool ValueRule::Admits(const StreamValue& value) const
{
    if (!KindFits(Takes, value.Kind()))
        return false;
    switch (Takes) {
    case Kind::Integer: return value.IntegerPayload() >= Minimum && value.IntegerPayload() <= Maximum;
    case Kind::Single: return FitsSingle(value.AsFloat());
    case Kind::Set: return UnknownElement(*this, value) == nullptr;
    default: return true;
    }
}

std::string ValueRule::Describe() const
{
    switch (Takes) {
    case Kind::Any: return "any value";
    case Kind::Integer:
        if (Minimum == std::numeric_limits<std::int64_t>::min() && Maximum == std::numeric_limits<std::int64_t>::max())
            return "an integer";
        return "an integer from " + std::to_string(Minimum) + " to " + std::to_string(Maximum);
    case Kind::Number: return "a number";
    case Kind::Single: return "a finite number within single precision";
    case Kind::Boolean: return "True or False";
    case Kind::Text: return "a string";
    case Kind::Set: {
        if (Elements.empty())
            return "a set";
        std::string names;
        for (std::string_view name : Elements)
            names += (names.empty() ? "" : ", ") + std::string(name);
        return "a subset of [" + names + "]";
    }
    }
    return {};
}

std::string ValueRule::DescribeMisfit(const StreamValue& value) const
{
    if (!KindFits(Takes, value.Kind()))
        return DescribeKind(value);
    if (Takes == Kind::Integer)
        return std::to_string(value.IntegerPayload());
    if (Takes == Kind::Single)
        return NumberText(value.AsFloat());
    if (const std::string* element = Takes == Kind::Set ? UnknownElement(*this, value) : nullptr)
        return "a set with " + *element;
    return DescribeKind(value);
}

std::string DescribeKind(const StreamValue& value)
{
    const TValueType kind = value.Kind();
    if (IsIntegerKind(kind))
        return "an integer";
    if (IsFloatKind(kind))
        return "a number";
    if (IsStringKind(kind))
        return "a string";
    switch (kind) {
    case TValueType::vaIdent: return "the identifier " + value.AsIdent();
    case TValueType::vaTrue: return "True";
    case TValueType::vaFalse: return "False";
    case TValueType::vaNil: return "nil";
    case TValueType::vaSet: return "a set";
    case TValueType::vaBinary: return "binary data";
    case TValueType::vaList: return "a list";
    case TValueType::vaCollection: return "a collection";
    default: return "a value of kind " + std::string(ValueTypeName(kind));
    }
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
