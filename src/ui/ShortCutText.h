#pragma once

#include "ui/platform/Keys.h"

#include <string>
#include <string_view>

// The text of a shortcut as menus show it and descriptions store it: the modifiers in the order
// Shift, Ctrl, Alt, then the key, joined by '+' ("Shift+Ctrl+S", "F1", "Del"). Reading ignores case,
// spaces around the parts and the order of the modifiers; the empty text is no shortcut (0).

// Why text names no shortcut, in words that quote it; empty when it names one.
std::string ShortCutProblem(std::string_view text);
// The shortcut text names; EConvertError with ShortCutProblem's words when it names none.
TShortCut TextToShortCut(std::string_view text);
// The text of a shortcut; empty for 0 and for a key the library has no name for.
std::string ShortCutToText(TShortCut shortCut);
