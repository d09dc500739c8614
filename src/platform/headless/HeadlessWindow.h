#pragma once

#include "ui/platform/NativeFormWindow.h"

#include <string>
#include <vector>

class HeadlessControl;
class HeadlessPlatform;

// A simulated top-level window. Sizes are kept in pixels, as a window system keeps them; the
// library sees logical units through the scale. Changes of size report WindowResized at once,
// as a real window system reports them while the call that caused them runs.
class HeadlessWindow final : public NativeFormWindow {
public:
    // The frame around the client area at scale 1: sizing borders and the caption bar.
    static constexpr int kFrameWidth = 16;
    static constexpr int kFrameHeight = 39;

    HeadlessWindow(HeadlessPlatform& platform, FormWindowEvents& events, int left, int top);
    ~HeadlessWindow() override;
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    void SetCaption(std::string_view utf8) override { FCaption = utf8; }
    void SetClientSize(int width, int height) override;
    ClientSize GetClientSize() const override;
    ClientSize GetOuterSize() const override;
    void Show() override;
    void Hide() override { FVisible = false; }
    bool Visible() const override { return FVisible; }
    float Scale() const override { return FScale; }
    std::unique_ptr<NativeControl> CreateControl(NativeControlKind kind) override;

    // What the simulated user and window system do. Sizes are logical client sizes.
    void UserResize(int width, int height);
    void Maximize();
    void Minimize();
    void Restore();
    void MoveTo(int left, int top) noexcept;
    void ChangeScale(float scale);
    void RequestClose();
    void PressTab(bool backward);
    void Type(std::string_view utf8);
    // A mouse click at a point of the client area: the topmost control there takes the focus,
    // and a button reports its click.
    void ClickAt(TPointF point);

    const std::string& Caption() const noexcept { return FCaption; }
    int Left() const noexcept { return FLeft; }
    int Top() const noexcept { return FTop; }
    bool Minimized() const noexcept { return FMinimized; }
    bool Maximized() const noexcept { return FMaximized; }
    ClientSize ClientPixels() const noexcept { return FClientPixels; }
    // Controls in creation order: a later one is stacked over an earlier one.
    const std::vector<HeadlessControl*>& Controls() const noexcept { return FControls; }
    HeadlessControl* ControlAt(TPointF point) const noexcept;
    HeadlessControl* FocusedControl() const noexcept { return FFocused; }

    void AddControl(HeadlessControl& control);
    void RemoveControl(HeadlessControl& control) noexcept;
    void SetFocusedControl(HeadlessControl* control) noexcept { FFocused = control; }

private:
    ClientSize FramePixels() const noexcept;
    int ToPixels(int logical) const noexcept;
    // Sets the client area in pixels and reports the change when the outer size changed.
    void ResizeClientPixels(ClientSize pixels);

    HeadlessPlatform& FPlatform;
    FormWindowEvents& FEvents;
    std::string FCaption;
    int FLeft = 0;
    int FTop = 0;
    ClientSize FClientPixels;
    ClientSize FRestoredClientPixels;
    float FScale = 1;
    bool FVisible = false;
    bool FMinimized = false;
    bool FMaximized = false;
    std::vector<HeadlessControl*> FControls;
    HeadlessControl* FFocused = nullptr;
};
