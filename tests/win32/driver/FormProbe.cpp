#include "FormProbe.h"

#include "RunningApp.h"

#include <algorithm>

FormProbe::FormProbe(HWND form) : form_(form)
{
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring name = ClassOf(child);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (_wcsicmp(name.c_str(), L"Button") == 0)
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

RECT FormProbe::InClient(HWND child) const
{
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, form_, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

ControlRects FormProbe::Rects() const
{
    return {InClient(memo_), InClient(edit_), InClient(button_)};
}

namespace {

GUITHREADINFO ThreadInfoOf(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info;
}

} // namespace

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
    // Logical formulas (W, H in logical units): Memo 8, 40, max(0, W - 16) x max(0, H - 47);
    // Edit W - 273, 8, 185 x 22; Button W - 89, 8, 80 x 22. Whole scales keep them exact.
    const int W = clientWidth / scale;
    const int H = clientHeight / scale;
    auto rect = [scale](int left, int top, int width, int height) {
        return RECT{left * scale, top * scale, (left + width) * scale, (top + height) * scale};
    };
    return {rect(8, 40, std::max(0, W - 16), std::max(0, H - 47)), rect(W - 273, 8, 185, 22), rect(W - 89, 8, 80, 22)};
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
SIZE FrameExtra(HWND form)
{
    RECT outer{};
    RECT client{};
    GetWindowRect(form, &outer);
    GetClientRect(form, &client);
    return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}
}

void ResizeClientTo(HWND form, int width, int height)
{
    const SIZE extra = FrameExtra(form);
    SetWindowPos(form, nullptr, 0, 0, width + extra.cx, height + extra.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle(form);
}
