/*
 * Builds binary data in memory, byte by byte. The integer writers all end in U8, which keeps the
 * lowest eight bits of its argument.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Appends fixed-width integers in either byte order.
class ByteBuffer {
public:
    void U8(std::uint32_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
    void U16le(std::uint32_t value) { U8(value); U8(value >> 8); }
    // The first call drops the upper half by itself: 0x00012345 is written as 45 23, then 01 00.
    void U32le(std::uint32_t value) { U16le(value); U16le(value >> 16); }
    void U32be(std::uint32_t value) { U8(value >> 24); U8(value >> 16); U8(value >> 8); U8(value); }
    void Text(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void Append(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }

    const std::vector<std::uint8_t>& Bytes() const noexcept { return bytes_; }
    std::size_t Size() const noexcept { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};
