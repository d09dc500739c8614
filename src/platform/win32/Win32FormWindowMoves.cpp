#include "platform/win32/Win32FormWindow.h"

#include "platform/win32/DpiScale.h"
#include "platform/win32/Win32AppWindow.h"
#include "runtime/ScopedValue.h"
#include "ui/platform/CallbackGuard.h"

#include <algorithm>
#include <utility>

void Win32FormWindow::PlaceChild(HWND child, const TRectF& bounds)
{
    const double scale = CurrentScale();
    const int left = DpiScale::ToPixels(bounds.Left, scale);
    const int top = DpiScale::ToPixels(bounds.Top, scale);
    const int width = std::max(0, DpiScale::ToPixels(bounds.Width, scale));
    const int height = std::max(0, DpiScale::ToPixels(bounds.Height, scale));
    constexpr UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (resizing_) {
        // One batch holds the children of one window only.
        HDWP& batch = BatchFor(GetParent(child));
        if (batch)
            batch = DeferWindowPos(batch, child, nullptr, left, top, width, height, flags);
        if (batch)
            return;
    }
    SetWindowPos(child, nullptr, left, top, width, height, flags);
}

HDWP& Win32FormWindow::BatchFor(HWND parent)
{
    const auto found = std::ranges::find(batches_, parent, &std::pair<HWND, HDWP>::first);
    if (found != batches_.end())
        return found->second;
    return batches_.emplace_back(parent, BeginDeferWindowPos(static_cast<int>(controls_.size()))).second;
}

void Win32FormWindow::Resized(bool minimized, int clientWidth, int clientHeight)
{
    // However the main form came to be minimised (a call from outside, a size message), the
    // application minimises as a whole, as by the minimise box; posted, since the system is
    // still changing this window's state.
    if (minimized && appWindow_.IsMainForm(*this))
        PostMessageW(appWindow_.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    const double scale = CurrentScale();
    const WindowSizes sizes{.Outer = GetOuterSize(),
                            .Client = {DpiScale::ToLogical(clientWidth, scale), DpiScale::ToLogical(clientHeight, scale)},
                            .Minimized = minimized};
    {
        const ScopedValue resizing(resizing_, true);
        guard_.Run([&] { events_.WindowResized(sizes); });
    }
    // In the order begun: the pass places a container before its children, so a panel has its new
    // size before its children move in it.
    for (const auto& [parent, batch] : std::exchange(batches_, {}))
        if (batch)
            EndDeferWindowPos(batch);
}
