#pragma once

#include <stdexcept>

#include "ui/platform/NativeControl.h"

#include <functional>
#include <string>

class HeadlessWindow;

// A simulated native control: it keeps what the library set and what the simulated user typed.
class HeadlessControl final : public NativeControl {
public:
    HeadlessControl(HeadlessWindow& window, NativeControlKind kind);
    ~HeadlessControl() override;
    HeadlessControl(const HeadlessControl&) = delete;
    HeadlessControl& operator=(const HeadlessControl&) = delete;

    void SetBounds(const TRectF& bounds) override;
    void SetText(std::string_view utf8) override { text_ = utf8; }
    std::string Text() const override { return text_; }
    void SetFocus() override;
    bool Focused() const override;
    // Until this platform has the peers of the new kinds, their parts refuse.
    void SetChecked(bool) override { Unsupported(); }
    bool Checked() const override { return false; }
    void SetItems(std::span<const std::string>) override { Unsupported(); }
    void SetItemIndex(int) override { Unsupported(); }
    int ItemIndex() const override { return -1; }
    void SetLabelFor(NativeControl*) override { Unsupported(); }

    NativeControlKind Kind() const noexcept { return kind_; }
    const TRectF& Bounds() const noexcept { return bounds_; }
    // Keyboard input from the simulated user.
    void Type(std::string_view utf8) { text_ += utf8; }
    // Runs whenever the library moves the peer, before the move; it may throw, as a failing
    // window system call would.
    void SetOnMove(std::function<void(const TRectF&)> hook) { onMove_ = std::move(hook); }

private:
    HeadlessWindow& window_;
    NativeControlKind kind_;
    TRectF bounds_;
    std::string text_;
    std::function<void(const TRectF&)> onMove_;

    [[noreturn]] static void Unsupported() { throw std::logic_error("This control kind has no peer on this platform yet"); }
};
