/*
 * Encodes an object tree by walking it depth first and appending to one buffer, FBytes.
 * WriteObject puts down a record's header, properties and children, and WriteValue writes a kind
 * byte followed by the payload, calling itself for nested values. Checks run during the walk, not
 * before it, so a throw may come after bytes were appended; the buffer is then discarded with the
 * local writer. The output has to follow the order in which ObjectStreamReader consumes it.
 */
#include "streaming/ObjectStreamWriter.h"

#include "runtime/BitCast.h"
#include "runtime/Exception.h"
#include "streaming/Identifier.h"

#include <limits>

std::vector<std::uint8_t> ObjectStreamWriter::Write(const ObjectRecord& root)
{
    ObjectStreamWriter writer;
    writer.FBytes = {'T', 'P', 'F', '0'};
    writer.WriteObject(root);
    // FBytes is a member, not a local variable, so without the move the whole buffer would be
    // copied.
    return std::move(writer.FBytes);
}

void ObjectStreamWriter::WriteObject(const ObjectRecord& record)
{
    const bool childPosFlag = record.FilerFlags && (*record.FilerFlags & ffChildPos);
    // The reader learns from the flag alone whether a position follows, so a mismatch would shift
    // everything after it.
    if (childPosFlag != record.ChildPosition.has_value())
        throw EWriteError("Object " + record.Name + ": the child position and the ffChildPos flag disagree");
    if (record.FilerFlags) {
        // Zero is refused as well, because the reader rejects a flags byte that sets no flag; a
        // record without flags leaves FilerFlags empty.
        if (*record.FilerFlags == 0 || (*record.FilerFlags & ~(ffInherited | ffChildPos | ffInline)))
            throw EWriteError("Object " + record.Name + ": invalid filer flags");
        // For example, ffInherited with ffChildPos is 3 and is written as 0xF3.
        FBytes.push_back(static_cast<std::uint8_t>(0xF0 | *record.FilerFlags));
    }
    if (record.ChildPosition) {
        if (!IsIntegerKind(record.ChildPosition->Kind()))
            throw EWriteError("Object " + record.Name + ": the child position is not an integer");
        WriteValue(*record.ChildPosition);
    }
    // A length of 0xF0 or more where a record starts would read back as a filer flags byte.
    if (record.ClassName.size() >= 0xF0)
        throw EWriteError("A class name holds at most 239 characters");
    // The class name may not be empty: its zero length byte would read back as the end of the
    // parent's children.
    WriteName(record.ClassName, false);
    WriteName(record.Name, true);
    WritePropertyList(record.Properties);
    for (const ObjectRecord& child : record.Children)
        WriteObject(child);
    // Ends the children, even when there are none. A record with no properties and no children
    // thus closes with two zero bytes, the first from WritePropertyList.
    FBytes.push_back(0);
}

void ObjectStreamWriter::WritePropertyList(const std::vector<PropertyRecord>& properties)
{
    for (const PropertyRecord& property : properties) {
        WriteName(property.Name, false);
        WriteValue(property.Value);
    }
    FBytes.push_back(0);
}

void ObjectStreamWriter::WriteValue(const StreamValue& value)
{
    const TValueType kind = value.Kind();
    WriteKind(kind);
    switch (kind) {
    case TValueType::vaNull: throw EWriteError("vaNull is not a value");
    // The cast keeps the two's complement bits and WriteUnsigned takes the low bytes, so -2
    // becomes FE here and FE FF as a vaInt16.
    case TValueType::vaInt8: WriteUnsigned(static_cast<std::uint64_t>(value.IntegerPayload()), 1); break;
    case TValueType::vaInt16: WriteUnsigned(static_cast<std::uint64_t>(value.IntegerPayload()), 2); break;
    case TValueType::vaInt32: WriteUnsigned(static_cast<std::uint64_t>(value.IntegerPayload()), 4); break;
    case TValueType::vaInt64:
    case TValueType::vaCurrency: WriteUnsigned(static_cast<std::uint64_t>(value.IntegerPayload()), 8); break;
    case TValueType::vaExtended:
        FBytes.insert(FBytes.end(), value.ExtendedPayload().RawBytes().begin(), value.ExtendedPayload().RawBytes().end());
        break;
    case TValueType::vaSingle: WriteUnsigned(BitCast<std::uint32_t>(value.SinglePayload()), 4); break;
    case TValueType::vaDouble:
    case TValueType::vaDate: WriteUnsigned(BitCast<std::uint64_t>(value.DoublePayload()), 8); break;
    case TValueType::vaString: WriteShortBytes(value.BytesPayload()); break;
    case TValueType::vaIdent: WriteName(value.BytesPayload(), false); break;
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
        WriteCount(value.BytesPayload().size());
        FBytes.insert(FBytes.end(), value.BytesPayload().begin(), value.BytesPayload().end());
        break;
    case TValueType::vaWString:
        // The count is in 16-bit units: three units give a count of 3 followed by 6 bytes.
        WriteCount(value.WidePayload().size());
        for (char16_t unit : value.WidePayload())
            WriteUnsigned(unit, 2);
        break;
    // The kind byte already says everything, so no payload follows.
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil: break;
    case TValueType::vaBinary:
        WriteCount(value.BinaryPayload().size());
        FBytes.insert(FBytes.end(), value.BinaryPayload().begin(), value.BinaryPayload().end());
        break;
    case TValueType::vaSet:
        for (const std::string& element : value.SetPayload())
            WriteName(element, false);
        FBytes.push_back(0);
        break;
    case TValueType::vaList:
        for (const StreamValue& item : value.ListPayload())
            WriteValue(item);
        // An item can't be mistaken for this end marker, as a vaNull item throws above.
        FBytes.push_back(0);
        break;
    case TValueType::vaCollection:
        for (const CollectionItem& item : value.ItemsPayload()) {
            if (item.Order) {
                // The reader recognises an order by its integer kind; with another kind it would
                // look for the list marker in the order's place.
                if (!IsIntegerKind(item.Order->Kind()))
                    throw EWriteError("A collection item's order is not an integer");
                WriteValue(*item.Order);
            }
            // Written with or without an order, since it is what starts the item's property list.
            // Its zero ends the properties, and the one after the loop ends the collection.
            WriteKind(TValueType::vaList);
            WritePropertyList(item.Properties);
        }
        FBytes.push_back(0);
        break;
    }
}

void ObjectStreamWriter::WriteName(const std::string& name, bool mayBeEmpty)
{
    // An empty name passes only where the caller allows it, which is for component names.
    if (!(name.empty() && mayBeEmpty) && !Identifier::IsValid(name))
        throw EWriteError("'" + name + "' is not an identifier");
    WriteShortBytes(name);
}

void ObjectStreamWriter::WriteShortBytes(const std::string& bytes)
{
    // The length has to fit the single byte in front of the text; a longer one would be cut off by
    // the cast below.
    if (bytes.size() > 0xFF)
        throw EWriteError("A short string holds at most 255 bytes");
    FBytes.push_back(static_cast<std::uint8_t>(bytes.size()));
    FBytes.insert(FBytes.end(), bytes.begin(), bytes.end());
}

void ObjectStreamWriter::WriteCount(std::size_t count)
{
    // The count is stored in four bytes, so a larger one would lose its upper bits.
    if (count > std::numeric_limits<std::uint32_t>::max())
        throw EWriteError("A value longer than 4 GiB");
    WriteUnsigned(count, 4);
}

void ObjectStreamWriter::WriteUnsigned(std::uint64_t value, std::size_t size)
{
    // Lowest byte first, as ReadUnsigned expects: 0x1234 with size 2 gives 34 12. Bits above the
    // size are dropped without an error, so the caller must pass a value that fits.
    for (std::size_t i = 0; i < size; ++i)
        FBytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ObjectStreamWriter::WriteKind(TValueType kind)
{
    FBytes.push_back(static_cast<std::uint8_t>(kind));
}
