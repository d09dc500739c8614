/*
 * Builds an ObjectRecord tree from form text by recursive descent over the token list. Parse
 * tokenizes the whole text first, reads one root object and refuses anything after it. ParseObject
 * handles header, properties and children; ParseValue picks the reader for a value from its first
 * token, and lists and collections come back to it for their contents. The methods share the index
 * FIndex, which Take alone moves, and look ahead with Peek. Errors throw at once with the place of
 * a token, and the depth passed down bounds the recursion.
 */
#include "streaming/FormTextParser.h"

#include "runtime/BitCast.h"
#include "runtime/ClassInfo.h"
#include "streaming/FormTextLexer.h"
#include "streaming/Identifier.h"
#include "streaming/NumberText.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/StringLiteral.h"
#include "streaming/TextEncoding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
// Pairs the word written before a parenthesis, as in Int8(5), with the kind it asks for.
struct KindName {
    std::string_view Name;
    TValueType Kind;
};

constexpr std::array<KindName, 15> kKindNames{{
    {"Int8", TValueType::vaInt8},
    {"Int16", TValueType::vaInt16},
    {"Int32", TValueType::vaInt32},
    {"Int64", TValueType::vaInt64},
    {"Extended", TValueType::vaExtended},
    {"Single", TValueType::vaSingle},
    {"Double", TValueType::vaDouble},
    {"Date", TValueType::vaDate},
    {"Currency", TValueType::vaCurrency},
    {"String", TValueType::vaString},
    {"LString", TValueType::vaLString},
    {"WString", TValueType::vaWString},
    {"UTF8String", TValueType::vaUTF8String},
    {"Ident", TValueType::vaIdent},
    {"Binary", TValueType::vaBinary},
}};

const KindName* FindKindName(std::string_view name)
{
    for (const KindName& entry : kKindNames)
        if (SameText(entry.Name, name))
            return &entry;
    // Null means that the word is no kind, and ParseIdentifierValue then reads it as an ordinary
    // identifier.
    return nullptr;
}

using Type = FormTextToken::Type;
}

ObjectRecord FormTextParser::Parse(std::string_view text)
{
    FormTextParser parser(FormTextLexer::Tokenize(text));
    ObjectRecord root = parser.ParseObject(1);
    // The root's 'end' must be the last word, so a second object after it is an error.
    if (parser.Peek().Kind != Type::EndOfText)
        parser.Fail(parser.Peek(), "text after the end of the root object");
    return root;
}

// The loop ends at 'end' or by a throw, the end of the text included. Depth is checked before the
// header is read, and each level of children adds one.
ObjectRecord FormTextParser::ParseObject(int depth)
{
    if (!AtObject())
        Fail(Peek(), "expected 'object', 'inherited' or 'inline'");
    CheckDepth(depth);
    ObjectRecord record;
    ParseObjectHeader(record, depth);
    for (;;) {
        // A name followed by '=' is a property even when it is spelled like a keyword, because
        // AtKeyword refuses that case.
        if (AtProperty()) {
            // The record keeps properties and children in two separate lists, which could not show
            // a mixed order.
            if (!record.Children.empty())
                Fail(Peek(), "properties must come before the child objects");
            record.Properties.push_back(ParseProperty(depth));
        } else if (AtObject()) {
            record.Children.push_back(ParseObject(depth + 1));
        } else if (AtKeyword("end")) {
            Take();
            return record;
        } else {
            Fail(Peek(), Peek().Kind == Type::EndOfText ? "missing 'end'" : "expected a property, an object or 'end'");
        }
    }
}

void FormTextParser::ParseObjectHeader(ObjectRecord& record, int depth)
{
    std::uint8_t flags = 0;
    if (AtKeyword("object")) {
        Take();
    } else {
        // Both words may appear, in either order; 'object' sets no flag.
        while (AtKeyword("inherited") || AtKeyword("inline"))
            flags |= SameText(Take().Text, "inherited") ? ffInherited : ffInline;
    }
    // The first identifier is the class name unless a ':' follows. In Button1: TButton it turns
    // out to be the component's name and the pointer moves on to the next identifier; with a lone
    // TButton the record's name is not set.
    const FormTextToken* className = &Expect(Type::Identifier, "a class name");
    if (Peek().IsSymbol(':')) {
        Take();
        record.Name = className->Text;
        record.NamePlace = {className->Line, className->Column};
        className = &Expect(Type::Identifier, "a class name");
    }
    record.ClassName = className->Text;
    record.Place = {className->Line, className->Column};
    if (Peek().IsSymbol('[')) {
        Take();
        // Held before ParseValue moves on, so an error points at the value and not behind it.
        const FormTextToken& at = Peek();
        record.ChildPosition = ParseValue(depth);
        if (!IsIntegerKind(record.ChildPosition->Kind()))
            Fail(at, "a child position must be an integer");
        ExpectSymbol(']');
        flags |= ffChildPos;
    }
    // A plain object leaves the optional flags empty, which ComponentReader::ChildFor treats as
    // not inherited.
    if (flags)
        record.FilerFlags = flags;
}

// Callers have checked AtProperty, so the first token is known to be the name.
PropertyRecord FormTextParser::ParseProperty(int depth)
{
    PropertyRecord property;
    const FormTextToken& name = Take();
    property.Name = name.Text;
    property.Place = {name.Line, name.Column};
    ExpectSymbol('=');
    // Noted before ParseValue takes the token.
    property.ValuePlace = {Peek().Line, Peek().Column};
    property.Value = ParseValue(depth);
    return property;
}

// Lists and collections go one level deeper; a set holds names alone and needs no depth. A Bits
// token falls through to the error, since '$' digits are accepted only inside a kind such as
// Single(...).
StreamValue FormTextParser::ParseValue(int depth)
{
    const FormTextToken& token = Take();
    switch (token.Kind) {
    case Type::Integer: return ParseInteger(token, std::nullopt);
    case Type::Float: return ParseFloat(token, TValueType::vaExtended);
    case Type::String: return ParseString(token, StringLiteral::DefaultKind(token.Pieces));
    case Type::Binary: return ParseBinary(token);
    case Type::Identifier: return ParseIdentifierValue(token);
    case Type::Symbol:
        if (token.IsSymbol('['))
            return ParseSet();
        if (token.IsSymbol('('))
            return ParseList(depth + 1);
        if (token.IsSymbol('<'))
            return ParseCollection(depth + 1);
        break;
    default: break;
    }
    Fail(token, "expected a value");
}

StreamValue FormTextParser::ParseIdentifierValue(const FormTextToken& token)
{
    const FormTextToken& next = Peek();
    // A kind word counts as one only if the parenthesis touches it. In a list, Int8(5) is one
    // value, whereas Int8 (5) is the identifier Int8 followed by a nested list.
    const bool touchesParenthesis = next.IsSymbol('(') && next.Line == token.Line && next.Column == token.EndColumn;
    if (touchesParenthesis && FindKindName(token.Text)) {
        Take();
        StreamValue value = ParseKindedValue(token);
        ExpectSymbol(')');
        return value;
    }
    // Stops a property without a value from taking a following keyword as its identifier.
    if (IsStructureKeyword(token.Text))
        Fail(token, "expected a value, found '" + token.Text + "'");
    // Written bare, these three words are not identifiers; Ident(True) gives the identifier
    // instead.
    if (SameText(token.Text, "True"))
        return StreamValue::Boolean(true);
    if (SameText(token.Text, "False"))
        return StreamValue::Boolean(false);
    if (SameText(token.Text, "nil"))
        return StreamValue::Nil();
    return StreamValue::Ident(token.Text);
}

// The caller has already matched the name, so the lookup is not null, and it also takes the
// closing parenthesis. Each kind accepts its own sort of token; Currency and the float kinds take
// an Integer token as well, as in Double(1).
StreamValue FormTextParser::ParseKindedValue(const FormTextToken& kindToken)
{
    const TValueType kind = FindKindName(kindToken.Text)->Kind;
    const FormTextToken& token = Take();
    if (IsIntegerKind(kind) && token.Kind == Type::Integer)
        return ParseInteger(token, kind);
    if (IsStringKind(kind) && token.Kind == Type::String)
        return ParseString(token, kind);
    if (kind == TValueType::vaIdent && token.Kind == Type::Identifier)
        return StreamValue::Ident(token.Text);
    if (kind == TValueType::vaBinary && token.Kind == Type::Binary)
        return ParseBinary(token);
    if (kind == TValueType::vaCurrency && (token.Kind == Type::Integer || token.Kind == Type::Float))
        return ParseCurrency(token);
    const bool floatKind = kind == TValueType::vaExtended || kind == TValueType::vaSingle ||
                           kind == TValueType::vaDouble || kind == TValueType::vaDate;
    if (floatKind && (token.Kind == Type::Integer || token.Kind == Type::Float || token.Kind == Type::Bits))
        return ParseFloat(token, kind);
    Fail(token, "not a value of kind " + kindToken.Text);
}

// Elements are separated by commas; [] is an empty set, and a comma with no name after it is an
// error.
StreamValue FormTextParser::ParseSet()
{
    StreamValue::Names elements;
    if (!Peek().IsSymbol(']')) {
        elements.push_back(Expect(Type::Identifier, "a set element").Text);
        while (Peek().IsSymbol(',')) {
            Take();
            elements.push_back(Expect(Type::Identifier, "a set element").Text);
        }
    }
    ExpectSymbol(']');
    return StreamValue::Set(std::move(elements));
}

// Values follow one another without commas, and () is an empty list. With the ')' missing,
// ParseValue fails on EndOfText, so the loop still ends.
StreamValue FormTextParser::ParseList(int depth)
{
    CheckDepth(depth);
    StreamValue::List values;
    while (!Peek().IsSymbol(')'))
        values.push_back(ParseValue(depth));
    Take();
    return StreamValue::MakeList(std::move(values));
}

// An item runs from 'item' to its own 'end' and holds properties but no child objects. At the end
// of the text the test for 'item' fails and throws.
StreamValue FormTextParser::ParseCollection(int depth)
{
    CheckDepth(depth);
    StreamValue::Items items;
    while (!Peek().IsSymbol('>')) {
        if (!AtKeyword("item"))
            Fail(Peek(), "expected 'item' or '>'");
        Take();
        CollectionItem item;
        if (Peek().IsSymbol('[')) {
            Take();
            const FormTextToken& at = Peek();
            item.Order = ParseValue(depth);
            if (!IsIntegerKind(item.Order->Kind()))
                Fail(at, "an item's order must be an integer");
            ExpectSymbol(']');
        }
        while (AtProperty())
            item.Properties.push_back(ParseProperty(depth));
        if (!AtKeyword("end"))
            Fail(Peek(), "expected a property or 'end'");
        Take();
        items.push_back(std::move(item));
    }
    Take();
    return StreamValue::Collection(std::move(items));
}

// The text is first read as a 64-bit number. Without a kind that number goes to
// StreamValue::Integer as it is; with one, a value that does not fit the kind is an error and is
// not cut down.
StreamValue FormTextParser::ParseInteger(const FormTextToken& token, std::optional<TValueType> kind)
{
    std::int64_t value = 0;
    const char* end = token.Text.data() + token.Text.size();
    const auto [stop, error] = std::from_chars(token.Text.data(), end, value);
    if (error != std::errc() || stop != end)
        Fail(token, "an integer out of range");
    if (!kind)
        return StreamValue::Integer(value);
    if (!IntegerFitsKind(value, *kind))
        Fail(token, "an integer out of range for " + std::string(ValueTypeName(*kind)));
    return StreamValue::IntegerOfKind(*kind, value);
}

// Raw bits become the number as they stand, which can spell out an exact NaN; decimal text goes
// through NumberText. Integer tokens come here too when a float kind is asked for.
StreamValue FormTextParser::ParseFloat(const FormTextToken& token, TValueType kind)
{
    if (token.Kind == Type::Bits) {
        // The kind's width fixes the digit count: 8 for Single, 16 for Double and Date.
        // Single($3F800000) is 1.0.
        switch (kind) {
        case TValueType::vaSingle:
            return StreamValue::Single(BitCast<float>(static_cast<std::uint32_t>(ParseBits(token, 8))));
        case TValueType::vaDouble: return StreamValue::Double(BitCast<double>(ParseBits(token, 16)));
        case TValueType::vaDate: return StreamValue::Date(BitCast<double>(ParseBits(token, 16)));
        // Reached for vaExtended, whose 80 bits do not fit one 64-bit number: 4 digits give sign
        // and exponent, the other 16 the significand. $3FFF8000000000000000 splits into 3FFF and
        // 8000000000000000, which is 1.0.
        default: {
            if (token.Text.size() != 20)
                Fail(token, "raw bits of an vaExtended take 20 hex digits");
            const auto signAndExponent = static_cast<std::uint16_t>(ParseBits(token.Text.substr(0, 4), token));
            return StreamValue::Extended(Extended80(signAndExponent, ParseBits(token.Text.substr(4), token)));
        }
        }
    }
    // Read straight into a float; going through a double could round twice.
    if (kind == TValueType::vaSingle) {
        float value = 0;
        const char* end = token.Text.data() + token.Text.size();
        const auto [stop, error] = NumberText::Read(token.Text.data(), end, value);
        if (error != std::errc() || stop != end)
            Fail(token, "a number out of range for vaSingle");
        return StreamValue::Single(value);
    }
    const double value = ParseDouble(token);
    if (kind == TValueType::vaDouble)
        return StreamValue::Double(value);
    if (kind == TValueType::vaDate)
        return StreamValue::Date(value);
    // Decimal text reaches an Extended through a double and so carries at most 53 significant
    // bits; the raw form can give all 64.
    return StreamValue::Extended(Extended80::FromDouble(value));
}

// Takes Integer and Float text alike and insists that all of it is used.
double FormTextParser::ParseDouble(const FormTextToken& token)
{
    double value = 0;
    const char* end = token.Text.data() + token.Text.size();
    const auto [stop, error] = NumberText::Read(token.Text.data(), end, value);
    if (error != std::errc() || stop != end)
        Fail(token, "a number out of range");
    return value;
}

StreamValue FormTextParser::ParseCurrency(const FormTextToken& token)
{
    // Exact decimal arithmetic: the stored amount is in ten-thousandths.
    const std::string& text = token.Text;
    // For -12.5 the point is at 3, whole is 12 and fraction is 5, padded to 5000, so digits is
    // 125000 and the result -125000.
    const bool negative = text.front() == '-';
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(negative ? 1 : 0, point == std::string::npos ? std::string::npos
                                                                                        : point - (negative ? 1 : 0));
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Checked before resize, which would silently drop a fifth decimal. An exponent would move the
    // decimal point, so it is refused too.
    if (fraction.size() > 4 || text.find_first_of("eE") != std::string::npos)
        Fail(token, "a currency amount takes at most four decimals and no exponent");
    fraction.resize(4, '0');
    const std::string digits = whole + fraction;
    std::uint64_t magnitude = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // The signed range reaches one further below zero, so a negative amount may have the magnitude
    // 2^63.
    const std::uint64_t limit = negative ? 1ULL << 63 : (1ULL << 63) - 1;
    if (error != std::errc() || stop != digits.data() + digits.size() || magnitude > limit)
        Fail(token, "a currency amount out of range");
    // Subtracting in unsigned arithmetic also handles 2^63, which has no positive int64_t to
    // negate.
    return StreamValue::Currency(negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude));
}

// A raw piece stands for one stored unit, a quoted piece for a character, which may need several
// units in a Unicode kind.
StreamValue FormTextParser::ParseString(const FormTextToken& token, TValueType kind)
{
    if (kind == TValueType::vaWString) {
        std::u16string units;
        for (const StringPiece& piece : token.Pieces) {
            // The limit is for raw codes; a quoted character above 0xFFFF goes on to AppendUtf16.
            if (piece.Raw && piece.Value > 0xFFFF)
                Fail(token, "a wide string's code unit is at most 65535");
            TextEncoding::AppendUtf16(units, piece.Value);
        }
        return StreamValue::WideString(std::move(units));
    }
    std::string bytes;
    for (const StringPiece& piece : token.Pieces) {
        // U+00E9 becomes two bytes in a vaUTF8String when quoted, but one byte when written #233
        // or in the other byte kinds, where a character above 0xFF has no place.
        if (piece.Raw || kind != TValueType::vaUTF8String) {
            if (piece.Value > 0xFF)
                Fail(token, "a character that does not fit " + std::string(ValueTypeName(kind)));
            bytes += static_cast<char>(piece.Value);
        } else {
            TextEncoding::AppendUtf8(bytes, piece.Value);
        }
    }
    if (kind == TValueType::vaString && bytes.size() > 255)
        Fail(token, "a vaString holds at most 255 bytes");
    return StreamValue::ByteString(kind, std::move(bytes));
}

// The lexer delivers an even number of hex digits, so each step finds a full pair: 01FF gives the
// bytes 01 and FF.
StreamValue FormTextParser::ParseBinary(const FormTextToken& token)
{
    StreamValue::Bytes bytes;
    bytes.reserve(token.Text.size() / 2);
    for (std::size_t i = 0; i < token.Text.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(ParseBits(std::string_view(token.Text).substr(i, 2), token)));
    return StreamValue::Binary(std::move(bytes));
}

// Checks that the token holds exactly this many digits, then converts all of them.
std::uint64_t FormTextParser::ParseBits(const FormTextToken& token, std::size_t digits)
{
    if (token.Text.size() != digits)
        Fail(token, "raw bits take " + std::to_string(digits) + " hex digits");
    return ParseBits(token.Text, token);
}

// Converts a token's digits or a slice of them; the token itself serves to place an error. Callers
// pass at most 16 digits, which fit the result.
std::uint64_t FormTextParser::ParseBits(std::string_view hex, const FormTextToken& token) const
{
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || stop != hex.data() + hex.size())
        Fail(token, "invalid hex digits");
    return value;
}

// The test for '=' keeps words such as end or object usable as property names.
bool FormTextParser::AtKeyword(std::string_view keyword) const
{
    return Peek().Kind == Type::Identifier && SameText(Peek().Text, keyword) && !Peek(1).IsSymbol('=');
}

// An identifier before '=' satisfies this test and never AtKeyword, so the two cannot both hold.
bool FormTextParser::AtProperty() const
{
    return Peek().Kind == Type::Identifier && Peek(1).IsSymbol('=');
}

bool FormTextParser::AtObject() const
{
    return AtKeyword("object") || AtKeyword("inherited") || AtKeyword("inline");
}

// Past the end it gives the last token, which Tokenize makes EndOfText, so looking ahead needs no
// bounds test. The list must not be empty.
const FormTextToken& FormTextParser::Peek(std::size_t ahead) const
{
    const std::size_t at = FIndex + ahead;
    return at < FTokens.size() ? FTokens[at] : FTokens.back();
}

// Stays on the last token instead of running off the list, so loops have to stop or fail on
// EndOfText themselves. The reference remains good after the call because the index moves and the
// list does not change.
const FormTextToken& FormTextParser::Take()
{
    const FormTextToken& token = Peek();
    if (FIndex + 1 < FTokens.size())
        ++FIndex;
    return token;
}

// On a mismatch it fails at the unexpected token without taking it.
const FormTextToken& FormTextParser::Expect(FormTextToken::Type type, std::string_view what)
{
    if (Peek().Kind != type)
        Fail(Peek(), "expected " + std::string(what));
    return Take();
}

void FormTextParser::ExpectSymbol(char symbol)
{
    if (!Peek().IsSymbol(symbol))
        Fail(Peek(), "expected '" + std::string(1, symbol) + "'");
    Take();
}

// Uses ObjectStreamReader's limit and keeps deeply nested text from exhausting the stack.
void FormTextParser::CheckDepth(int depth) const
{
    if (depth > ObjectStreamReader::kMaxDepth)
        Fail(Peek(), "nesting deeper than " + std::to_string(ObjectStreamReader::kMaxDepth) + " levels");
}

// The token passed in decides the place, which may lie before the current one.
void FormTextParser::Fail(const FormTextToken& at, std::string_view what) const
{
    throw EFormTextError(at.Line, at.Column, what);
}
