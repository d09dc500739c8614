#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text the program counts: one sentence repeated without end, cut at byte offsets. Any
// stretch of it can be made on its own, so the worker makes and counts it a chunk at a time.
std::string GeneratedText(std::uint64_t offset, std::size_t size);

// Counts the words (runs of characters other than spaces and line breaks) of consecutive chunks
// of one text: a word that a chunk's end cuts in two counts once.
class WordCounter {
public:
    void Add(std::string_view chunk) noexcept;
    std::uint64_t Words() const noexcept { return FWords; }

private:
    std::uint64_t FWords = 0;
    bool FInWord = false;
};

// The number with a comma between groups of three digits: 12345678 gives "12,345,678".
std::string Grouped(std::uint64_t number);
