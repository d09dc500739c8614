#pragma once

#include "streaming/ObjectRecord.h"

#include <cstdint>
#include <vector>

// Encodes an object tree as a binary component stream. Every value keeps the kind the tree gives
// it (build integers with StreamValue::Integer to get the narrowest kind). A tree that cannot be
// encoded (a name that is not an identifier, a string longer than its kind holds) gives an
// EWriteError.
class ObjectStreamWriter {
public:
    static std::vector<std::uint8_t> Write(const ObjectRecord& root);

private:
    void WriteObject(const ObjectRecord& record);
    void WritePropertyList(const std::vector<PropertyRecord>& properties);
    void WriteValue(const StreamValue& value);
    void WriteName(const std::string& name, bool mayBeEmpty);
    void WriteShortBytes(const std::string& bytes);
    void WriteCount(std::size_t count);
    void WriteUnsigned(std::uint64_t value, std::size_t size);
    void WriteKind(TValueType kind);

    std::vector<std::uint8_t> FBytes;
};
