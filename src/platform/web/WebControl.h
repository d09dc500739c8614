#pragma once

#include "ui/platform/NativeControl.h"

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
    void SetText(std::string_view utf8) override;
    std::string Text() const override;
    void SetFocus() override;
    bool Focused() const override;

private:
    WebPeers& peers_;
    int id_;
};
