#pragma once

#include <string>
#include <string_view>

// A label's text marks its mnemonic with '&' before the letter; "&&" is a plain '&'. The library
// and every platform read the marks by these two rules.
namespace Mnemonic {

// The text as shown and as the accessible name: the marks removed, "&&" as '&'.
std::string PlainText(std::string_view marked);

// The marked character, in the lower case Folded gives; 0 when the text marks none. A text with
// several marks takes the first.
char32_t KeyOf(std::string_view marked);

// A letter in lower case (Latin, Greek and Cyrillic capitals); any other character as it is.
char32_t Folded(char32_t key) noexcept;

}
