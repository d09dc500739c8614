#include "ui/platform/Mnemonic.h"

namespace Mnemonic {

namespace {
// The bytes of the UTF-8 sequence that starts with lead; a byte that starts none stands alone.
std::size_t SequenceLength(unsigned char lead) noexcept
{
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
}

bool Continues(unsigned char byte) noexcept
{
    return (byte & 0xC0) == 0x80;
}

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

MarkedText Read(std::string_view marked)
{
    MarkedText text;
    text.Plain.reserve(marked.size());
    bool markFound = false;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] != '&') {
            text.Plain += marked[i];
            continue;
        }
        if (++i == marked.size())
            break;
        if (marked[i] == '&' || markFound) {
            text.Plain += marked[i];
            continue;
        }
        markFound = true;
        text.MarkBegin = text.Plain.size();
        const std::size_t length = SequenceLength(static_cast<unsigned char>(marked[i]));
        std::size_t taken = 1;
        while (taken < length && i + taken < marked.size() && Continues(static_cast<unsigned char>(marked[i + taken])))
            ++taken;
        text.Plain.append(marked.substr(i, taken));
        text.MarkEnd = text.Plain.size();
        i += taken - 1;
    }
    return text;
}

std::string PlainText(std::string_view marked)
{
    return Read(marked).Plain;
}

char32_t KeyOf(std::string_view marked)
{
    const MarkedText text = Read(marked);
    return text.MarkEnd > text.MarkBegin ? Folded(CodePointAt(text.Plain, text.MarkBegin)) : 0;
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
