#include "DescriptionCheck.h"

#include "runtime/ClassInfo.h"
#include "streaming/FormTextParser.h"
#include "streaming/PropertyTable.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace {
std::string NumberText(double number)
{
    char text[32];
    const auto result = std::to_chars(std::begin(text), std::end(text), number);
    return std::string(text, result.ptr);
}

// A value's kind in words, naming identifiers: "a string", "the identifier wide", "nil".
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

// For a value the rule does not admit, what it is instead, in words: "a string", "40000".
std::string DescribeMisfit(const ValueRule& rule, const StreamValue& value)
{
    if (!rule.AdmitsKind(value.Kind()))
        return DescribeKind(value);
    if (rule.Takes == ValueRule::Kind::Integer)
        return std::to_string(value.IntegerPayload());
    if (rule.Takes == ValueRule::Kind::Single)
        return NumberText(value.AsFloat());
    if (const std::string* element = rule.Takes == ValueRule::Kind::Set ? rule.UnknownElement(value) : nullptr)
        return "a set with " + *element;
    return DescribeKind(value);
}

class DescriptionChecker {
public:
    explicit DescriptionChecker(const CheckContext& context) : context_(context) {}

    std::vector<DescriptionProblem> Check(const ObjectRecord& root)
    {
        CheckProperties(root, *context_.RootBase, root.ClassName);
        CheckChildren(root);
        return std::move(problems_);
    }

private:
    void CheckChildren(const ObjectRecord& record)
    {
        for (const ObjectRecord& child : record.Children) {
            if (const TClassInfo* info = FindKnownClass(child.ClassName))
                CheckProperties(child, *info, info->Name);
            else
                Report(child.Place,
                       "unknown class " + child.ClassName + "; the classes known are " + ClassNames(context_.Classes));
            CheckChildren(child);
        }
    }

    void CheckProperties(const ObjectRecord& record, const TClassInfo& info, std::string_view className)
    {
        for (const PropertyRecord& property : record.Properties) {
            const PropertyEntry* entry = FindProperty(info, property.Name);
            if (!entry)
                Report(property.Place, std::string(className) + " has no property " + property.Name);
            else if (entry->IsEvent())
                CheckEvent(property);
            else if (!entry->Accepts.Admits(property.Value))
                Report(property.ValuePlace, property.Name + " takes " + DescribeRule(entry->Accepts) + ", not " +
                                                DescribeMisfit(entry->Accepts, property.Value));
        }
    }

    void CheckEvent(const PropertyRecord& property)
    {
        const StreamValue& value = property.Value;
        if (value.Kind() == TValueType::vaNil)
            return;
        if (value.Kind() != TValueType::vaIdent) {
            Report(property.ValuePlace,
                   property.Name + " takes the name of a published method or nil, not " + DescribeKind(value));
            return;
        }
        const auto& methods = context_.Methods;
        const auto named = [&](const std::string& method) { return SameText(method, value.AsIdent()); };
        if (methods && std::ranges::none_of(*methods, named))
            Report(property.ValuePlace,
                   property.Name + " names " + value.AsIdent() + ", which the form does not publish");
    }

    const TClassInfo* FindKnownClass(std::string_view name) const
    {
        const auto named = [&](const TClassInfo* c) { return SameText(c->Name, name); };
        const auto found = std::ranges::find_if(context_.Classes, named);
        return found == context_.Classes.end() ? nullptr : *found;
    }

    void Report(TextPlace place, std::string text) { problems_.push_back({place, std::move(text)}); }

    const CheckContext& context_;
    std::vector<DescriptionProblem> problems_;
};
}

CheckedDescription ParseDescription(std::string_view text)
{
    CheckedDescription result;
    try {
        result.Tree = FormTextParser::Parse(text);
    } catch (const EFormTextError& error) {
        result.Problems.push_back({error.Place(), error.What()});
    }
    return result;
}

CheckedDescription ParseAndCheck(std::string_view text, const CheckContext& context)
{
    CheckedDescription result = ParseDescription(text);
    if (result.Problems.empty())
        result.Problems = DescriptionChecker(context).Check(result.Tree);
    return result;
}

std::string DescribeRule(const ValueRule& rule)
{
    using Kind = ValueRule::Kind;
    switch (rule.Takes) {
    case Kind::Any: return "any value";
    case Kind::Integer:
        if (rule.Minimum == std::numeric_limits<std::int64_t>::min() &&
            rule.Maximum == std::numeric_limits<std::int64_t>::max())
            return "an integer";
        return "an integer from " + std::to_string(rule.Minimum) + " to " + std::to_string(rule.Maximum);
    case Kind::Number: return "a number";
    case Kind::Single: return "a finite number within single precision";
    case Kind::Boolean: return "True or False";
    case Kind::Text: return "a string";
    case Kind::Set: {
        if (rule.Elements.empty())
            return "a set";
        std::string names;
        for (std::string_view name : rule.Elements)
            names += (names.empty() ? "" : ", ") + std::string(name);
        return "a subset of [" + names + "]";
    }
    }
    return {};
}

std::string ClassNames(std::span<const TClassInfo* const> classes)
{
    std::string names;
    for (const TClassInfo* c : classes)
        names += (names.empty() ? "" : ", ") + std::string(c->Name);
    return names;
}

std::string FormatProblem(std::string_view file, const DescriptionProblem& problem)
{
    return std::string(file) + ":" + std::to_string(problem.Place.Line) + ":" + std::to_string(problem.Place.Column) +
           ": error: " + problem.Text;
}
