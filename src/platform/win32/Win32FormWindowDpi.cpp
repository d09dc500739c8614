#include "platform/win32/Win32FormWindow.h"

#include "platform/win32/DpiScale.h"
#include "platform/win32/MonitorDpi.h"
#include "platform/win32/Win32Control.h"

#include <utility>

namespace {

constexpr int kFontLogicalHeight = 12; // 9 points at 96 DPI

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

} // namespace

void Win32FormWindow::SetClientSize(int width, int height)
{
    const double scale = CurrentScale();
    ApplyClientPixels(DpiScale::ToPixels(width, scale), DpiScale::ToPixels(height, scale), *dpi_);
}

void Win32FormWindow::ApplyClientPixels(int width, int height, int dpi)
{
    constexpr UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_EXSTYLE));
    const RECT outer = OuterRectForClient(width, height, style, exStyle, GetMenu(handle_) != nullptr, dpi);
    SetWindowPos(handle_, nullptr, 0, 0, Width(outer), Height(outer), flags);
    // The frame the system actually draws may not follow the DPI (it does not under every window
    // manager), and a menu bar may wrap onto more lines: the client area that came out says by how
    // much to correct the outer size.
    RECT client{};
    GetClientRect(handle_, &client);
    const int missingWidth = width - Width(client);
    const int missingHeight = height - Height(client);
    if ((missingWidth != 0 || missingHeight != 0) && !IsIconic(handle_) && !IsZoomed(handle_)) {
        RECT now{};
        GetWindowRect(handle_, &now);
        SetWindowPos(handle_, nullptr, 0, 0, Width(now) + missingWidth, Height(now) + missingHeight, flags);
    }
}

ClientSize Win32FormWindow::GetClientSize() const
{
    RECT client{};
    GetClientRect(handle_, &client);
    const double scale = CurrentScale();
    return {DpiScale::ToLogical(Width(client), scale), DpiScale::ToLogical(Height(client), scale)};
}

ClientSize Win32FormWindow::GetOuterSize() const
{
    RECT outer{};
    GetWindowRect(handle_, &outer);
    const double scale = CurrentScale();
    return {DpiScale::ToLogical(Width(outer), scale), DpiScale::ToLogical(Height(outer), scale)};
}

float Win32FormWindow::Scale() const
{
    return static_cast<float>(CurrentScale());
}

double Win32FormWindow::CurrentScale() const
{
    if (!dpi_)
        dpi_ = MonitorDpiFor(handle_);
    return DpiScale::FromDpi(*dpi_);
}

HFONT Win32FormWindow::Font()
{
    if (!font_) {
        const int height = DpiScale::ToPixels(kFontLogicalHeight, CurrentScale());
        font_ = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Segoe UI");
    }
    return font_;
}

void Win32FormWindow::DpiChanged(int dpi)
{
    const double scale = DpiScale::FromDpi(dpi);
    if (DpiScale::Same(scale, CurrentScale()))
        return;
    // The logical client size stays; the pixels follow the new scale. The window keeps its
    // top-left corner, z-order and activation: the suggested rectangle is not used.
    const ClientSize logical = GetClientSize();
    dpi_ = dpi;
    if (font_)
        DeleteObject(std::exchange(font_, nullptr));
    ApplyClientPixels(DpiScale::ToPixels(logical.Width, scale), DpiScale::ToPixels(logical.Height, scale), dpi);
    for (Win32Control* control : controls_)
        control->Rescale();
    InvalidateRect(handle_, nullptr, TRUE);
}
