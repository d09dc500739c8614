#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A label's text marks its mnemonic with '&' before the letter; "&&" is a plain '&'. The library
// and every platform read the marks by these two rules.
namespace Mnemonic {

// A label's text as shown: the marks removed ("&&" a plain '&') and the byte range of the character
// the first mark underlines (empty when none), in the same UTF-8 text.
struct MarkedText {
    std::string Plain;
    std::size_t MarkBegin = 0;
    std::size_t MarkEnd = 0;
    bool operator==(const MarkedText&) const = default;
};

MarkedText Read(std::string_view marked);

// The text as shown and as the accessible name: the marks removed, "&&" as '&'.
std::string PlainText(std::string_view marked);

// The marked character, in the lower case Folded gives; 0 when the text marks none. A text with
// several marks takes the first.
char32_t KeyOf(std::string_view marked);

// A letter in lower case (Latin, Greek and Cyrillic capitals); any other character as it is.
char32_t Folded(char32_t key) noexcept;

}
