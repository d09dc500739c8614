#pragma once

#include "ui/platform/NativeControl.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

class HeadlessWindow;

// A simulated native control: it keeps what the library set and what the simulated user did.
// A peer created in a panel peer is placed relative to the panel's top-left corner.
class HeadlessControl final : public NativeControl {
public:
    // The height of a list box's row in logical units, for clicks on its items.
    static constexpr float kListRowHeight = 16;

    HeadlessControl(HeadlessWindow& window, NativeControlKind kind, HeadlessControl* container);
    ~HeadlessControl() override;
    HeadlessControl(const HeadlessControl&) = delete;
    HeadlessControl& operator=(const HeadlessControl&) = delete;

    void SetBounds(const TRectF& bounds) override;
    void SetAnchors(TAnchors anchors) override { anchors_ = anchors; }
    void SetText(std::string_view utf8) override { text_ = utf8; }
    std::string Text() const override { return text_; }
    void SetFocus() override;
    bool Focused() const override;
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void SetChecked(bool checked) override { checked_ = checked; }
    bool Checked() const override { return checked_; }
    void SetItems(std::span<const std::string> items) override;
    void InsertItem(std::span<const std::string> items, int index) override;
    void DeleteItem(std::span<const std::string> items, int index) override;
    void SetItemIndex(int index) override;
    int ItemIndex() const override { return itemIndex_; }
    void SetLabelFor(NativeControl* target) override;

    NativeControlKind Kind() const noexcept { return kind_; }
    // Relative to the container: the panel's box, or the client area.
    const TRectF& Bounds() const noexcept { return bounds_; }
    // The edges the library last said the control keeps its distances to.
    TAnchors Anchors() const noexcept { return anchors_; }
    // Relative to the window's client area, through the containers.
    TRectF WindowBounds() const noexcept;
    HeadlessControl* Container() const noexcept { return container_; }
    const std::vector<std::string>& Items() const noexcept { return items_; }
    // How often the library sent the whole list, where a change of one item needs one item sent.
    int WholeListsSent() const noexcept { return wholeListsSent_; }
    // What a screen reader announces: the text of the label that names the control, without its
    // marks; empty when no label does.
    std::string AccessibleName() const;
    HeadlessControl* LabelledBy() const noexcept { return labelledBy_; }
    bool TakesFocus() const noexcept;
    bool Visible() const noexcept { return visible_; }
    bool Enabled() const noexcept { return enabled_; }
    // Visible and enabled, and so are the panels it is in: the user can see it and use it.
    bool Usable() const noexcept;

    // What the simulated user does to this control; each returns whether the control's state
    // changed, which the window reports to the form. Typing adds to a text box's text and, in a list
    // box, selects the next item after the selected one that starts with the typed character.
    bool Type(std::string_view utf8);
    bool Toggle();
    bool Select(int index);
    // Runs whenever the library moves the peer, before the move; it may throw, as a failing
    // window system call would.
    void SetOnMove(std::function<void(const TRectF&)> hook) { onMove_ = std::move(hook); }

private:
    HeadlessWindow& window_;
    NativeControlKind kind_;
    HeadlessControl* container_;
    TRectF bounds_;
    TAnchors anchors_;
    std::string text_;
    bool checked_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int wholeListsSent_ = 0;
    // A label's target, and the label that names a control.
    HeadlessControl* labelFor_ = nullptr;
    HeadlessControl* labelledBy_ = nullptr;
    std::function<void(const TRectF&)> onMove_;
};
