#pragma once

#include "streaming/FormTextToken.h"
#include "streaming/ObjectRecord.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Parses the text form description into an object tree:
//   object Form1: TForm1          (or "inherited", "inline"; "[n]" after the class: child position)
//     Caption = 'text'#13#10      (quoted UTF-8 and #code units)
//     Width = 529                 (integers take the narrowest integer kind)
//     Position.X = 8.0            (a number with a point or exponent is an vaExtended)
//     Devices = [Desktop]         (a set), OnCreate = FormCreate (an identifier), True, False, nil
//     Data = { 0A1B }             (binary), Items = ( 1 'a' ) (a list)
//     Columns = < item [0] Width = 3 end >   (a collection; "[n]" gives an item's order)
//     Delay = Int32(5)            (a kind written out: Int8..Int64, Extended, Single, Double, Date,
//                                  Currency, String, LString, WString, UTF8String, Ident; floats
//                                  may give their raw bits, e.g. Single($7FC00000))
//     object Memo1: TMemo ... end
//   end
// Properties come before child objects. Malformed text gives an EReadError with line and column.
class FormTextParser {
public:
    static ObjectRecord Parse(std::string_view text);

private:
    explicit FormTextParser(std::vector<FormTextToken> tokens) : FTokens(std::move(tokens)) {}

    ObjectRecord ParseObject(int depth);
    void ParseObjectHeader(ObjectRecord& record, int depth);
    PropertyRecord ParseProperty(int depth);
    StreamValue ParseValue(int depth);
    StreamValue ParseIdentifierValue(const FormTextToken& token);
    StreamValue ParseKindedValue(const FormTextToken& kindToken);
    StreamValue ParseSet();
    StreamValue ParseList(int depth);
    StreamValue ParseCollection(int depth);
    StreamValue ParseInteger(const FormTextToken& token, std::optional<TValueType> kind);
    StreamValue ParseFloat(const FormTextToken& token, TValueType kind);
    StreamValue ParseCurrency(const FormTextToken& token);
    StreamValue ParseString(const FormTextToken& token, TValueType kind);
    StreamValue ParseBinary(const FormTextToken& token);
    double ParseDouble(const FormTextToken& token);
    std::uint64_t ParseBits(const FormTextToken& token, std::size_t digits);
    std::uint64_t ParseBits(std::string_view hex, const FormTextToken& token) const;
    bool AtKeyword(std::string_view keyword) const;
    bool AtProperty() const;
    bool AtObject() const;
    const FormTextToken& Peek(std::size_t ahead = 0) const;
    const FormTextToken& Take();
    const FormTextToken& Expect(FormTextToken::Type type, std::string_view what);
    void ExpectSymbol(char symbol);
    void CheckDepth(int depth) const;
    [[noreturn]] void Fail(const FormTextToken& at, std::string_view what) const;

    std::vector<FormTextToken> FTokens;
    std::size_t FIndex = 0;
};
