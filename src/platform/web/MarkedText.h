#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A label's text as the page shows it: the '&' marks removed ("&&" a plain '&') and the byte range
// of the character the first mark underlines (empty when none), in the same UTF-8 text.
struct MarkedText {
    std::string Plain;
    std::size_t MarkBegin = 0;
    std::size_t MarkEnd = 0;
    bool operator==(const MarkedText&) const = default;
};

MarkedText ReadMarks(std::string_view marked);
