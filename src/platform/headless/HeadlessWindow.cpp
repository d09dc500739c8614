#include "platform/headless/HeadlessWindow.h"

#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>

namespace {
// The outer size the window system gives a new top-level window.
constexpr ClientSize kDefaultOuterSize{640, 480};
}

HeadlessWindow::HeadlessWindow(HeadlessPlatform& platform, FormWindowEvents& events, int left, int top)
    : FPlatform(platform), FEvents(events), FLeft(left), FTop(top),
      FClientPixels{kDefaultOuterSize.Width - kFrameWidth, kDefaultOuterSize.Height - kFrameHeight}
{
    FPlatform.WindowCreated(*this);
}

HeadlessWindow::~HeadlessWindow()
{
    FPlatform.WindowDestroyed(*this);
}

void HeadlessWindow::SetClientSize(int width, int height)
{
    ResizeClientPixels({ToPixels(width), ToPixels(height)});
}

ClientSize HeadlessWindow::GetClientSize() const
{
    return {static_cast<int>(std::lround(FClientPixels.Width / FScale)),
            static_cast<int>(std::lround(FClientPixels.Height / FScale))};
}

ClientSize HeadlessWindow::GetOuterSize() const
{
    const ClientSize frame = FramePixels();
    return {FClientPixels.Width + frame.Width, FClientPixels.Height + frame.Height};
}

void HeadlessWindow::Show()
{
    FVisible = true;
    FFocused = nullptr;
    FPlatform.WindowShown(*this);
}

std::unique_ptr<NativeControl> HeadlessWindow::CreateControl(NativeControlKind kind)
{
    return std::make_unique<HeadlessControl>(*this, kind);
}

void HeadlessWindow::UserResize(int width, int height)
{
    FMaximized = false;
    SetClientSize(width, height);
}

void HeadlessWindow::Maximize()
{
    if (FMaximized)
        return;
    FRestoredClientPixels = FClientPixels;
    FMaximized = true;
    FMinimized = false;
    const ClientSize screen = FPlatform.ScreenPixels();
    const ClientSize frame = FramePixels();
    ResizeClientPixels({screen.Width - frame.Width, screen.Height - frame.Height});
}

void HeadlessWindow::Minimize()
{
    // The window system keeps the size and reports nothing the form acts on.
    FMinimized = true;
}

void HeadlessWindow::Restore()
{
    if (FMinimized) {
        FMinimized = false;
        FEvents.WindowResized();
        return;
    }
    if (!FMaximized)
        return;
    FMaximized = false;
    ResizeClientPixels(FRestoredClientPixels);
}

void HeadlessWindow::MoveTo(int left, int top) noexcept
{
    FLeft = left;
    FTop = top;
}

void HeadlessWindow::ChangeScale(float scale)
{
    const ClientSize logical = GetClientSize();
    FScale = scale;
    ResizeClientPixels({ToPixels(logical.Width), ToPixels(logical.Height)});
}

void HeadlessWindow::RequestClose()
{
    FEvents.CloseRequested();
}

void HeadlessWindow::PressTab(bool backward)
{
    FEvents.TabPressed(backward);
}

void HeadlessWindow::Type(std::string_view utf8)
{
    if (FFocused && FFocused->Kind() != NativeControlKind::Button)
        FFocused->Type(utf8);
}

void HeadlessWindow::ClickAt(TPointF point)
{
    HeadlessControl* target = ControlAt(point);
    if (!target)
        return;
    FFocused = target;
    if (target->Kind() == NativeControlKind::Button)
        FEvents.ControlClicked(*target);
}

HeadlessControl* HeadlessWindow::ControlAt(TPointF point) const noexcept
{
    const auto hit = std::find_if(FControls.rbegin(), FControls.rend(),
                                  [&](const HeadlessControl* c) { return c->Bounds().Contains(point); });
    return hit == FControls.rend() ? nullptr : *hit;
}

void HeadlessWindow::AddControl(HeadlessControl& control)
{
    FControls.push_back(&control);
}

void HeadlessWindow::RemoveControl(HeadlessControl& control) noexcept
{
    if (FFocused == &control)
        FFocused = nullptr;
    std::erase(FControls, &control);
}

ClientSize HeadlessWindow::FramePixels() const noexcept
{
    return {ToPixels(kFrameWidth), ToPixels(kFrameHeight)};
}

int HeadlessWindow::ToPixels(int logical) const noexcept
{
    return static_cast<int>(std::ceil(static_cast<float>(logical) * FScale));
}

void HeadlessWindow::ResizeClientPixels(ClientSize pixels)
{
    const ClientSize before = GetOuterSize();
    FClientPixels = {std::max(pixels.Width, 0), std::max(pixels.Height, 0)};
    if (GetOuterSize() != before)
        FEvents.WindowResized();
}
