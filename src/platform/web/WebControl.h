#pragma once

#include <stdexcept>

#include "platform/web/PageBox.h"
#include "ui/platform/NativeControl.h"

#include "ui/Anchors.h"

#include <optional>

class WebPeers;

// The peer of one control: a textarea, an input or a button in the form's client element, placed
// only by our anchor layout.
class WebControl final : public NativeControl {
public:
    WebControl(NativeControlKind kind, int form, WebPeers& peers);
    ~WebControl() override;
    WebControl(const WebControl&) = delete;
    WebControl& operator=(const WebControl&) = delete;

    void SetBounds(const TRectF& bounds) override;
    void SetAnchors(TAnchors anchors) override { anchors_ = anchors; }
    void SetText(std::string_view utf8) override;
    std::string Text() const override;
    void SetFocus() override;
    bool Focused() const override;
    // Until this platform has the peers of the new kinds, their parts refuse.
    void SetChecked(bool) override { Unsupported(); }
    bool Checked() const override { return false; }
    void SetItems(std::span<const std::string>) override { Unsupported(); }
    void SetItemIndex(int) override { Unsupported(); }
    int ItemIndex() const override { return -1; }
    void SetLabelFor(NativeControl*) override { Unsupported(); }

private:
    WebPeers& peers_;
    int form_;
    int id_;
    TAnchors anchors_ = TAnchors::Default();
    // The box last handed to the page: a pass that leaves the style as it is costs the page nothing.
    std::optional<PageBox> box_;

    [[noreturn]] static void Unsupported() { throw std::logic_error("This control kind has no peer on this platform yet"); }
};
