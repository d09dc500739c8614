#include "DescriptionCheck.h"

#include "runtime/ClassInfo.h"
#include "streaming/FormTextParser.h"
#include "streaming/PropertyTable.h"

#include <algorithm>

namespace {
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
                Report(property.ValuePlace, property.Name + " takes " + entry->Accepts.Describe() + ", not " +
                                                entry->Accepts.DescribeMisfit(property.Value));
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
