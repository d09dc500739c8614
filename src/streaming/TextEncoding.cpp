/*
 * Converts between UTF-8, UTF-16 and Latin-1 one code point at a time. DecodeUtf8 alone judges
 * whether UTF-8 bytes are valid; AppendUtf8 and AppendUtf16 write what they are given, so
 * surrogates have to be replaced before they get there. After an invalid byte the UTF-8 loops put
 * in U+FFFD and move on by one, which guarantees progress and lets them pick up at the next valid
 * sequence.
 */
#include "streaming/TextEncoding.h"

namespace TextEncoding {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

bool IsSurrogate(char32_t unit) noexcept
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    // Each continuation byte carries six bits and the lead byte the rest: U+20AC becomes E2 82 AC.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t cp)
{
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
        return;
    }
    // The 20 bits above 0x10000 are split in two halves of ten: U+10348 becomes D800 DF48.
    out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
}

std::u16string Utf8ToUtf16(std::string_view bytes)
{
    std::u16string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::optional<DecodedCodePoint> decoded = DecodeUtf8(bytes, i);
        AppendUtf16(out, decoded ? decoded->Value : kReplacement);
        // E2 82 41 gives two U+FFFD and then the letter A, since 41 is not swallowed with the
        // broken sequence.
        i += decoded ? decoded->Length : 1;
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string out;
    // A Latin-1 byte equals its code point, so E9 becomes C3 A9. Reading it as unsigned keeps
    // bytes above 7F from turning negative.
    for (unsigned char byte : bytes)
        AppendUtf8(out, byte);
    return out;
}

std::string Utf16ToUtf8(std::u16string_view units)
{
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // A high surrogate at the end, or before anything but a low one, falls to the else branch
        // and is replaced alone; the next unit is then looked at afresh.
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, IsSurrogate(unit) ? kReplacement : unit);
        }
    }
    return out;
}

std::string SanitizeUtf8(std::string_view bytes)
{
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        if (auto decoded = DecodeUtf8(bytes, i)) {
            out.append(bytes.substr(i, decoded->Length));
            i += decoded->Length;
        } else {
            AppendUtf8(out, kReplacement);
            ++i;
        }
    }
    return out;
}

std::optional<DecodedCodePoint> DecodeUtf8(std::string_view bytes, std::size_t at)
{
    // The index must be below the size, as the loops that call this ensure; it is not checked
    // here.
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return DecodedCodePoint{lead, 1};
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The top bits of the lead byte give the length, and minimum is the lowest code point that
    // needs that length.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the input is refused before the loop can read past it.
    if (bytes.size() - at < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below its minimum 0x80; ED A0 80 gives the surrogate D800; F4 90 80 80
    // gives 0x110000. All three are refused.
    if (cp < minimum || cp > 0x10FFFF || IsSurrogate(cp))
        return std::nullopt;
    return DecodedCodePoint{cp, length};
}

}
