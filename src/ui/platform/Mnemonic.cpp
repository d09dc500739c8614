#include "ui/platform/Mnemonic.h"

namespace Mnemonic {

namespace {
// The code point that starts at text[at]; bytes that do not start a well-formed sequence stand for
// themselves.
char32_t CodePointAt(std::string_view text, std::size_t at) noexcept
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length <= 1 || at + static_cast<std::size_t>(length) > text.size())
        return lead;
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next >> 6) != 0x2)
            return lead;
        point = (point << 6) | (next & 0x3F);
    }
    return point;
}
}

std::string PlainText(std::string_view marked)
{
    std::string plain;
    plain.reserve(marked.size());
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == '&' && i + 1 < marked.size())
            ++i;
        else if (marked[i] == '&')
            continue;
        plain += marked[i];
    }
    return plain;
}

char32_t KeyOf(std::string_view marked)
{
    for (std::size_t i = 0; i + 1 < marked.size(); ++i) {
        if (marked[i] != '&')
            continue;
        if (marked[i + 1] != '&')
            return Folded(CodePointAt(marked, i + 1));
        ++i;
    }
    return 0;
}

char32_t Folded(char32_t key) noexcept
{
    // Capitals of the Latin, Greek and Cyrillic letters a keyboard types without a dead key.
    if ((key >= U'A' && key <= U'Z') || (key >= 0xC0 && key <= 0xDE && key != 0xD7) ||
        (key >= 0x391 && key <= 0x3AB && key != 0x3A2) || (key >= 0x410 && key <= 0x42F))
        return key + 0x20;
    if (key >= 0x400 && key <= 0x40F)
        return key + 0x50;
    return key;
}

}
