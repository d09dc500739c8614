#pragma once

#include "runtime/ClassInfo.h"
#include "runtime/Exception.h"
#include "streaming/StreamValue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One piece of a string literal: a character written between quotes, or a raw code unit
// written as #number (a byte of an 8-bit string, a UTF-16 unit of a wide string).
struct StringPiece {
    char32_t Value = 0;
    bool Raw = false;

    bool operator==(const StringPiece&) const = default;
};

struct FormTextToken {
    enum class Type { Identifier, Integer, Float, String, Bits, Binary, Symbol, EndOfText };

    Type Kind = Type::EndOfText;
    // The identifier, the number as written, the symbol, or the hex digits of Bits and Binary.
    std::string Text;
    std::vector<StringPiece> Pieces;
    std::size_t Line = 1;
    std::size_t Column = 1;
    // Where the token ends, so that a following "(" can be told to touch it.
    std::size_t EndColumn = 1;

    bool IsSymbol(char symbol) const { return Kind == Type::Symbol && Text.size() == 1 && Text[0] == symbol; }
};

// A malformed text form description: says what is wrong and where, in the message and apart for
// tools that print places their own way.
class EFormTextError : public EReadError {
public:
    EFormTextError(std::size_t line, std::size_t column, std::string_view what)
        : EReadError("Malformed form text at line " + std::to_string(line) + ", column " + std::to_string(column) +
                     ": " + std::string(what)),
          FPlace{line, column}, FWhat(what)
    {
    }

    std::string_view ClassName() const noexcept override { return "EFormTextError"; }
    TextPlace Place() const noexcept { return FPlace; }
    const std::string& What() const noexcept { return FWhat; }

private:
    TextPlace FPlace;
    std::string FWhat;
};

// Words that shape the text's structure; as identifier values they are written Ident(end) etc.
inline bool IsStructureKeyword(std::string_view word)
{
    for (std::string_view keyword : {"object", "inherited", "inline", "end", "item"})
        if (SameText(word, keyword))
            return true;
    return false;
}
