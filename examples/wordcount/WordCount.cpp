/*
 * Makes the sample text, counts its words and formats numbers, with nothing shared between chunks
 * except WordCounter's state.
 */
#include "WordCount.h"

namespace {
constexpr std::string_view kSentence = "the quick brown fox jumps over the lazy dog\n";
}

std::string GeneratedText(std::uint64_t offset, std::size_t size)
{
    std::string text;
    text.reserve(size);
    // The sentence has 44 bytes, so offset 100 starts at byte 12 of it; later rounds start at 0.
    std::size_t from = offset % kSentence.size();
    while (text.size() < size) {
        text += kSentence.substr(from, size - text.size());
        from = 0;
    }
    return text;
}

void WordCounter::Add(std::string_view chunk) noexcept
{
    for (const char c : chunk) {
        const bool space = c == ' ' || c == '\n';
        if (!space && !FInWord)
            ++FWords;
        // Kept between calls, so a word continued in the next chunk is not counted again.
        FInWord = !space;
    }
}

std::string Grouped(std::uint64_t number)
{
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes where a multiple of three digits remains: 12345 gets one before the 3.
        if (at > 0 && (digits.size() - at) % 3 == 0)
            grouped += ',';
        grouped += digits[at];
    }
    return grouped;
}
