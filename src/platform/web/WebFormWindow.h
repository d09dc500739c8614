#pragma once

#include "platform/web/Page.h"
#include "ui/platform/NativeFormWindow.h"

class WebPeers;

// The events of a form's menus, its shortcuts and its context menu requests, defined by the menus'
// peer: a program that creates no menus links none of it, and has it null.
[[gnu::weak]] void DispatchMenuEvent(FormWindowEvents& events, const WebPeers& peers, const page::Event& event);

// A form's window: an element that fills the page, a title bar with the caption, and under it the
// client element that holds the controls. The page's size is the window's: until the first
// showing the window keeps the size the form asks for, from then on the form follows the page.
class WebFormWindow final : public NativeFormWindow {
public:
    WebFormWindow(FormWindowEvents& events, WebPeers& peers);
    ~WebFormWindow() override;
    WebFormWindow(const WebFormWindow&) = delete;
    WebFormWindow& operator=(const WebFormWindow&) = delete;

    void SetCaption(std::string_view utf8) override;
    void SetClientSize(int width, int height) override;
    ClientSize GetClientSize() const override;
    ClientSize GetOuterSize() const override;
    void Show() override;
    bool Visible() const override;
    // The page's other forms take no input until the hide; the page turns to the form shown before.
    void ShowModal() override;
    void Hide() override;
    // A page cannot be minimised.
    void Minimize() override {}
    float Scale() const override;
    std::unique_ptr<NativeControl> CreateControl(NativeControlKind kind, NativeControl* container) override;
    // A form fills the page: it has no frame to size or stack, and no place to centre.
    void SetFrame(const FormFrame&) override {}
    void CenterOn(const NativeFormWindow*) override {}

    // The page's id of the form's element.
    int Id() const noexcept { return id_; }
    // Hands an event of this window to the form; what the form throws leaves here.
    void Dispatch(const page::Event& event);

private:
    FormWindowEvents& events_;
    WebPeers& peers_;
    int id_;
    ClientSize clientSize_;
    // The page's size as the page last reported it; while hidden the window is its client area.
    ClientSize outerSize_;
    bool shown_ = false;
};
