#pragma once

#include "streaming/ObjectRecord.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TClassInfo;
struct ValueRule;

// What the check knows beyond the text: the classes a child object may name, the class the root
// derives from, and, when given, the root's published methods.
struct CheckContext {
    std::span<const TClassInfo* const> Classes;
    const TClassInfo* RootBase = nullptr;
    std::optional<std::vector<std::string>> Methods;
};

// One problem with a description, at the place in the text it concerns.
struct DescriptionProblem {
    TextPlace Place;
    std::string Text;

    bool operator==(const DescriptionProblem&) const = default;
};

// A text description parsed and checked: the tree, or the problems found. Malformed text stops at
// its first problem; a well-formed tree is checked whole (classes, property names, value kinds and
// ranges, and the methods events name when the context has them).
struct CheckedDescription {
    ObjectRecord Tree;
    std::vector<DescriptionProblem> Problems;
};

CheckedDescription ParseAndCheck(std::string_view text, const CheckContext& context);
// Only the text's form, for descriptions of classes the check does not know.
CheckedDescription ParseDescription(std::string_view text);

// What a property's rule takes, in words: "an integer from 0 to 32767".
std::string DescribeRule(const ValueRule& rule);

// "TMemo, TEdit, TButton": the names of the classes, for messages.
std::string ClassNames(std::span<const TClassInfo* const> classes);

// The line a compiler prints for a problem, which editors jump to: "file:line:column: error: text".
std::string FormatProblem(std::string_view file, const DescriptionProblem& problem);
