#pragma once

#include "streaming/ObjectRecord.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Decodes a binary component stream ("TPF0", then the root object record, then nothing) into an
// object tree. Every malformed input gives an EReadError naming the byte offset; nothing is
// allocated from a stored length before that length is checked against the bytes remaining.
class ObjectStreamReader {
public:
    // Deeper nesting of objects, or of lists and collections, than any real form uses.
    static constexpr int kMaxDepth = 32;

    static ObjectRecord Read(std::span<const std::uint8_t> bytes);

private:
    explicit ObjectStreamReader(std::span<const std::uint8_t> bytes) : FBytes(bytes) {}

    ObjectRecord ReadObject(int depth);
    PropertyRecord ReadProperty(int depth);
    StreamValue ReadValue(int depth);
    StreamValue ReadValueOfKind(TValueType kind, std::size_t kindOffset, int depth);
    StreamValue ReadList(int depth);
    StreamValue ReadCollection(int depth);
    StreamValue ReadSet();
    std::vector<PropertyRecord> ReadPropertyList(int depth);
    TValueType ReadKind();
    std::string ReadName(std::string_view what, bool mayBeEmpty);
    std::string ReadShortBytes();
    std::string ReadBytes(std::size_t count, std::string_view what);
    std::uint32_t ReadCount(std::size_t unitSize, std::string_view what);
    std::uint64_t ReadUnsigned(std::size_t size);
    std::int64_t ReadSigned(std::size_t size);
    std::uint8_t ReadByte();
    std::uint8_t PeekByte() const;
    void Require(std::size_t count) const;
    void CheckDepth(int depth) const;
    [[noreturn]] void Fail(std::size_t offset, std::string_view what) const;

    std::span<const std::uint8_t> FBytes;
    std::size_t FPosition = 0;
};
