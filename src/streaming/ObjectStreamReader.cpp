/*
 * Decodes a binary component stream by recursive descent over a byte span. Read checks the
 * signature, then ReadObject takes a record's header, properties and children, and each property
 * goes through ReadValue, which picks a decoder by the kind byte and recurses for lists and
 * collections. The methods share one cursor, FPosition, which moves only forward, so the order of
 * the calls is the layout of the format. Open-ended sequences end in a zero byte that the loops
 * peek at and then consume. Malformed input leaves through Fail, which throws, so no partial tree
 * is returned.
 */
#include "streaming/ObjectStreamReader.h"

#include "runtime/BitCast.h"
#include "runtime/Exception.h"
#include "streaming/Identifier.h"

#include <cstring>

namespace {
constexpr std::uint8_t kSignature[] = {'T', 'P', 'F', '0'};
constexpr std::uint8_t kFlagsMarker = 0xF0;
// The three flags together make 7, so of the low four bits only the one worth 8 is refused.
constexpr std::uint8_t kKnownFlags = ffInherited | ffChildPos | ffInline;
}

ObjectRecord ObjectStreamReader::Read(std::span<const std::uint8_t> bytes)
{
    ObjectStreamReader reader(bytes);
    // The size is tested first, so memcmp never reads past a stream shorter than the signature.
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
        reader.Fail(0, "the stream does not start with the signature TPF0");
    reader.FPosition = sizeof kSignature;
    ObjectRecord root = reader.ReadObject(1);
    // The span must hold exactly one root object; even one padding byte after its closing zero is
    // an error.
    if (reader.FPosition != bytes.size())
        reader.Fail(reader.FPosition, "unexpected bytes after the end of the root object");
    return root;
}

ObjectRecord ObjectStreamReader::ReadObject(int depth)
{
    CheckDepth(depth);
    ObjectRecord record;
    record.Offset = FPosition;
    // Without flags, this byte is already the length of the class name, so it is only peeked at.
    // The upper four bits tell the two apart: 0xF2 is a flags byte holding ffChildPos, while 0x07
    // starts a class name of seven characters. A class name of 240 or more characters can
    // therefore not be represented.
    if ((PeekByte() & kFlagsMarker) == kFlagsMarker) {
        const std::size_t at = FPosition;
        const std::uint8_t flags = ReadByte() & 0x0F;
        if (flags & ~kKnownFlags)
            Fail(at, "unknown filer flags");
        if (flags == 0)
            Fail(at, "a filer flags byte that sets no flag");
        record.FilerFlags = flags;
        if (flags & ffChildPos) {
            const std::size_t valueAt = FPosition;
            // The position is stored as a complete value with its own kind byte, so any kind would
            // decode here. The kind is checked afterwards, and valueAt keeps the offset because
            // the cursor has by then passed the value.
            record.ChildPosition = ReadValue(depth);
            if (!IsIntegerKind(record.ChildPosition->Kind()))
                Fail(valueAt, "the child position is not an integer");
        }
    }
    record.ClassName = ReadName("class name", false);
    record.Name = ReadName("component name", true);
    record.Properties = ReadPropertyList(depth);
    // A child starts with a flags byte or the length of a class name that may not be empty,
    // neither of which is zero, so zero can only be the end. A stream cut off here fails in
    // PeekByte instead of looping.
    while (PeekByte() != 0)
        record.Children.push_back(ReadObject(depth + 1));
    // The closing zero has to be consumed here, or the parent's loop would take it for the end of
    // its own children.
    ReadByte();
    return record;
}

std::vector<PropertyRecord> ObjectStreamReader::ReadPropertyList(int depth)
{
    std::vector<PropertyRecord> properties;
    // Property names may not be empty, so a zero where a name's length belongs marks the end of
    // the list.
    while (PeekByte() != 0)
        properties.push_back(ReadProperty(depth));
    ReadByte();
    return properties;
}

PropertyRecord ObjectStreamReader::ReadProperty(int depth)
{
    PropertyRecord property;
    property.Offset = FPosition;
    property.Name = ReadName("property name", false);
    property.Value = ReadValue(depth);
    return property;
}

StreamValue ObjectStreamReader::ReadValue(int depth)
{
    // Saved before ReadKind moves the cursor, so that errors about the kind point at the kind byte
    // and not at the payload.
    const std::size_t kindOffset = FPosition;
    return ReadValueOfKind(ReadKind(), kindOffset, depth);
}

StreamValue ObjectStreamReader::ReadValueOfKind(TValueType kind, std::size_t kindOffset, int depth)
{
    switch (kind) {
    case TValueType::vaNull: Fail(kindOffset, "an end-of-list marker where a value belongs");
    // Lists and collections count on the same depth as objects, so kMaxDepth limits the combined
    // nesting.
    case TValueType::vaList: return ReadList(depth + 1);
    case TValueType::vaInt8: return StreamValue::IntegerOfKind(kind, ReadSigned(1));
    case TValueType::vaInt16: return StreamValue::IntegerOfKind(kind, ReadSigned(2));
    case TValueType::vaInt32: return StreamValue::IntegerOfKind(kind, ReadSigned(4));
    case TValueType::vaInt64: return StreamValue::IntegerOfKind(kind, ReadSigned(8));
    case TValueType::vaExtended: {
        // Checking the whole size first makes a truncated value report the offset where its
        // payload starts, not that of the first missing byte.
        Require(Extended80::kSize);
        Extended80::Bytes bytes;
        for (auto& byte : bytes)
            byte = ReadByte();
        return StreamValue::Extended(Extended80(bytes));
    }
    case TValueType::vaSingle:
        return StreamValue::Single(BitCast<float>(static_cast<std::uint32_t>(ReadUnsigned(4))));
    case TValueType::vaDouble: return StreamValue::Double(BitCast<double>(ReadUnsigned(8)));
    case TValueType::vaDate: return StreamValue::Date(BitCast<double>(ReadUnsigned(8)));
    // The currency stays the raw signed 64-bit integer; no scaling happens here.
    case TValueType::vaCurrency: return StreamValue::Currency(ReadSigned(8));
    case TValueType::vaString: return StreamValue::ByteString(kind, ReadShortBytes());
    case TValueType::vaLString:
    case TValueType::vaUTF8String: {
        const std::uint32_t count = ReadCount(1, "string");
        return StreamValue::ByteString(kind, ReadBytes(count, "string"));
    }
    case TValueType::vaWString: {
        // The count is in 16-bit units, not bytes. ReadCount has made sure that twice as many
        // bytes remain before the string is allocated.
        const std::uint32_t count = ReadCount(2, "wide string");
        std::u16string units(count, u'\0');
        for (char16_t& unit : units)
            unit = static_cast<char16_t>(ReadUnsigned(2));
        return StreamValue::WideString(std::move(units));
    }
    case TValueType::vaIdent: {
        const std::size_t at = FPosition;
        std::string name = ReadShortBytes();
        if (!Identifier::IsValid(name))
            Fail(at, "an identifier value that is not an identifier");
        return StreamValue::Ident(std::move(name));
    }
    case TValueType::vaFalse: return StreamValue::Boolean(false);
    case TValueType::vaTrue: return StreamValue::Boolean(true);
    case TValueType::vaNil: return StreamValue::Nil();
    case TValueType::vaBinary: {
        const std::uint32_t count = ReadCount(1, "binary value");
        const std::string bytes = ReadBytes(count, "binary value");
        return StreamValue::Binary(StreamValue::Bytes(bytes.begin(), bytes.end()));
    }
    case TValueType::vaSet: return ReadSet();
    case TValueType::vaCollection: return ReadCollection(depth + 1);
    }
    // Each case above returns or throws, so only a kind without a case gets here.
    Fail(kindOffset, "unknown value kind");
}

StreamValue ObjectStreamReader::ReadList(int depth)
{
    CheckDepth(depth);
    StreamValue::List values;
    // Each value starts with its kind byte, and zero is no value's kind, so it can serve as the
    // end marker.
    while (PeekByte() != 0)
        values.push_back(ReadValue(depth));
    ReadByte();
    return StreamValue::MakeList(std::move(values));
}

StreamValue ObjectStreamReader::ReadCollection(int depth)
{
    CheckDepth(depth);
    StreamValue::Items items;
    while (PeekByte() != 0) {
        CollectionItem item;
        const std::size_t orderAt = FPosition;
        // An item is an optional integer value, a list marker, then a property list. Peeking
        // leaves the byte in place, so an item without an order goes straight on to the marker
        // test. orderAt is the start of the item, and a bad marker is reported there even when an
        // order came before it.
        const auto kind = static_cast<TValueType>(PeekByte());
        if (IsIntegerKind(kind))
            item.Order = ReadValue(depth);
        if (ReadByte() != static_cast<std::uint8_t>(TValueType::vaList))
            Fail(orderAt, "a collection item that does not start with a list marker");
        item.Properties = ReadPropertyList(depth);
        items.push_back(std::move(item));
    }
    ReadByte();
    return StreamValue::Collection(std::move(items));
}

StreamValue ObjectStreamReader::ReadSet()
{
    StreamValue::Names elements;
    // An element is a short string, so a zero length byte ends the set and an empty element cannot
    // occur.
    while (PeekByte() != 0) {
        const std::size_t at = FPosition;
        std::string element = ReadShortBytes();
        if (!Identifier::IsValid(element))
            Fail(at, "a set element that is not an identifier");
        elements.push_back(std::move(element));
    }
    ReadByte();
    return StreamValue::Set(std::move(elements));
}

TValueType ObjectStreamReader::ReadKind()
{
    const std::size_t at = FPosition;
    const std::uint8_t kind = ReadByte();
    if (kind > kLastValueType)
        Fail(at, "unknown value kind " + std::to_string(kind));
    return static_cast<TValueType>(kind);
}

std::string ObjectStreamReader::ReadName(std::string_view what, bool mayBeEmpty)
{
    const std::size_t at = FPosition;
    std::string name = ReadShortBytes();
    // A component may be unnamed, stored as a single zero length byte; class and property names go
    // on to the identifier check.
    if (name.empty() && mayBeEmpty)
        return name;
    if (!Identifier::IsValid(name))
        Fail(at, "a " + std::string(what) + " that is not an identifier");
    return name;
}

std::string ObjectStreamReader::ReadShortBytes()
{
    const std::uint8_t length = ReadByte();
    return ReadBytes(length, "string");
}

std::string ObjectStreamReader::ReadBytes(std::size_t count, std::string_view what)
{
    // Compares with the bytes remaining, since FPosition + count could wrap around. The
    // subtraction cannot, because each advance of FPosition is checked first and never takes it
    // past the end.
    if (count > FBytes.size() - FPosition)
        Fail(FPosition, "a " + std::string(what) + " that runs past the end of the stream");
    std::string bytes(reinterpret_cast<const char*>(FBytes.data() + FPosition), count);
    FPosition += count;
    return bytes;
}

std::uint32_t ObjectStreamReader::ReadCount(std::size_t unitSize, std::string_view what)
{
    const std::size_t at = FPosition;
    const auto count = static_cast<std::uint32_t>(ReadUnsigned(4));
    // Dividing the remainder avoids an overflow in count * unitSize. With 11 bytes left and units
    // of 2, at most 5 units pass.
    if (count > (FBytes.size() - FPosition) / unitSize)
        Fail(at, "a " + std::string(what) + " length that runs past the end of the stream");
    return count;
}

std::uint64_t ObjectStreamReader::ReadUnsigned(std::size_t size)
{
    Require(size);
    std::uint64_t value = 0;
    // The lowest byte comes first whatever the machine's own byte order: 34 12 gives 0x1234. The
    // size may be at most 8, the width of the result.
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(FBytes[FPosition + i]) << (8 * i);
    FPosition += size;
    return value;
}

std::int64_t ObjectStreamReader::ReadSigned(std::size_t size)
{
    const std::uint64_t value = ReadUnsigned(size);
    // The shift moves the stored sign bit to the top, and the shift back copies it down: for size
    // 1, the byte FE goes up by 56 bits and comes back as -2. The size must be 1 to 8, as 0 would
    // shift by the full 64 bits.
    const unsigned unused = static_cast<unsigned>(64 - 8 * size);
    // Sign-extend from the stored width.
    return static_cast<std::int64_t>(value << unused) >> unused;
}

std::uint8_t ObjectStreamReader::ReadByte()
{
    Require(1);
    return FBytes[FPosition++];
}

std::uint8_t ObjectStreamReader::PeekByte() const
{
    Require(1);
    return FBytes[FPosition];
}

void ObjectStreamReader::Require(std::size_t count) const
{
    if (count > FBytes.size() - FPosition)
        Fail(FPosition, "unexpected end of the stream");
}

void ObjectStreamReader::CheckDepth(int depth) const
{
    // Bounds the recursion, and with it the stack used: level 32 passes and level 33 fails.
    if (depth > kMaxDepth)
        Fail(FPosition, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

void ObjectStreamReader::Fail(std::size_t offset, std::string_view what) const
{
    throw MalformedStreamError(offset, what);
}
