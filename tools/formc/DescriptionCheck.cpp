/*
 * Parses a form description's text and checks the resulting tree against the known classes,
 * collecting problems with their places instead of stopping at the first one found by the check.
 * The checker walks the tree once, testing placement and property values while it gathers the
 * field and method names that the form class must declare. References to components wait in a list
 * until that walk has seen each component. The remaining functions put rules, class lists and
 * problems into words for the messages.
 */
#include "DescriptionCheck.h"

#include "runtime/ClassInfo.h"
#include "streaming/FormTextParser.h"
#include "streaming/NumberText.h"
#include "streaming/PropertyTable.h"
#include "ui/Form.h"
#include "ui/ShortCutText.h"
#include "ui/StandardControls.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {
// A value's kind in words, naming identifiers: "a string", "the identifier wide", "nil".
std::string DescribeKind(const StreamValue& value)
{
    // The many integer, float and string kinds are folded into one phrase each before the switch,
    // which then names the others singly.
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
    // The kind is tested first, because the branches below read the payload as the kind that the
    // rule expects.
    if (!rule.AdmitsKind(value.Kind()))
        return DescribeKind(value);
    // The kind fits here, so the value itself must be out of range: 40000 is reported as the
    // number, not as an integer.
    if (rule.Takes == ValueRule::Kind::Integer)
        return std::to_string(value.IntegerPayload());
    if (rule.Takes == ValueRule::Kind::Single)
        return NumberText::Shortest(value.AsFloat());
    if (const std::string* element = rule.Takes == ValueRule::Kind::Set ? rule.UnknownElement(value) : nullptr)
        return "a set with " + *element;
    if (const StreamValue* element = rule.Takes == ValueRule::Kind::TextList ? rule.NonTextElement(value) : nullptr)
        return "a list with " + DescribeKind(*element);
    if (rule.Takes == ValueRule::Kind::Text && rule.Shape)
        return rule.Shape->Problem(value);
    // Reached when the kind is admitted but no branch above has a more exact reason to give.
    return DescribeKind(value);
}

// "akLeft, akTop": the names of a set's elements or an enumeration's values.
std::string NameList(std::span<const std::string_view> names)
{
    std::string list;
    for (std::string_view name : names)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// C++'s keywords and alternative tokens, which no generated member or class may be named.
constexpr std::string_view kCppKeywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
};

// Menus and their items follow the menus' own placement rules.
bool IsMenuClass(const TClassInfo& info)
{
    // Compares addresses, not names, so info must be the registered class information object
    // itself.
    return std::find(StandardMenuClasses().begin(), StandardMenuClasses().end(), &info) != StandardMenuClasses().end();
}

// A description's names are identifiers already; C++ also refuses dotted ones and its keywords.
bool IsCppName(std::string_view name)
{
    return name.find('.') == std::string_view::npos &&
           std::find(std::begin(kCppKeywords), std::end(kCppKeywords), name) == std::end(kCppKeywords);
}

// Serves for one Check call only: its names and problems are moved into the result at the end.
class DescriptionChecker {
public:
    explicit DescriptionChecker(const CheckContext& context) : context_(context) {}

    void Check(const ObjectRecord& root, CheckedDescription& result)
    {
        // Set before the walk, since the messages of AddField and AddMethod quote the form's class
        // name.
        names_.Class = root.ClassName;
        names_.ClassPlace = root.Place;
        if (!IsCppName(root.ClassName))
            Report(root.Place, "a C++ class cannot be named " + root.ClassName);
        root_ = &root;
        // The root's own class is not looked up among the known ones; its properties and placement
        // rules come from the context's base class instead.
        CheckProperties(root, *context_.RootBase, root.ClassName);
        CheckChildren(root, context_.RootBase, root.ClassName);
        // Must follow CheckChildren, which fills the fields that the references are looked up in.
        CheckControlNames();
        result.Names = std::move(names_);
        result.Problems = std::move(problems_);
    }

private:
    // holder is the class of record, null when it is unknown (and reported already).
    void CheckChildren(const ObjectRecord& record, const TClassInfo* holder, std::string_view holderName)
    {
        for (const ObjectRecord& child : record.Children) {
            // An unknown class gives null here. The child's properties are then skipped, but its
            // name is still recorded and its own children are still visited, so one wrong class
            // does not hide the problems below it.
            const TClassInfo* info = FindKnownClass(child.ClassName);
            // Takes the registered spelling when the class is known, because the lookup ignores
            // case and the name ends up as a field's C++ type.
            const std::string className = info ? std::string(info->Name) : child.ClassName;
            if (!info) {
                Report(child.Place,
                       "unknown class " + child.ClassName + "; the classes known are " + ClassNames(context_.Classes));
            } else {
                // At most one placement problem is reported for a child, with the menu rules
                // first. A null holder skips the menu test and the test for holding children, but
                // a component that is neither control nor menu is still reported when it stands
                // below anything other than the root.
                const std::string menuProblem = holder ? MenuPlacementProblem(*info, *holder, holderName) : "";
                if (!menuProblem.empty())
                    Report(child.Place, menuProblem);
                else if (holder && !holder->CanHoldChildren())
                    Report(child.Place, className + " cannot be placed in " + std::string(holderName) +
                                            ", which holds no components");
                else if (&record != root_ && !IsControlClass(*info) && !IsMenuClass(*info))
                    Report(child.Place, className + " cannot be placed in " + std::string(holderName) +
                                            "; it belongs to the form, not to a control");
                CheckProperties(child, *info, info->Name);
            }
            // A component without a name gets no field, and so no property can refer to it.
            if (!child.Name.empty())
                AddField(child, className);
            // Passing info on as the holder, null included, keeps placement tests that need a
            // known class from running against an unknown one.
            CheckChildren(child, info, className);
        }
    }

    void CheckProperties(const ObjectRecord& record, const TClassInfo& info, std::string_view className)
    {
        // Each property ends in the first branch that applies, so it yields at most one problem
        // here. The order matters: the shortcut text and the identifier are read only after the
        // rule has admitted the value.
        for (const PropertyRecord& property : record.Properties) {
            const PropertyEntry* entry = FindProperty(info, property.Name);
            if (!entry)
                Report(property.Place, std::string(className) + " has no property " + property.Name);
            else if (entry->IsEvent())
                CheckEvent(property, record.Name.empty() ? record.ClassName : record.Name);
            else if (!entry->Accepts.Admits(property.Value))
                Report(property.ValuePlace, property.Name + " takes " + DescribeRule(entry->Accepts) + ", not " +
                                                DescribeMisfit(entry->Accepts, property.Value));
            else if (const std::string problem = ShortCutProblemOf(entry->Accepts, property.Value); !problem.empty())
                Report(property.ValuePlace, problem);
            else if (entry->Accepts.Takes == ValueRule::Kind::Identifier)
                controlNames_.push_back({property.Name, property.Value.AsIdent(), property.ValuePlace,
                                         entry->Accepts.Elements.empty() ? "" : entry->Accepts.Elements[0]});
        }
    }

    // The reader reads a shortcut's text when it sets the property; the check reads it here.
    static std::string ShortCutProblemOf(const ValueRule& rule, const StreamValue& value)
    {
        // For any other kind of rule the empty string means there is no problem, and the value is
        // not read as a string.
        return rule.Takes == ValueRule::Kind::ShortCut ? ShortCutProblem(value.AsString()) : std::string();
    }

    // A property that names a component names a control of the form that takes the focus (a label's
    // FocusControl) or a component of the class its rule names (a form's Menu): checked once every
    // component is known, since it may come later in the text.
    void CheckControlNames()
    {
        for (const NamedControl& reference : controlNames_) {
            // Component names match without regard to case, as they do in AddField.
            const auto named = [&](const NamedField& field) { return SameText(field.Name, reference.Name); };
            const auto field = std::find_if(names_.Fields.begin(), names_.Fields.end(), named);
            if (field == names_.Fields.end()) {
                Report(reference.Place, reference.Property + " names " + reference.Name + ", which is no component of " +
                                            names_.Class);
                continue;
            }
            // Null for a component of an unknown class. That class has been reported at the
            // component, so the tests below stay silent about the reference.
            const TClassInfo* info = FindKnownClass(field->Class);
            // A class named by the rule replaces the focus test: the component only has to be of
            // that class or descend from it.
            if (!reference.Class.empty()) {
                if (info && !InheritsFromNamed(*info, reference.Class))
                    Report(reference.Place, reference.Property + " names " + reference.Name + ", a " + field->Class +
                                                ", which is no " + std::string(reference.Class));
                continue;
            }
            if (info && !ControlClassTakesFocus(*info))
                Report(reference.Place, reference.Property + " names " + reference.Name + ", a " + field->Class +
                                            ", which cannot take the focus");
        }
    }

    void CheckEvent(const PropertyRecord& property, const std::string& component)
    {
        const StreamValue& value = property.Value;
        // An event set to nil names no handler, so it adds no method for the form to declare.
        if (value.Kind() == TValueType::vaNil)
            return;
        if (value.Kind() != TValueType::vaIdent) {
            Report(property.ValuePlace,
                   property.Name + " takes " + std::string(kEventRule) + ", not " + DescribeKind(value));
            return;
        }
        // The second member is the event as messages show it: a component Button1 with OnClick
        // gives "Button1.OnClick". For a root without a name, CheckProperties passes the class
        // name as the component.
        AddMethod({value.AsIdent(), component + "." + property.Name, property.ValuePlace});
    }

    // Every component fills the field of its name, which the reader finds without regard to case:
    // two components may not share one.
    void AddField(const ObjectRecord& component, std::string className)
    {
        // Reporting does not end the call: the name is still recorded, so later references to the
        // component find it instead of raising a second problem.
        if (!IsCppName(component.Name))
            Report(component.NamePlace, "a field of " + names_.Class + " cannot be named " + component.Name);
        const auto named = [&](const NamedField& field) { return SameText(field.Name, component.Name); };
        const auto first = std::find_if(names_.Fields.begin(), names_.Fields.end(), named);
        // Only the first component of a name is kept, so the fields hold no two names that differ
        // in case alone, and lookups by name have one answer.
        if (first != names_.Fields.end())
            Report(component.NamePlace, "a second component named " + component.Name + "; the first is at line " +
                                            std::to_string(first->Place.Line));
        else
            names_.Fields.push_back({component.Name, std::move(className), component.NamePlace});
    }

    // The reader finds a method without regard to case, C++ by its exact spelling: one method, one spelling.
    void AddMethod(NamedMethod method)
    {
        if (!IsCppName(method.Name))
            Report(method.Place, "a method of " + names_.Class + " cannot be named " + method.Name);
        // Matches only a name that is equal without case yet different in spelling: SaveClick
        // after saveclick is reported, while SaveClick after SaveClick passes.
        const auto spelledOtherwise = [&](const NamedMethod& other) {
            return SameText(other.Name, method.Name) && other.Name != method.Name;
        };
        const auto other = std::find_if(names_.Methods.begin(), names_.Methods.end(), spelledOtherwise);
        if (other != names_.Methods.end())
            Report(method.Place, method.Event + " names " + method.Name + ", which line " +
                                     std::to_string(other->Place.Line) + " spells " + other->Name);
        // Repeated names are kept on purpose: each entry carries its own event and place, and
        // whoever needs a method once must drop the duplicates, as DescribedClass does.
        names_.Methods.push_back(std::move(method));
    }

    // Returns null for a name that no class in the context has; callers must test for it.
    const TClassInfo* FindKnownClass(std::string_view name) const
    {
        const auto named = [&](const TClassInfo* c) { return SameText(c->Name, name); };
        const auto found = std::find_if(context_.Classes.begin(), context_.Classes.end(), named);
        return found == context_.Classes.end() ? nullptr : *found;
    }

    void Report(TextPlace place, std::string text) { problems_.push_back({place, std::move(text)}); }

    // Starts at the class itself, so a class counts as inheriting from its own name, and ends at
    // the class without a parent.
    static bool InheritsFromNamed(const TClassInfo& info, std::string_view ancestor)
    {
        for (const TClassInfo* c = &info; c; c = c->Parent)
            if (SameText(c->Name, ancestor))
                return true;
        return false;
    }

    // A reference put aside during the walk, with its place kept so that a later report still
    // points at the value.
    struct NamedControl {
        std::string Property;
        std::string Name;
        TextPlace Place;
        // The class the component must be of; empty for a control that takes the focus.
        std::string_view Class;
    };

    // Held by reference, so the context must outlive the checker.
    const CheckContext& context_;
    // Compared by address to tell the form's direct children from deeper ones; the tree must
    // therefore stay in place during Check.
    const ObjectRecord* root_ = nullptr;
    FormNames names_;
    std::vector<NamedControl> controlNames_;
    std::vector<DescriptionProblem> problems_;
};
}

// A syntax error becomes the single problem of the result and leaves the tree as it was
// constructed. Exceptions of other types pass through to the caller.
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

CheckContext StandardCheckContext()
{
    // The root is checked as a TForm, whatever class name the description gives it.
    return {.Classes = StandardDescriptionClasses(), .RootBase = &TForm::ClassInfoData};
}

CheckedDescription ParseAndCheck(std::string_view text, const CheckContext& context)
{
    CheckedDescription result = ParseDescription(text);
    // A text that failed to parse has no tree worth checking, so its syntax error is reported
    // alone. Otherwise result is both input and output: Check reads the tree and assigns only the
    // names and problems.
    if (result.Problems.empty())
        DescriptionChecker(context).Check(result.Tree, result);
    return result;
}

// The phrases are made to follow "takes", as in "takes an integer from 0 to 255, not 300".
std::string DescribeRule(const ValueRule& rule)
{
    using Kind = ValueRule::Kind;
    switch (rule.Takes) {
    case Kind::Any: return "any value";
    case Kind::Integer:
        // The full 64-bit range stands for no limits, so the bounds are left out of the phrase.
        if (rule.Minimum == std::numeric_limits<std::int64_t>::min() &&
            rule.Maximum == std::numeric_limits<std::int64_t>::max())
            return "an integer";
        return "an integer from " + std::to_string(rule.Minimum) + " to " + std::to_string(rule.Maximum);
    case Kind::Number: return "a number";
    case Kind::Single:
        // Only a lower bound is put into words for this kind; the smallest 64-bit integer marks
        // that there is none.
        if (rule.Minimum == std::numeric_limits<std::int64_t>::min())
            return "a finite number within single precision";
        return "a finite number from " + std::to_string(rule.Minimum) + " within single precision";
    case Kind::Boolean: return "True or False";
    case Kind::Text: return rule.Shape ? std::string(rule.Shape->Words) : "a string";
    case Kind::Identifier:
        // The first element, when present, is the class that the named component must be of, the
        // same one CheckControlNames tests.
        if (!rule.Elements.empty())
            return "the name of a " + std::string(rule.Elements[0]) + " of the form";
        return "the name of a control of the form that takes the focus";
    case Kind::ShortCut: return "a shortcut such as 'Ctrl+O' or 'F1'";
    case Kind::TextList: return "a list of strings";
    case Kind::Set: return rule.Elements.empty() ? "a set" : "a subset of [" + NameList(rule.Elements) + "]";
    case Kind::Enumeration: return "one of " + NameList(rule.Elements);
    }
    // Reached only by a value outside the listed kinds, since each case returns.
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
    // Gives the file:line:column form that compilers use, for example "Main.txt:12:5: error: " and
    // then the problem's text.
    return std::string(file) + ":" + std::to_string(problem.Place.Line) + ":" + std::to_string(problem.Place.Column) +
           ": error: " + problem.Text;
}
