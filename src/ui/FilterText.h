#pragma once

#include "ui/platform/NativeFileDialog.h"

#include <string>
#include <string_view>
#include <vector>

// The text of a file dialog's Filter: descriptions and their patterns, all separated by '|', the
// patterns of one description by ';'. An empty text has no filters.
namespace FilterText {
inline constexpr std::string_view Shape = "a filter: descriptions and their patterns, separated by vertical bars";

// What is wrong with the text, as "a text whose filter 2 ('All files') has no patterns"; empty when
// nothing is.
std::string Problem(std::string_view text);
// The filters of a text (EArgumentException naming the problem when it has one).
std::vector<FileFilter> Parse(std::string_view text);
}
