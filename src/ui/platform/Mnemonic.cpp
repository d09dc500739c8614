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
    return key >= U'A' && key <= U'Z' ? key - U'A' + U'a' : key;
}

}
