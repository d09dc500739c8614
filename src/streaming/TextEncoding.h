#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Conversions between the encodings a stream's strings use and UTF-8.
namespace TextEncoding {

void AppendUtf8(std::string& out, char32_t codePoint);
// A code point above U+FFFF becomes a surrogate pair.
void AppendUtf16(std::u16string& out, char32_t codePoint);
std::string Latin1ToUtf8(std::string_view bytes);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);
// Each byte of an invalid sequence becomes U+FFFD, as in SanitizeUtf8.
std::u16string Utf8ToUtf16(std::string_view bytes);
// Valid UTF-8 is kept; each byte of an invalid sequence becomes U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

struct DecodedCodePoint {
    char32_t Value;
    std::size_t Length;
};
// The code point that starts at `at`, or nothing when the bytes there are not valid UTF-8
// (overlong forms, surrogates and values above U+10FFFF are invalid).
std::optional<DecodedCodePoint> DecodeUtf8(std::string_view bytes, std::size_t at);

bool IsSurrogate(char32_t unit) noexcept;

}
