/*
 * Splits a label's text into the bytes to show and the range of its marked character, in one pass.
 * Bytewise copying keeps other characters whole, since '&' never occurs inside a UTF-8 sequence.
 * For "E&xit" Plain is "Exit" and the range [1, 2).
 */
#include "platform/web/MarkedText.h"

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

} // namespace

MarkedText ReadMarks(std::string_view marked)
{
    MarkedText text;
    text.Plain.reserve(marked.size());
    bool markFound = false;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] != '&') {
            text.Plain += marked[i];
            continue;
        }
        // A lone '&' at the end is dropped.
        if (++i == marked.size())
            break;
        // "&&" doesn't use up the mark; later marks lose only their '&'.
        if (marked[i] == '&' || markFound) {
            text.Plain += marked[i];
            continue;
        }
        markFound = true;
        text.MarkBegin = text.Plain.size();
        std::size_t length = SequenceLength(static_cast<unsigned char>(marked[i]));
        std::size_t taken = 1;
        // A sequence cut short ends at the first byte that doesn't continue it.
        while (taken < length && i + taken < marked.size() && Continues(static_cast<unsigned char>(marked[i + taken])))
            ++taken;
        text.Plain.append(marked.substr(i, taken));
        text.MarkEnd = text.Plain.size();
        i += taken - 1;
    }
    return text;
}
