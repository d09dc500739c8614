#pragma once

#include <windows.h>

#include <string>

// Reads the main form's window and its three native controls from outside, in pixels relative to
// the form's client area.
struct ControlRects {
    RECT Memo{};
    RECT Edit{};
    RECT Button{};
};

class FormProbe {
public:
    explicit FormProbe(HWND form);

    HWND Form() const noexcept { return form_; }
    HWND Memo() const noexcept { return memo_; }
    HWND Edit() const noexcept { return edit_; }
    HWND Button() const noexcept { return button_; }
    bool FoundControls() const noexcept { return memo_ && edit_ && button_; }

    SIZE ClientSize() const;
    ControlRects Rects() const;
    HWND Focus() const;
    // The active window of the form's thread.
    HWND Active() const;
    // The pixel rectangles the anchor rules give for a client area of clientWidth × clientHeight
    // pixels at the given scale.
    static ControlRects Expected(int clientWidth, int clientHeight, int scale);
    static bool Same(const ControlRects& a, const ControlRects& b);
    static std::string Describe(const RECT& r);

private:
    HWND form_ = nullptr;
    HWND memo_ = nullptr;
    HWND edit_ = nullptr;
    HWND button_ = nullptr;
};

// A child window's rectangle in pixels relative to its parent's client area.
RECT RectInClient(HWND parent, HWND child);
// Sizes the form's window from outside so that its client area measures width × height pixels.
void ResizeClientTo(HWND form, int width, int height);
