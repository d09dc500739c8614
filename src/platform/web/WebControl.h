#pragma once

#include "platform/web/PageBox.h"
#include "ui/platform/Anchors.h"
#include "ui/platform/NativeControl.h"

#include <optional>
#include <string>

class WebPeers;

// The peer of one control: an element of the form's client element or of a panel's, placed only by
// our anchor layout. A panel's children take their boxes relative to the panel's.
class WebControl final : public NativeControl {
public:
    // container: the id of the panel peer the control lies in, 0 for the client element.
    WebControl(NativeControlKind kind, int form, int container, WebPeers& peers);
    ~WebControl() override;
    WebControl(const WebControl&) = delete;
    WebControl& operator=(const WebControl&) = delete;

    void SetBounds(const TRectF& bounds) override;
    void SetAnchors(TAnchors anchors) override { anchors_ = anchors; }
    void SetText(std::string_view utf8) override;
    std::string Text() const override;
    void SetFocus() override;
    bool Focused() const override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetChecked(bool checked) override;
    bool Checked() const override;
    void SetItems(std::span<const std::string> items) override;
    void SetItemIndex(int index) override;
    int ItemIndex() const override;
    void SetLabelFor(NativeControl* target) override;

    int Id() const noexcept { return id_; }
    NativeControlKind Kind() const noexcept { return kind_; }
    // The size of the box last handed to the page: a panel's client area for its children.
    ClientSize Size() const noexcept { return size_; }

private:
    // Labels, buttons, check boxes and panels mark a mnemonic in their text; memos and edits do not.
    bool MarksMnemonic() const noexcept
    {
        return kind_ != NativeControlKind::Memo && kind_ != NativeControlKind::Edit && kind_ != NativeControlKind::ListBox;
    }

    WebPeers& peers_;
    NativeControlKind kind_;
    int form_;
    int container_;
    int id_;
    TAnchors anchors_ = TAnchors::Default();
    ClientSize size_;
    // The box last handed to the page: a pass that leaves the style as it is costs the page nothing.
    std::optional<PageBox> box_;
    // The text with its marks, which the page shows without them.
    std::string markedText_;
};
