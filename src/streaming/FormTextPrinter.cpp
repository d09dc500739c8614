/*
 * Turns an object tree into form text by recursive descent: the methods append to the shared
 * FText, from object to properties to values and nested objects. Each text choice is made so that
 * parsing gives back the same value and kind, so plain notation is kept for the kind that the
 * parser assumes and other kinds are written out. PrintValue writes neither a leading indent nor a
 * final newline; its callers supply both, and the level passed down places the closing bracket of
 * a value that spans lines.
 */
#include "streaming/FormTextPrinter.h"

#include "runtime/BitCast.h"
#include "runtime/ClassInfo.h"
#include "streaming/FormTextToken.h"
#include "streaming/NumberText.h"
#include "streaming/StringLiteral.h"

#include <cmath>

namespace {
constexpr std::size_t kBinaryBytesPerLine = 32;

// Fills from the right, one nibble per step, so short values keep leading zeros and bits above the
// given digits are dropped: Hex(0x2F, 4) gives "002F".
std::string Hex(std::uint64_t value, int digits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

// Raw bits as the text writes them: '$', then hex digits, most significant first.
std::string RawBits(std::uint64_t high, int highDigits, std::uint64_t low = 0, int lowDigits = 0)
{
    std::string text = "$";
    text += Hex(high, highDigits);
    // Extended passes two parts, 4 digits of sign and exponent and then 16 of significand, which
    // run together as 20 digits; Single and Double need only the high part.
    if (lowDigits > 0)
        text += Hex(low, lowDigits);
    return text;
}

// The longest coordinate written with all its decimals; longer ones take the shortest form.
constexpr std::size_t kLongestFixedDecimal = 64;

// An vaExtended that a double holds exactly, written the way a form shows its coordinates
// ("8.000000000000000000") when that reads back exactly, else as the shortest exact decimal.
std::string ExtendedDecimal(double value)
{
    const std::string fixed = NumberText::Fixed(value, 18);
    // With the point and 18 decimals taking 19 characters, this leaves 45 for the sign and the
    // whole part.
    if (fixed.size() <= kLongestFixedDecimal) {
        double back = 0;
        NumberText::Read(fixed.data(), fixed.data() + fixed.size(), back);
        // Comparing bits rather than values keeps the sign of -0.0. A value such as 1e-30 fails
        // here, because 18 decimals show it as all zeros, and goes on to the shortest form.
        if (BitCast<std::uint64_t>(back) == BitCast<std::uint64_t>(value))
            return fixed;
    }
    std::string text = NumberText::Shortest(value);
    // The point or exponent is what marks an vaExtended; bare digits would be read as an integer.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

// The value counts ten-thousandths, so 12345 becomes "1.2345" and -5 becomes "-0.0005".
std::string CurrencyDecimal(std::int64_t tenThousandths)
{
    const bool negative = tenThousandths < 0;
    // Negating in unsigned arithmetic keeps the lowest int64 valid, whose magnitude of 2^63 does
    // not fit the signed type.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(tenThousandths)
                                             : static_cast<std::uint64_t>(tenThousandths);
    const std::string fraction = std::to_string(magnitude % 10000);
    // The sign is written on its own because the whole part may be 0, which could not carry it.
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 10000);
    text += '.';
    // Restores the leading zeros that to_string drops: a remainder of 5 needs "000" before it.
    text.append(4 - fraction.size(), '0');
    text += fraction;
    return text;
}

std::string Kinded(std::string_view kind, const std::string& inner)
{
    std::string text(kind);
    text += '(';
    text += inner;
    text += ')';
    return text;
}

// Written bare, these words would read back as a constant or as structure instead of an
// identifier.
bool NeedsIdentKind(const std::string& ident)
{
    return SameText(ident, "True") || SameText(ident, "False") || SameText(ident, "nil") || IsStructureKeyword(ident);
}
}

std::string FormTextPrinter::Print(const ObjectRecord& root)
{
    FormTextPrinter printer;
    printer.PrintObject(root, 0);
    // FText is a member of a local object, so without the move the return would copy the whole
    // text.
    return std::move(printer.FText);
}

void FormTextPrinter::PrintObject(const ObjectRecord& record, int level)
{
    Indent(level);
    const std::uint8_t flags = record.FilerFlags.value_or(0);
    // Both words may appear, as "inherited inline "; "object" is written only when neither flag is
    // set. Absent flags count as 0.
    if (flags & (ffInherited | ffInline)) {
        if (flags & ffInherited)
            FText += "inherited ";
        if (flags & ffInline)
            FText += "inline ";
    } else {
        FText += "object ";
    }
    if (!record.Name.empty())
        FText += record.Name + ": ";
    FText += record.ClassName;
    if (record.ChildPosition) {
        FText += " [";
        // Going through PrintValue keeps the integer kind of the position, as for any other value.
        PrintValue(*record.ChildPosition, level + 1);
        FText += "]";
    }
    FText += "\n";
    // Properties must precede the children, since the parser expects them in that order.
    PrintProperties(record.Properties, level + 1);
    for (const ObjectRecord& child : record.Children)
        PrintObject(child, level + 1);
    Indent(level);
    FText += "end\n";
}

void FormTextPrinter::PrintProperties(const std::vector<PropertyRecord>& properties, int level)
{
    for (const PropertyRecord& property : properties) {
        Indent(level);
        FText += property.Name + " = ";
        PrintValue(property.Value, level);
        FText += "\n";
    }
}

void FormTextPrinter::PrintValue(const StreamValue& value, int level)
{
    switch (value.Kind()) {
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64: {
        const std::string digits = std::to_string(value.IntegerPayload());
        // Bare digits take the narrowest kind, so an vaInt8 of 5 prints as "5" but an vaInt32 of 5
        // as "Int32(5)". The substr drops the "va" prefix.
        FText += NarrowestIntegerKind(value.IntegerPayload()) == value.Kind()
                     ? digits
                     : Kinded(ValueTypeName(value.Kind()).substr(2), digits);
        break;
    }
    case TValueType::vaExtended: {
        const Extended80& extended = value.ExtendedPayload();
        const double asDouble = extended.ToDouble();
        // Only finite values that a double holds exactly can go through decimal text; infinities,
        // NaNs and values with more significand bits are written as raw bits.
        FText += extended.IsExactDouble() && std::isfinite(asDouble)
                     ? ExtendedDecimal(asDouble)
                     : Kinded("Extended", RawBits(extended.SignAndExponent(), 4, extended.Significand(), 16));
        break;
    }
    case TValueType::vaSingle: {
        const float single = value.SinglePayload();
        // The kind is written even for plain numbers, since a bare decimal would come back as
        // vaExtended.
        FText += Kinded("Single", std::isfinite(single) ? NumberText::Shortest(single)
                                                        : RawBits(BitCast<std::uint32_t>(single), 8));
        break;
    }
    case TValueType::vaDouble:
    case TValueType::vaDate: {
        const double number = value.DoublePayload();
        FText += Kinded(value.Kind() == TValueType::vaDate ? "Date" : "Double",
                        std::isfinite(number) ? NumberText::Shortest(number) : RawBits(BitCast<std::uint64_t>(number), 16));
        break;
    }
    case TValueType::vaCurrency: FText += Kinded("Currency", CurrencyDecimal(value.IntegerPayload())); break;
    case TValueType::vaString:
    case TValueType::vaLString:
    case TValueType::vaWString:
    case TValueType::vaUTF8String: PrintString(value); break;
    case TValueType::vaIdent:
        // An identifier value named end, for example, comes out as Ident(end).
        FText += NeedsIdentKind(value.AsIdent()) ? Kinded("Ident", value.AsIdent()) : value.AsIdent();
        break;
    case TValueType::vaFalse: FText += "False"; break;
    case TValueType::vaTrue: FText += "True"; break;
    case TValueType::vaNil: FText += "nil"; break;
    case TValueType::vaSet: {
        FText += "[";
        const char* separator = "";
        for (const std::string& element : value.SetPayload()) {
            FText += separator + element;
            separator = ", ";
        }
        FText += "]";
        break;
    }
    case TValueType::vaBinary: PrintBinary(value.BinaryPayload(), level); break;
    case TValueType::vaList: PrintList(value, level); break;
    case TValueType::vaCollection: PrintCollection(value, level); break;
    case TValueType::vaNull: break;
    }
}

void FormTextPrinter::PrintString(const StreamValue& value)
{
    const std::vector<StringPiece> pieces = StringLiteral::Decompose(value);
    const std::string literal = StringLiteral::Format(pieces);
    // The literal stands bare only when its pieces already imply the value's kind; otherwise the
    // kind goes around it, as in WString('a').
    FText += StringLiteral::DefaultKind(pieces) == value.Kind() ? literal
                                                                : Kinded(ValueTypeName(value.Kind()).substr(2), literal);
}

void FormTextPrinter::PrintList(const StreamValue& value, int level)
{
    if (value.ListPayload().empty()) {
        FText += "()";
        return;
    }
    FText += "(\n";
    for (const StreamValue& item : value.ListPayload()) {
        Indent(level + 1);
        PrintValue(item, level + 1);
        FText += "\n";
    }
    // Items sit one level deeper, while the closing bracket returns to the indent of the line that
    // opened the list.
    Indent(level);
    FText += ")";
}

void FormTextPrinter::PrintCollection(const StreamValue& value, int level)
{
    if (value.ItemsPayload().empty()) {
        FText += "<>";
        return;
    }
    FText += "<\n";
    for (const CollectionItem& item : value.ItemsPayload()) {
        Indent(level + 1);
        FText += "item";
        // The order is optional and is printed only when the item has one, again with its kind
        // kept.
        if (item.Order) {
            FText += " [";
            PrintValue(*item.Order, level + 1);
            FText += "]";
        }
        FText += "\n";
        // Properties go two levels in, one below their "item" line, and "end" lines up with
        // "item".
        PrintProperties(item.Properties, level + 2);
        Indent(level + 1);
        FText += "end\n";
    }
    Indent(level);
    FText += ">";
}

void FormTextPrinter::PrintBinary(const StreamValue::Bytes& bytes, int level)
{
    if (bytes.empty()) {
        FText += "{}";
        return;
    }
    FText += "{";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Also true at index 0, so the digits start on a line below the brace. 33 bytes give one
        // line of 32 and one of 1.
        if (i % kBinaryBytesPerLine == 0) {
            FText += "\n";
            Indent(level + 1);
        }
        FText += Hex(bytes[i], 2);
    }
    FText += "\n";
    Indent(level);
    FText += "}";
}

void FormTextPrinter::Indent(int level)
{
    FText.append(static_cast<std::size_t>(level) * 2, ' ');
}
