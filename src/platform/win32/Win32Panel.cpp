#include "platform/win32/Win32Control.h"

#include "platform/win32/DpiScale.h"
#include "platform/win32/Win32FormWindow.h"

#include <string>

namespace {

// Where the caption starts along the frame's top edge, and the gap on each side of it, in logical units.
constexpr int kCaptionInset = 8;
constexpr int kCaptionGap = 2;

// The group box: an etched frame whose top edge runs through the middle of the caption's line,
// interrupted by the caption.
void PaintCaption(HWND panel, HDC context, Win32FormWindow& form)
{
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(panel)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(panel, caption.data(), static_cast<int>(caption.size()))));
    if (caption.empty())
        return;
    const HGDIOBJ oldFont = SelectObject(context, form.Font());
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    RECT frame{};
    GetClientRect(panel, &frame);
    frame.top += metrics.tmHeight / 2;
    DrawEdge(context, &frame, EDGE_ETCHED, BF_RECT);

    const double scale = form.Scale();
    RECT text{DpiScale::ToPixels(kCaptionInset + kCaptionGap, scale), 0, frame.right, metrics.tmHeight};
    DrawTextW(context, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE | DT_CALCRECT);
    const int gap = DpiScale::ToPixels(kCaptionGap, scale);
    RECT strip{text.left - gap, 0, text.right + gap, metrics.tmHeight};
    FillRect(context, &strip, form.BackgroundBrush());
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
    DrawTextW(context, caption.c_str(), static_cast<int>(caption.size()), &text, DT_SINGLELINE);
    SelectObject(context, oldFont);
}

} // namespace

LRESULT CALLBACK Win32Control::PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Win32FormWindow* form = Win32FormWindow::Containing(window);
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    // The children's notifications and colour requests are the form's, wherever the child lies.
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return SendMessageW(form->Handle(), message, wParam, lParam);
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, form->BackgroundBrush());
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC context = BeginPaint(window, &paint);
        PaintCaption(window, context, *form);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SIZE:
        // The frame follows the whole box.
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
