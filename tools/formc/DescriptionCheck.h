#pragma once

#include "streaming/ObjectRecord.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TClassInfo;
struct ValueRule;

// What the check knows beyond the text: the classes a child object may name and the class the root
// derives from.
struct CheckContext {
    std::span<const TClassInfo* const> Classes;
    const TClassInfo* RootBase = nullptr;
};

// The library's controls as child classes and TForm as the root's base: what formc checks by default.
CheckContext StandardCheckContext();

// One problem with a description, at the place in the text it concerns.
struct DescriptionProblem {
    TextPlace Place;
    std::string Text;

    bool operator==(const DescriptionProblem&) const = default;
};

// A component of a description: its form's class declares a field Class* Name, which the component
// fills. Class is the library's spelling of the class the description names.
struct NamedField {
    std::string Name;
    std::string Class;
    TextPlace Place;

    bool operator==(const NamedField&) const = default;
};

// An event that names a method, which the form's class declares as a handler. Event reads
// "Button1.OnClick"; Place is where the method's name stands.
struct NamedMethod {
    std::string Name;
    std::string Event;
    TextPlace Place;

    bool operator==(const NamedMethod&) const = default;
};

// The names a description asks its form's class to declare: the class, a field for every named
// component of the tree, a method for every event that names one (in the order of the text).
struct FormNames {
    std::string Class;
    TextPlace ClassPlace;
    std::vector<NamedField> Fields;
    std::vector<NamedMethod> Methods;
};

// A text description parsed and checked: the tree and the names of its form's class, or the problems
// found. Malformed text stops at its first problem; a well-formed tree is checked whole (classes,
// components placed in a class that holds none, property names, value kinds and ranges, names that
// no C++ class can declare, a name that two components share and a method that events spell two
// ways).
struct CheckedDescription {
    ObjectRecord Tree;
    FormNames Names;
    std::vector<DescriptionProblem> Problems;
};

CheckedDescription ParseAndCheck(std::string_view text, const CheckContext& context);
// Only the text's form, for descriptions of classes the check does not know.
CheckedDescription ParseDescription(std::string_view text);

// What a property's rule takes, in words: "an integer from 0 to 32767".
std::string DescribeRule(const ValueRule& rule);
// What an event takes, in the same words.
inline constexpr std::string_view kEventRule = "the name of a published method or nil";

// "TMemo, TEdit, TButton": the names of the classes, for messages.
std::string ClassNames(std::span<const TClassInfo* const> classes);

// The line a compiler prints for a problem, which editors jump to: "file:line:column: error: text".
std::string FormatProblem(std::string_view file, const DescriptionProblem& problem);
