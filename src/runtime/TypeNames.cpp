/*
 * Turns a mangled type name into readable C++ by recursive descent over the text.
 * DemangledTypeName makes a parser for one string and calls Whole, which starts at Type; that
 * dispatches on the next character to the methods for wrapped, nested and unscoped types, and
 * these come back to Type for inner types and template arguments. The methods share a read
 * position and a list of names already met, which later back references index, so the order in
 * which names enter the list matters as much as the text returned. A failure at any depth is
 * passed up without backtracking.
 */
#include "runtime/TypeNames.h"

#include <vector>

// The error report names the class of a foreign exception. The standard library's full demangler
// reads every kind of symbol and is a third of the program's size; a type's name needs only this
// part of the grammar.
namespace {

// Single use: neither pos_ nor candidates_ is reset, and text_ is a view that must outlive the
// parser.
class TypeNameParser {
public:
    explicit TypeNameParser(std::string_view text) : text_(text) {}

    // Succeeds when one type uses up the whole text: "i" gives int, while "ii" stops after the
    // first letter and gives nullopt.
    std::optional<std::string> Whole()
    {
        std::optional<std::string> type = Type();
        if (!type || pos_ != text_.size())
            return std::nullopt;
        return type;
    }

private:
    std::optional<std::string> Type()
    {
        // Builtin types go back without a Candidate call, because the grammar does not number
        // them; recording one would shift the S indexes after it.
        if (const char* builtin = Builtin()) {
            ++pos_;
            return builtin;
        }
        switch (Peek()) {
        case 'P': return Wrapped("*");
        case 'R': return Wrapped("&");
        case 'O': return Wrapped("&&");
        case 'K': return Wrapped(" const");
        case 'V': return Wrapped(" volatile");
        case 'N': return Nested();
        case 'S': return Unscoped();
        default:
            // A length digit starts a plain name such as 3Foo, and an L may precede it.
            if (IsDigit(Peek()) || Peek() == 'L')
                return Unscoped();
            return std::nullopt;
        }
    }

    const char* Builtin() const
    {
        switch (Peek()) {
        case 'v': return "void";
        case 'w': return "wchar_t";
        case 'b': return "bool";
        case 'c': return "char";
        case 'a': return "signed char";
        case 'h': return "unsigned char";
        case 's': return "short";
        case 't': return "unsigned short";
        case 'i': return "int";
        case 'j': return "unsigned int";
        case 'l': return "long";
        case 'm': return "unsigned long";
        case 'x': return "long long";
        case 'y': return "unsigned long long";
        case 'f': return "float";
        case 'd': return "double";
        case 'e': return "long double";
        default: return nullptr;
        }
    }

    // The inner type is parsed, and so recorded, before the wrapped one, and the suffix goes on
    // the right. PKc reads P, K, c and comes back as "char", then "char const" (S_), then "char
    // const*" (S0_).
    std::optional<std::string> Wrapped(const char* suffix)
    {
        ++pos_;
        std::optional<std::string> inner = Type();
        if (!inner)
            return std::nullopt;
        return Candidate(*inner + suffix);
    }

    // N <prefix>... E: each prefix is a substitution candidate, the whole name being the last.
    std::optional<std::string> Nested()
    {
        ++pos_;
        std::string name;
        while (!Take('E')) {
            // The name with its arguments is a candidate separate from the bare template name, so
            // it is recorded in addition.
            if (Peek() == 'I') {
                if (name.empty() || !TemplateArguments(name))
                    return std::nullopt;
                Candidate(name);
                continue;
            }
            std::optional<std::string> part;
            bool substituted = false;
            if (Peek() == 'S') {
                if (!name.empty())
                    return std::nullopt;
                part = StandardOrSubstitution(substituted);
            } else {
                part = SourceName();
            }
            if (!part)
                return std::nullopt;
            name = name.empty() ? *part : name + "::" + *part;
            // A substituted prefix is already in the list or is a fixed abbreviation, and std has
            // no number, so recording either would shift later indexes. N3foo3BarE records foo as
            // S_ and foo::Bar as S0_.
            if (!substituted && name != "std")
                Candidate(name);
        }
        if (name.empty() || name == "std")
            return std::nullopt;
        return name;
    }

    // A name outside any nested name: std::x, an abbreviation, a substitution, or a plain name;
    // each may take template arguments.
    std::optional<std::string> Unscoped()
    {
        std::optional<std::string> name;
        bool substituted = false;
        if (Peek() == 'S') {
            name = StandardOrSubstitution(substituted);
            // St opens the namespace and the real name must follow: St4pair gives std::pair, which
            // counts as new and becomes a candidate.
            if (name && *name == "std") {
                name = SourceName();
                if (name) {
                    *name = "std::" + *name;
                    substituted = false;
                }
            }
        } else {
            name = SourceName();
        }
        if (!name)
            return std::nullopt;
        if (!substituted && Peek() != 'I')
            return Candidate(*name);
        // The bare template name is recorded before its arguments and the complete type after
        // them. St6vectorIiSaIiEE thus numbers std::vector as S_, std::allocator<int> as S0_ and
        // the whole vector as S1_.
        if (Peek() == 'I') {
            if (!substituted)
                Candidate(*name);
            if (!TemplateArguments(*name))
                return std::nullopt;
            return Candidate(*name);
        }
        // A substitution without arguments comes back unrecorded, as it adds no new name.
        return name;
    }

    // St (the namespace std, not itself a candidate), an abbreviation, or S_, S0_, S1_...
    std::optional<std::string> StandardOrSubstitution(bool& substituted)
    {
        ++pos_;
        substituted = true;
        const char code = Peek();
        ++pos_;
        switch (code) {
        case 't': substituted = false; return std::string("std");
        case 'a': return std::string("std::allocator");
        case 'b': return std::string("std::basic_string");
        case 's': return std::string("std::string");
        case 'i': return std::string("std::istream");
        case 'o': return std::string("std::ostream");
        case 'd': return std::string("std::iostream");
        case '_': return Substitution(0);
        default: break;
        }
        // The index is in base 36, and S_ already stands for candidate 0, hence the extra one: S0_
        // is candidate 1, SA_ is 11 and S10_ is 37. At the end of the text Next gives '\0', which
        // is neither digit nor capital and ends the loop.
        std::size_t index = 0;
        for (char digit = code; digit != '_'; digit = Next()) {
            if (IsDigit(digit))
                index = index * 36 + static_cast<std::size_t>(digit - '0');
            else if (digit >= 'A' && digit <= 'Z')
                index = index * 36 + static_cast<std::size_t>(digit - 'A' + 10);
            else
                return std::nullopt;
        }
        return Substitution(index + 1);
    }

    std::optional<std::string> Substitution(std::size_t index) const
    {
        // A reference to a name not yet recorded fails the whole parse.
        if (index >= candidates_.size())
            return std::nullopt;
        return candidates_[index];
    }

    // <length><identifier>, with the anonymous namespace's reserved identifier read as such; an
    // L before it marks internal linkage, which the name does not show.
    std::optional<std::string> SourceName()
    {
        Take('L');
        std::size_t length = 0;
        if (!IsDigit(Peek()))
            return std::nullopt;
        while (IsDigit(Peek()))
            length = length * 10 + static_cast<std::size_t>(Next() - '0');
        // Keeps substr and pos_ inside the text; 9Foo, which promises more than it holds, is
        // refused.
        if (length == 0 || length > text_.size() - pos_)
            return std::nullopt;
        const std::string_view identifier = text_.substr(pos_, length);
        pos_ += length;
        // The identifier may go on after these ten characters, so the prefix alone is compared.
        if (identifier.substr(0, 10) == "_GLOBAL__N")
            return std::string("(anonymous namespace)");
        return std::string(identifier);
    }

    // I <argument>... E appended to name as <a, b>, with a space between two closing brackets.
    bool TemplateArguments(std::string& name)
    {
        ++pos_;
        std::string arguments;
        while (!Take('E')) {
            // In this position L opens a literal, whereas in Type it marks internal linkage, so it
            // has to be tested before Type sees it.
            std::optional<std::string> argument = Peek() == 'L' ? Literal() : Type();
            if (!argument)
                return false;
            arguments += arguments.empty() ? *argument : ", " + *argument;
        }
        if (arguments.empty())
            return false;
        // In a vector of int with its allocator the inner list ends in '>', so the outer one
        // closes as "> >".
        if (arguments.back() == '>')
            arguments += ' ';
        name += '<' + arguments + '>';
        return true;
    }

    // L i <number> E or L b 0|1 E.
    std::optional<std::string> Literal()
    {
        // Li5E gives 5, Lin3E gives -3 and Lb1E gives true; a literal of another type, such as
        // Lj5E, fails the whole name.
        ++pos_;
        const char type = Next();
        std::string value = Take('n') ? "-" : "";
        while (IsDigit(Peek()))
            value += Next();
        if (!Take('E') || value.empty() || value == "-")
            return std::nullopt;
        if (type == 'i')
            return value;
        if (type == 'b' && (value == "0" || value == "1"))
            return std::string(value == "1" ? "true" : "false");
        return std::nullopt;
    }

    // Puts a copy in the list and hands the name back, so a caller can record and return in one
    // step.
    std::string Candidate(std::string name)
    {
        candidates_.push_back(name);
        return name;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // Peek and Next give '\0' at the end, which matches no letter of the grammar, so callers need
    // no bounds test of their own.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    char Next() { return pos_ < text_.size() ? text_[pos_++] : '\0'; }
    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++pos_;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<std::string> candidates_;
};

}

std::optional<std::string> DemangledTypeName(std::string_view mangled)
{
    return TypeNameParser(mangled).Whole();
}
