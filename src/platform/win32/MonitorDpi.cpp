/*
 * Finds a window's DPI and the outer rectangle for a client area, trying the newer system
 * functions first and falling back to the older calls.
 */
#include "platform/win32/MonitorDpi.h"

#include "platform/win32/SystemFunction.h"

namespace {

constexpr int kMonitorEffectiveDpi = 0; // MDT_EFFECTIVE_DPI
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

} // namespace

int MonitorDpiFor(HWND window)
{
    // Looked up at the first call and kept, null included, so a missing function is not searched
    // for again.
    static const auto getDpiForMonitor = LookUpSystemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    if (getDpiForMonitor) {
        UINT dpiX = 0;
        UINT dpiY = 0;
        HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
        if (SUCCEEDED(getDpiForMonitor(monitor, kMonitorEffectiveDpi, &dpiX, &dpiY)) && dpiX > 0)
            return static_cast<int>(dpiX);
    }
    HDC context = GetDC(window);
    const int dpi = GetDeviceCaps(context, LOGPIXELSX);
    ReleaseDC(window, context);
    return dpi;
}

RECT OuterRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, bool menu, int dpi)
{
    static const auto adjustForDpi = LookUpSystemFunction<AdjustForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi");
    RECT rect{0, 0, clientWidth, clientHeight};
    if (!adjustForDpi || !adjustForDpi(&rect, style, menu, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&rect, style, menu, exStyle);
    // The client area starts at 0,0, so a frame makes left and top negative: the outer width is
    // right minus left, not right.
    return rect;
}
