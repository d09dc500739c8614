#include "runtime/TypeNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace outer::inner {
struct Thrown {};
template <class A, class B>
struct Pair {};
template <int N, bool B>
struct Numbered {};
}
namespace {
struct Hidden {};
}
enum class Colour { Red };

namespace {
std::string FullDemangler(const char* mangled)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 ? name.get() : "";
}
}

// Every name the report can meet in practice reads as the full demangler reads it, substitutions
// (a repeated prefix or argument written as S_, S0_...) included.
TEST(DemangledTypeName, ReadsTypeNamesAsTheFullDemanglerDoes)
{
    const std::type_info* types[] = {
        &typeid(int),
        &typeid(std::runtime_error),
        &typeid(std::string),
        &typeid(outer::inner::Thrown),
        &typeid(Hidden),
        &typeid(Colour),
        &typeid(const char*),
        &typeid(outer::inner::Thrown**),
        &typeid(std::vector<std::vector<int>>),
        &typeid(std::map<std::string, std::pair<const int*, Hidden>>),
        &typeid(outer::inner::Pair<outer::inner::Thrown, outer::inner::Pair<outer::inner::Thrown, unsigned char>>),
        &typeid(outer::inner::Numbered<-12, true>),
        &typeid(std::integral_constant<bool, false>),
        &typeid(std::unique_ptr<volatile double>),
    };
    for (const std::type_info* type : types) {
        const std::string expected = FullDemangler(type->name());
        ASSERT_FALSE(expected.empty()) << type->name();
        EXPECT_EQ(DemangledTypeName(type->name()), expected) << type->name();
    }
}

// What it does not read gives no name, never a wrong one: the report then shows the mangled name.
TEST(DemangledTypeName, GivesNoNameForWhatItDoesNotRead)
{
    struct Local {};
    const char* unread[] = {
        typeid(Local).name(),       // a class local to a function
        typeid(void (*)(int)).name(), // a function type
        typeid(int[3]).name(),      // an array
        "",
        "N3fooE3bar",   // text after the name
        "N3foo",        // unterminated
        "St",           // the namespace alone
        "S0_",          // a substitution that was never made
        "9tooshort",
        "3fooIE",       // no template arguments
        "3fooILj1EE",   // an unsigned literal
    };
    for (const char* mangled : unread)
        EXPECT_EQ(DemangledTypeName(mangled), std::nullopt) << mangled;
}
