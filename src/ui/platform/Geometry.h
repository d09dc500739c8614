#pragma once

// Logical units: one unit is one pixel at 96 DPI.
struct TPointF {
    float X = 0;
    float Y = 0;
    bool operator==(const TPointF&) const = default;
};

struct TRectF {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const TRectF&) const = default;
    bool Contains(TPointF p) const noexcept
    {
        return p.X >= Left && p.X < Left + Width && p.Y >= Top && p.Y < Top + Height;
    }
};

// A client area in whole logical units.
struct ClientSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const ClientSize&) const = default;
};

// A top-level window's sizes in whole logical units, as the window system reported them.
struct WindowSizes {
    ClientSize Outer;
    ClientSize Client;
    // Minimised: the sizes are those of the minimised window, not of its restored client area.
    bool Minimized = false;
    bool operator==(const WindowSizes&) const = default;
};

// A rectangle in whole logical units.
struct WholeRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const WholeRect&) const = default;
};

// Where a window system that places in whole units puts bounds: each edge rounded to the nearest
// whole unit (halves away from zero) and the size the distance between the rounded edges, so
// neighbouring controls never gain or lose a gap by rounding.
WholeRect RoundToWholeUnits(const TRectF& bounds);
