#pragma once

#include "ui/platform/NativeFormWindow.h"

#include <string>
#include <vector>

class HeadlessControl;
class HeadlessPlatform;

// A simulated top-level window. Sizes are kept in pixels, as a window system keeps them; the
// library sees logical units through the scale. Size messages go out at once, as a real window
// system sends them while the call that caused them runs: for each change of size, for
// minimising and restoring, and for a move that gives the size again (as a move with a size
// does on Windows). A minimised window has the size of its task-bar stub and no client area.
class HeadlessWindow final : public NativeFormWindow {
public:
    // The frame around the client area at scale 1 until ChangeFrame: sizing borders and the caption bar.
    static constexpr ClientSize kDefaultFrame{16, 39};
    // A minimised window's outer size at scale 1.
    static constexpr ClientSize kMinimizedSize{160, 28};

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
    void Minimize() override;
    bool Visible() const override { return FVisible; }
    float Scale() const override { return FScale; }
    std::unique_ptr<NativeControl> CreateControl(NativeControlKind kind) override;

    // What the simulated user and window system do. Sizes are logical client sizes.
    void UserResize(int width, int height);
    void Maximize();
    void Restore();
    void MoveTo(int left, int top);
    void ChangeScale(float scale);
    // New frame metrics (a theme or caption-size change): the outer size stays and the client
    // area takes what the frame gives up or needs. Logical units at scale 1.
    void ChangeFrame(ClientSize frame);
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
    ClientSize OuterPixels() const noexcept;
    int ToPixels(int logical) const noexcept;
    int ToLogical(int pixels) const noexcept;
    struct PixelState {
        ClientSize Outer;
        ClientSize Client;
        bool Minimized;
        bool operator==(const PixelState&) const = default;
    };
    PixelState CurrentPixelState() const noexcept;
    // Runs a change of the window's state and sends a size message when the sizes or the
    // minimised state came out different.
    template <class Change>
    void ChangeSizes(Change&& change);
    void SendSizeMessage();

    HeadlessPlatform& FPlatform;
    FormWindowEvents& FEvents;
    std::string FCaption;
    int FLeft = 0;
    int FTop = 0;
    ClientSize FClientPixels;
    ClientSize FRestoredClientPixels;
    ClientSize FFrame = kDefaultFrame;
    float FScale = 1;
    bool FVisible = false;
    bool FMinimized = false;
    bool FMaximized = false;
    std::vector<HeadlessControl*> FControls;
    HeadlessControl* FFocused = nullptr;
};
