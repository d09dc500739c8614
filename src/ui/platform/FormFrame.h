#pragma once

#include "ui/platform/SmallSet.h"

#include <cstdint>

// At the boundary, beside the other values a form hands its window: what the window's frame looks
// like and how it stacks (NativeFormWindow::SetFrame).

// The window's border. Sizeable: a caption and a sizing border; Single: a caption and a thin border
// that does not size; Dialog: a dialog's frame that does not size, with no minimise or maximise box;
// None: neither caption nor border.
enum class TFormBorderStyle : std::uint8_t { None, Single, Sizeable, Dialog };

// A box of the caption bar.
enum TBorderIcon : std::uint8_t { biSystemMenu = 0, biMinimize = 1, biMaximize = 2, biHelp = 3 };

// A set of caption boxes in one byte.
class TBorderIcons : public TSmallSet<TBorderIcons, TBorderIcon, biHelp> {
public:
    // [biSystemMenu, biMinimize, biMaximize]: a form's boxes unless it says otherwise.
    static constexpr TBorderIcons Default() noexcept
    {
        return TBorderIcons().Include(biSystemMenu).Include(biMinimize).Include(biMaximize);
    }
};

// Normal: stacked with the program's other windows; StayOnTop: above every window that is not.
enum class TFormStyle : std::uint8_t { Normal, StayOnTop };

// The frame a form asks its window for; the defaults are those of a form that stores none.
struct FormFrame {
    TFormBorderStyle BorderStyle = TFormBorderStyle::Sizeable;
    TBorderIcons BorderIcons = TBorderIcons::Default();
    TFormStyle FormStyle = TFormStyle::Normal;

    // Whether the user can size the window by its border (and maximise it).
    constexpr bool Sizeable() const noexcept { return BorderStyle == TFormBorderStyle::Sizeable; }
    // Whether the caption shows the box; a dialog's frame and a borderless window show no minimise
    // or maximise box, and one without the system menu shows no box at all.
    constexpr bool Shows(TBorderIcon icon) const noexcept
    {
        if (BorderStyle == TFormBorderStyle::None || !BorderIcons.Contains(biSystemMenu))
            return false;
        if (BorderStyle == TFormBorderStyle::Dialog && (icon == biMinimize || icon == biMaximize))
            return false;
        return BorderIcons.Contains(icon);
    }
    constexpr bool operator==(const FormFrame&) const = default;
};
