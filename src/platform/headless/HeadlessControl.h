#pragma once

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
    void SetText(std::string_view utf8) override { FText = utf8; }
    std::string Text() const override { return FText; }
    void SetFocus() override;
    bool Focused() const override;

    NativeControlKind Kind() const noexcept { return FKind; }
    const TRectF& Bounds() const noexcept { return FBounds; }
    // Keyboard input from the simulated user.
    void Type(std::string_view utf8) { FText += utf8; }
    // Runs whenever the library moves the peer, before the move; it may throw, as a failing
    // window system call would.
    void SetOnMove(std::function<void(const TRectF&)> hook) { FOnMove = std::move(hook); }

private:
    HeadlessWindow& FWindow;
    NativeControlKind FKind;
    TRectF FBounds;
    std::string FText;
    std::function<void(const TRectF&)> FOnMove;
};
