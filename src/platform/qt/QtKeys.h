#pragma once

#include "ui/platform/Keys.h"

class QKeyEvent;

// The key as the form's shortcuts name it, when it is one the form is offered: a key with Ctrl or
// Alt, or a function key. 0 for any other key, a lone modifier, or a key the numbering lacks.
TShortCut ShortCutOf(const QKeyEvent& event);
