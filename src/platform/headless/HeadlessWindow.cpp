#include "platform/headless/HeadlessWindow.h"

#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The outer size the window system gives a new top-level window.
constexpr ClientSize kDefaultOuterSize{640, 480};
}

HeadlessWindow::HeadlessWindow(HeadlessPlatform& platform, FormWindowEvents& events, int left, int top)
    : FPlatform(platform), FEvents(events), FLeft(left), FTop(top),
      FClientPixels{kDefaultOuterSize.Width - kDefaultFrame.Width, kDefaultOuterSize.Height - kDefaultFrame.Height}
{
    FPlatform.WindowCreated(*this);
}

HeadlessWindow::~HeadlessWindow()
{
    FPlatform.WindowDestroyed(*this);
}

void HeadlessWindow::SetClientSize(int width, int height)
{
    ChangeSizes([&] { FClientPixels = {ToPixels(width), ToPixels(height)}; });
}

ClientSize HeadlessWindow::GetClientSize() const
{
    if (FMinimized)
        return {};
    return {ToLogical(FClientPixels.Width), ToLogical(FClientPixels.Height)};
}

ClientSize HeadlessWindow::GetOuterSize() const
{
    if (FMinimized)
        return kMinimizedSize;
    const ClientSize outer = OuterPixels();
    return {ToLogical(outer.Width), ToLogical(outer.Height)};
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
    ChangeSizes([&] {
        FMaximized = false;
        FMinimized = false;
        FClientPixels = {ToPixels(width), ToPixels(height)};
    });
}

void HeadlessWindow::Maximize()
{
    ChangeSizes([&] {
        FMinimized = false;
        if (std::exchange(FMaximized, true))
            return;
        FRestoredClientPixels = FClientPixels;
        const ClientSize screen = FPlatform.ScreenPixels();
        const ClientSize frame = FramePixels();
        FClientPixels = {screen.Width - frame.Width, screen.Height - frame.Height};
    });
}

void HeadlessWindow::Minimize()
{
    ChangeSizes([&] { FMinimized = true; });
}

void HeadlessWindow::Restore()
{
    // A minimised window comes back as it was, maximised or not; a maximised one to its earlier size.
    ChangeSizes([&] {
        if (std::exchange(FMinimized, false) || !std::exchange(FMaximized, false))
            return;
        FClientPixels = FRestoredClientPixels;
    });
}

void HeadlessWindow::MoveTo(int left, int top)
{
    FLeft = left;
    FTop = top;
    SendSizeMessage();
}

void HeadlessWindow::ChangeScale(float scale)
{
    const ClientSize logical = {ToLogical(FClientPixels.Width), ToLogical(FClientPixels.Height)};
    ChangeSizes([&] {
        FScale = scale;
        FClientPixels = {ToPixels(logical.Width), ToPixels(logical.Height)};
    });
}

void HeadlessWindow::ChangeFrame(ClientSize frame)
{
    const ClientSize outer = OuterPixels();
    ChangeSizes([&] {
        FFrame = frame;
        const ClientSize framePixels = FramePixels();
        FClientPixels = {outer.Width - framePixels.Width, outer.Height - framePixels.Height};
    });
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
    return {ToPixels(FFrame.Width), ToPixels(FFrame.Height)};
}

ClientSize HeadlessWindow::OuterPixels() const noexcept
{
    const ClientSize frame = FramePixels();
    return {FClientPixels.Width + frame.Width, FClientPixels.Height + frame.Height};
}

int HeadlessWindow::ToPixels(int logical) const noexcept
{
    return static_cast<int>(std::ceil(static_cast<float>(logical) * FScale));
}

int HeadlessWindow::ToLogical(int pixels) const noexcept
{
    return static_cast<int>(std::lround(static_cast<float>(pixels) / FScale));
}

template <class Change>
void HeadlessWindow::ChangeSizes(Change&& change)
{
    const PixelState before = CurrentPixelState();
    change();
    FClientPixels = {std::max(FClientPixels.Width, 0), std::max(FClientPixels.Height, 0)};
    if (CurrentPixelState() != before)
        SendSizeMessage();
}

HeadlessWindow::PixelState HeadlessWindow::CurrentPixelState() const noexcept
{
    return {OuterPixels(), FClientPixels, FMinimized};
}

void HeadlessWindow::SendSizeMessage()
{
    FEvents.WindowResized({GetOuterSize(), GetClientSize(), FMinimized});
}
