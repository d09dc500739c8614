/*
 * Builds, converts and compares the decoded values of a component stream. The named factories pair
 * a kind with the payload type that kind is read back through, and they end in the private
 * constructor, which checks nothing itself. The As* readers test the kind first and only then use
 * the payload accessors, so a wrong kind ends in EReadError and not in the std::bad_variant_access
 * that std::get would throw. Equality works on the stored form, not on converted values.
 */
#include "streaming/StreamValue.h"

#include "runtime/BitCast.h"
#include "runtime/Exception.h"
#include "streaming/TextEncoding.h"

#include <utility>

namespace {
[[noreturn]] void InvalidValue()
{
    throw EReadError(std::string(kInvalidPropertyValue));
}
}

// CollectionItem is complete here, as the vector of them inside the payload needs before it can be
// copied or destroyed; the class itself sees only a forward declaration. A default value is the
// same as Nil().
StreamValue::StreamValue() = default;
StreamValue::StreamValue(const StreamValue&) = default;
StreamValue::StreamValue(StreamValue&&) noexcept = default;
StreamValue& StreamValue::operator=(const StreamValue&) = default;
StreamValue& StreamValue::operator=(StreamValue&&) noexcept = default;
StreamValue::~StreamValue() = default;

StreamValue::StreamValue(TValueType kind, Data data) : FKind(kind), FData(std::move(data)) {}

StreamValue StreamValue::Integer(std::int64_t value)
{
    // 200 is past the 127 of vaInt8 and so becomes vaInt16, but the payload is a 64-bit integer
    // whichever kind is picked.
    return StreamValue(NarrowestIntegerKind(value), value);
}

StreamValue StreamValue::IntegerOfKind(TValueType kind, std::int64_t value)
{
    // A kind that is not an integer kind fits no value, so asking for vaDouble throws here just as
    // 300 for vaInt8 does.
    if (!IntegerFitsKind(value, kind))
        throw EWriteError(std::to_string(value) + " does not fit " + std::string(ValueTypeName(kind)));
    return StreamValue(kind, value);
}

StreamValue StreamValue::Boolean(bool value)
{
    // The kind alone carries the truth value, so the payload stays empty.
    return StreamValue(value ? TValueType::vaTrue : TValueType::vaFalse, std::monostate{});
}

StreamValue StreamValue::Nil()
{
    return StreamValue(TValueType::vaNil, std::monostate{});
}

StreamValue StreamValue::Extended(Extended80 value)
{
    return StreamValue(TValueType::vaExtended, value);
}

StreamValue StreamValue::Single(float value)
{
    return StreamValue(TValueType::vaSingle, value);
}

StreamValue StreamValue::Double(double value)
{
    return StreamValue(TValueType::vaDouble, value);
}

StreamValue StreamValue::Date(double value)
{
    return StreamValue(TValueType::vaDate, value);
}

StreamValue StreamValue::Currency(std::int64_t tenThousandths)
{
    // 12.5 is passed as 125000. The payload type is shared with the integer kinds, yet AsInteger
    // refuses a currency because it goes by the kind.
    return StreamValue(TValueType::vaCurrency, tenThousandths);
}

StreamValue StreamValue::ByteString(TValueType kind, std::string bytes)
{
    if (kind != TValueType::vaString && kind != TValueType::vaLString && kind != TValueType::vaUTF8String)
        throw EWriteError(std::string(ValueTypeName(kind)) + " is not an 8-bit string kind");
    // The limit applies to vaString alone: 256 bytes need vaLString or vaUTF8String.
    if (kind == TValueType::vaString && bytes.size() > 255)
        throw EWriteError("A vaString holds at most 255 bytes");
    return StreamValue(kind, std::move(bytes));
}

StreamValue StreamValue::WideString(std::u16string units)
{
    return StreamValue(TValueType::vaWString, std::move(units));
}

StreamValue StreamValue::Ident(std::string name)
{
    return StreamValue(TValueType::vaIdent, std::move(name));
}

StreamValue StreamValue::Set(Names elements)
{
    return StreamValue(TValueType::vaSet, std::move(elements));
}

StreamValue StreamValue::Binary(Bytes bytes)
{
    return StreamValue(TValueType::vaBinary, std::move(bytes));
}

StreamValue StreamValue::MakeList(List values)
{
    return StreamValue(TValueType::vaList, std::move(values));
}

StreamValue StreamValue::Collection(Items items)
{
    return StreamValue(TValueType::vaCollection, std::move(items));
}

std::int64_t StreamValue::AsInteger() const
{
    if (!IsIntegerKind(FKind))
        InvalidValue();
    return IntegerPayload();
}

double StreamValue::AsFloat() const
{
    switch (FKind) {
    case TValueType::vaExtended: return ExtendedPayload().ToDouble();
    case TValueType::vaSingle: return SinglePayload();
    case TValueType::vaDouble:
    case TValueType::vaDate: return DoublePayload();
    // The stored count is scaled back to the amount, so 125000 gives 12.5.
    case TValueType::vaCurrency: return static_cast<double>(IntegerPayload()) / 10000.0;
    default:
        // Integers beyond 2^53 in magnitude may be rounded, since a double cannot hold them all
        // exactly.
        if (IsIntegerKind(FKind))
            return static_cast<double>(IntegerPayload());
        InvalidValue();
    }
}

bool StreamValue::AsBool() const
{
    if (FKind == TValueType::vaTrue)
        return true;
    if (FKind == TValueType::vaFalse)
        return false;
    InvalidValue();
}

std::string StreamValue::AsString() const
{
    // Each kind needs its own conversion to UTF-8. An identifier is refused although its payload
    // is a std::string too.
    switch (FKind) {
    case TValueType::vaString:
    case TValueType::vaLString: return TextEncoding::Latin1ToUtf8(BytesPayload());
    case TValueType::vaUTF8String: return TextEncoding::SanitizeUtf8(BytesPayload());
    case TValueType::vaWString: return TextEncoding::Utf16ToUtf8(WidePayload());
    default: InvalidValue();
    }
}

const std::string& StreamValue::AsIdent() const
{
    if (FKind != TValueType::vaIdent)
        InvalidValue();
    // 8-bit strings use the same payload type, so only the kind check above keeps them from
    // passing as identifiers.
    return BytesPayload();
}

const StreamValue::Names& StreamValue::AsSet() const
{
    if (FKind != TValueType::vaSet)
        InvalidValue();
    return SetPayload();
}

bool StreamValue::operator==(const StreamValue& other) const
{
    // An Int8 5 and an Int16 5 differ, because they are stored differently. Equal kinds also let
    // the accessors below read both sides as the same type.
    if (FKind != other.FKind)
        return false;
    // Floats compare by their bits so that NaNs and signed zeros count as the stored bytes do.
    if (FKind == TValueType::vaSingle)
        return BitCast<std::uint32_t>(SinglePayload()) == BitCast<std::uint32_t>(other.SinglePayload());
    if (FKind == TValueType::vaDouble || FKind == TValueType::vaDate)
        return BitCast<std::uint64_t>(DoublePayload()) == BitCast<std::uint64_t>(other.DoublePayload());
    // Lists and collections compare element by element through this same operator. PropertyRecord
    // leaves out offsets and text places, so a collection read from bytes can equal one parsed
    // from text.
    return FData == other.FData;
}
