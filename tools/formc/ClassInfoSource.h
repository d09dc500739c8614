#pragma once

#include <string>
#include <string_view>

struct FormNames;

// Where the generated source stands and what it refers to, as the compiler is to see the paths.
struct ClassInfoFiles {
    std::string_view Description;
    std::string_view Header;
    std::string_view Output;
};

// The C++ source that defines a form class's class information from its description's names: a
// published field for each component, a published method for each method the events name. Each
// name is checked where the description writes it (a #line for the compiler), so a name that the
// class lacks, or declares otherwise, fails the build with file:line:column at that name.
std::string ClassInfoSource(const FormNames& names, const ClassInfoFiles& files);
