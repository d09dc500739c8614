#pragma once

#include "RgbaImage.h"

// The program's one icon picture: a window whose large text box fills it and whose small box and
// button sit at its top right, as the program's own window looks. Drawn from one description in
// unit coordinates at any size, with anti-aliased edges.
class IconDesign {
public:
    static RgbaImage Draw(int size);
};
