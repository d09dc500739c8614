/*
 * Finds a form's memo, edit and button among its child windows once, at construction, then reads
 * rectangles, client size, focus and activation afresh from the system at each call. Expected
 * computes where the controls should be, Rects measures where they are, and Same compares the two.
 * ResizeClientTo changes the window between such measurements.
 */
#include "FormProbe.h"

#include "Form1Expected.h"
#include "RunningApp.h"

FormProbe::FormProbe(HWND form) : form_(form)
{
    // Visits direct children only. A later match replaces an earlier one, and a control that is
    // not found leaves its handle null, which FoundControls reports.
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring name = ClassOf(child);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        // Push buttons only: a check box is a button window too.
        if (_wcsicmp(name.c_str(), L"Button") == 0 && (style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON)
            button_ = child;
        else if (_wcsicmp(name.c_str(), L"Edit") == 0)
            (style & ES_MULTILINE ? memo_ : edit_) = child;
    }
}

SIZE FormProbe::ClientSize() const
{
    RECT client{};
    GetClientRect(form_, &client);
    return {client.right, client.bottom};
}

ControlRects FormProbe::Rects() const
{
    return {RectInClient(form_, memo_), RectInClient(form_, edit_), RectInClient(form_, button_)};
}

HWND FormProbe::Focus() const
{
    return ThreadInfoOf(form_).hwndFocus;
}

HWND FormProbe::Active() const
{
    return ThreadInfoOf(form_).hwndActive;
}

ControlRects FormProbe::Expected(int clientWidth, int clientHeight, int scale)
{
    // The logical formulas at the logical client size; whole scales keep them exact.
    const Form1Expected::Layout logical = Form1Expected::At(clientWidth / scale, clientHeight / scale);
    // RECT holds edges, not sizes, so position and size are added before scaling: left 8, width
    // 100 at scale 2 gives 16 and 216.
    auto rect = [scale](Form1Expected::Bounds b) {
        return RECT{b.Left * scale, b.Top * scale, (b.Left + b.Width) * scale, (b.Top + b.Height) * scale};
    };
    return {rect(logical.Memo), rect(logical.Edit), rect(logical.Button)};
}

bool FormProbe::Same(const ControlRects& a, const ControlRects& b)
{
    return EqualRect(&a.Memo, &b.Memo) && EqualRect(&a.Edit, &b.Edit) && EqualRect(&a.Button, &b.Button);
}

std::string FormProbe::Describe(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top) + ")";
}

namespace {
// A client rectangle starts at 0,0, so its right and bottom are already its size: an outer width
// of 316 around a client width of 300 gives 16.
SIZE FrameExtra(HWND form)
{
    RECT outer{};
    RECT client{};
    GetWindowRect(form, &outer);
    GetClientRect(form, &client);
    return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}
}

RECT RectInClient(HWND parent, HWND child)
{
    RECT r{};
    GetWindowRect(child, &r);
    // The rectangle is passed as two points, its corners; the null source window means screen
    // coordinates.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void ResizeClientTo(HWND form, int width, int height)
{
    const SIZE extra = FrameExtra(form);
    SetWindowPos(form, nullptr, 0, 0, width + extra.cx, height + extra.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle(form);
}
