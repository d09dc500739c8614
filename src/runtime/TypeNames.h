#pragma once

#include <optional>
#include <string>
#include <string_view>

// The readable name of a type from its mangled name, as std::type_info::name() gives it: classes
// in namespaces (the anonymous one too), the standard library's abbreviations, templates with
// type, integer and bool arguments, pointers, references and cv-qualified types. Anything else
// (local classes, function and array types, other literals) has no readable name here.
std::optional<std::string> DemangledTypeName(std::string_view mangled);
