#pragma once

#include <stdexcept>

#include "ui/platform/NativeControl.h"

#include <windows.h>

class Win32FormWindow;

// A native EDIT (multi-line or single-line) or BUTTON child of a form window. It keeps its
// logical bounds so that a change of the form's scale can place it again.
class Win32Control final : public NativeControl {
public:
    Win32Control(Win32FormWindow& form, NativeControlKind kind);
    ~Win32Control() override;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    void SetBounds(const TRectF& bounds) override;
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

    HWND Handle() const noexcept { return handle_; }
    // True while SetText runs: the change notification it causes is not the user's.
    bool SettingText() const noexcept { return settingText_; }
    // Places the peer again at the form's current scale and font.
    void Rescale();

private:
    Win32FormWindow& form_;
    HWND handle_ = nullptr;
    TRectF bounds_;
    bool settingText_ = false;

    [[noreturn]] static void Unsupported() { throw std::logic_error("This control kind has no peer on this platform yet"); }
};
