/*
 * Turns form text into tokens through one static call, Tokenize; the private methods all work on
 * the same view and position.
 */
#pragma once

#include "streaming/FormTextToken.h"

#include <string_view>
#include <vector>

// Splits a text form description into tokens. Malformed text gives an EReadError naming the line
// and column.
class FormTextLexer {
public:
    static std::vector<FormTextToken> Tokenize(std::string_view text);

private:
    // Keeps a view, so the text must outlive the lexer; the tokens own their text.
    explicit FormTextLexer(std::string_view text) : FText(text) {}

    FormTextToken Next();
    void SkipSpace();
    void ReadIdentifier(FormTextToken& token);
    void ReadNumber(FormTextToken& token);
    void ReadBits(FormTextToken& token);
    void ReadBinary(FormTextToken& token);
    void ReadString(FormTextToken& token);
    void ReadQuoted(FormTextToken& token);
    void ReadCharacterCode(FormTextToken& token);
    std::size_t ReadDigits();
    char Peek(std::size_t ahead = 0) const noexcept;
    void Advance(std::size_t count = 1) noexcept;
    [[noreturn]] void Fail(std::string_view what) const;

    std::string_view FText;
    // Counts bytes from 0, whereas lines and columns count from 1.
    std::size_t FPosition = 0;
    std::size_t FLine = 1;
    std::size_t FColumn = 1;
};
