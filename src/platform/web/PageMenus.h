#pragma once

#include <cstddef>

namespace page {

// What an entry handed to the page is besides its text, as bits; the page knows these under the
// same names.
enum class MenuEntryFlag { Separator = 1, Checked = 2, Disabled = 4 };

} // namespace page

// The calls into the page's menus: menus.js defines each under the same name, and only a program
// that creates menus links them. The entries of a menu cross one by one in the tree's order, each
// with its depth (0 for a top-level entry), until the next call of the two after it takes them all.
extern "C" {

// caption: the text without its marks, [markBegin, markEnd) the character it underlines; flags:
// MenuEntryFlag bits.
void page_menu_entry(int depth, int id, const char* caption, std::size_t captionLength, std::size_t markBegin,
                     std::size_t markEnd, const char* shortCut, std::size_t shortCutLength, int flags);
// The entries handed over become the form's menu bar; none removes it.
void page_menu_set_bar(int form);
// The entries handed over open as a popup menu at a point of the form's client area, in CSS pixels.
void page_menu_popup(int form, int x, int y);
}
