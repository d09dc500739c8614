/*
 * Scans form text from left to right into a flat token list. Tokenize calls Next until the end of
 * the text; Next skips white space, notes the start place and picks a Read method by the first
 * character. Those methods fill in the token's kind and its text or pieces while moving the shared
 * position and column; numeric ranges and string kinds are left to the parser. The first error
 * throws, so no partial list comes back.
 */
#include "streaming/FormTextLexer.h"

#include "streaming/Identifier.h"
#include "streaming/TextEncoding.h"

#include <charconv>

namespace {
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr std::string_view kSymbols = "=:[](),<>";
}

// The list has at least one element and ends with EndOfText, which FormTextParser::Peek relies on
// when it looks past the end.
std::vector<FormTextToken> FormTextLexer::Tokenize(std::string_view text)
{
    FormTextLexer lexer(text);
    std::vector<FormTextToken> tokens;
    do
        tokens.push_back(lexer.Next());
    while (tokens.back().Kind != FormTextToken::Type::EndOfText);
    return tokens;
}

FormTextToken FormTextLexer::Next()
{
    SkipSpace();
    FormTextToken token;
    token.Line = FLine;
    token.Column = FColumn;
    const char c = Peek();
    // Tested before the character itself, because Peek gives '\0' both at the end and for a NUL in
    // the text.
    if (FPosition >= FText.size()) {
        token.Kind = FormTextToken::Type::EndOfText;
    } else if (Identifier::IsStart(c)) {
        ReadIdentifier(token);
    } else if (IsDigit(c) || (c == '-' && IsDigit(Peek(1)))) {
        // A '-' gets here with a digit right after it; on its own it ends in Fail.
        ReadNumber(token);
    } else if (c == '$') {
        ReadBits(token);
    } else if (c == '{') {
        ReadBinary(token);
    } else if (c == '\'' || c == '#') {
        ReadString(token);
    } else if (kSymbols.find(c) != std::string_view::npos) {
        token.Kind = FormTextToken::Type::Symbol;
        token.Text = std::string(1, c);
        Advance();
    } else {
        Fail("unexpected character '" + std::string(1, c) + "'");
    }
    // One past the token's last character; the parser compares it with the next token's Column to
    // see whether the two touch.
    token.EndColumn = FColumn;
    return token;
}

void FormTextLexer::SkipSpace()
{
    while (FPosition < FText.size()) {
        const char c = Peek();
        if (c == '\n') {
            // Bypasses Advance, which counts columns and not lines.
            ++FPosition;
            ++FLine;
            FColumn = 1;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            Advance();
        } else {
            return;
        }
    }
}

void FormTextLexer::ReadIdentifier(FormTextToken& token)
{
    token.Kind = FormTextToken::Type::Identifier;
    const std::size_t start = FPosition;
    while (Identifier::IsPart(Peek()))
        Advance();
    token.Text = std::string(FText.substr(start, FPosition - start));
    // IsPart judges single characters; the whole text must still pass IsValid.
    if (!Identifier::IsValid(token.Text))
        Fail("'" + token.Text + "' is not an identifier");
}

// Starts as Integer and turns into Float at a '.' or an exponent: -12 stays Integer, 1.5 and 2e3
// are Float. The text is kept unconverted, sign included.
void FormTextLexer::ReadNumber(FormTextToken& token)
{
    token.Kind = FormTextToken::Type::Integer;
    const std::size_t start = FPosition;
    if (Peek() == '-')
        Advance();
    ReadDigits();
    if (Peek() == '.') {
        token.Kind = FormTextToken::Type::Float;
        Advance();
        if (ReadDigits() == 0)
            Fail("a digit must follow the decimal point");
    }
    if (Peek() == 'e' || Peek() == 'E') {
        token.Kind = FormTextToken::Type::Float;
        Advance();
        if (Peek() == '+' || Peek() == '-')
            Advance();
        if (ReadDigits() == 0)
            Fail("a digit must follow the exponent mark");
    }
    // Without this the rest would become a separate token directly after the number.
    if (Identifier::IsPart(Peek()))
        Fail("a number runs into a name");
    token.Text = std::string(FText.substr(start, FPosition - start));
}

void FormTextLexer::ReadBits(FormTextToken& token)
{
    token.Kind = FormTextToken::Type::Bits;
    Advance();
    const std::size_t start = FPosition;
    while (IsHexDigit(Peek()))
        Advance();
    if (FPosition == start)
        Fail("hex digits must follow '$'");
    // The '$' is left out; how many digits are right depends on the kind, which the parser knows.
    token.Text = std::string(FText.substr(start, FPosition - start));
}

void FormTextLexer::ReadBinary(FormTextToken& token)
{
    token.Kind = FormTextToken::Type::Binary;
    Advance();
    for (;;) {
        // White space, line ends included, may stand between the digits, so { 01 FF } gives 01FF.
        SkipSpace();
        if (FPosition >= FText.size())
            Fail("binary data without its closing '}'");
        const char c = Peek();
        if (c == '}')
            break;
        if (!IsHexDigit(c))
            Fail("binary data holds a character that is not a hex digit");
        token.Text += c;
        Advance();
    }
    Advance();
    // ParseBinary takes the digits two at a time and needs complete pairs.
    if (token.Text.size() % 2 != 0)
        Fail("binary data with an odd number of hex digits");
}

// Quoted parts and character codes join into one token as long as nothing separates them:
// 'A'#13'B' gives three pieces.
void FormTextLexer::ReadString(FormTextToken& token)
{
    token.Kind = FormTextToken::Type::String;
    while (Peek() == '\'' || Peek() == '#') {
        if (Peek() == '\'')
            ReadQuoted(token);
        else
            ReadCharacterCode(token);
    }
}

void FormTextLexer::ReadQuoted(FormTextToken& token)
{
    Advance();
    for (;;) {
        // A string must end on its own line, so a forgotten quote is reported there instead of
        // swallowing the lines after it.
        if (FPosition >= FText.size() || Peek() == '\n' || Peek() == '\r')
            Fail("a string without its closing quote");
        if (Peek() == '\'') {
            if (Peek(1) != '\'') {
                Advance();
                return;
            }
            // Two quotes stand for one: 'it''s' gives four pieces, the third being the quote.
            token.Pieces.push_back({U'\'', false});
            Advance(2);
            continue;
        }
        const auto decoded = TextEncoding::DecodeUtf8(FText, FPosition);
        if (!decoded)
            Fail("a string that is not valid UTF-8");
        token.Pieces.push_back({decoded->Value, false});
        // The position moves by bytes and the column by characters: a two-byte character moves
        // them by 2 and 1.
        FPosition += decoded->Length;
        ++FColumn;
    }
}

void FormTextLexer::ReadCharacterCode(FormTextToken& token)
{
    Advance();
    const std::size_t start = FPosition;
    if (ReadDigits() == 0)
        Fail("digits must follow '#'");
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(FText.data() + start, FText.data() + FPosition, code);
    // from_chars reports a code beyond 32 bits as an error; smaller ones are held to the last
    // Unicode code point.
    if (error != std::errc() || end != FText.data() + FPosition || code > 0x10FFFF)
        Fail("a character code above 1114111");
    // Marked raw, so that ParseString takes the code as a stored byte or unit and not as a
    // character to encode.
    token.Pieces.push_back({static_cast<char32_t>(code), true});
}

std::size_t FormTextLexer::ReadDigits()
{
    // The count lets callers insist on at least one digit.
    std::size_t count = 0;
    while (IsDigit(Peek())) {
        Advance();
        ++count;
    }
    return count;
}

char FormTextLexer::Peek(std::size_t ahead) const noexcept
{
    // The '\0' past the end stops the digit and quote loops without a bounds test.
    return FPosition + ahead < FText.size() ? FText[FPosition + ahead] : '\0';
}

// Must not be used to pass a newline, since the line count stays as it is.
void FormTextLexer::Advance(std::size_t count) noexcept
{
    FPosition += count;
    FColumn += count;
}

void FormTextLexer::Fail(std::string_view what) const
{
    // Names the place reached, not the token's start: 12.x is reported at column 4, where a digit
    // is missing.
    throw EFormTextError(FLine, FColumn, what);
}
