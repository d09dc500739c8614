#pragma once

#include "ui/platform/NativeControl.h"

#include <windows.h>

class Win32FormWindow;

// A native child of a form window or of a panel: EDIT (multi-line or single-line), push BUTTON,
// STATIC label, BUTTON check box, LISTBOX, or a panel of this module's own window class. It keeps
// its logical bounds so that a change of the form's scale can place it again.
class Win32Control final : public NativeControl {
public:
    // The panel's window class: a container that passes its children's notifications on to the form
    // and draws its caption, when it has one, as a group box.
    static constexpr const wchar_t* kPanelClassName = L"AnchorDemoPanel";
    static LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // parent: the form's window or a panel's.
    Win32Control(Win32FormWindow& form, NativeControlKind kind, HWND parent);
    ~Win32Control() override;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    void SetBounds(const TRectF& bounds) override;
    void SetText(std::string_view utf8) override;
    std::string Text() const override;
    void SetFocus() override;
    bool Focused() const override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetChecked(bool checked) override;
    bool Checked() const override;
    void SetItems(std::span<const std::string> items) override;
    void InsertItem(std::span<const std::string> items, int index) override;
    void DeleteItem(std::span<const std::string> items, int index) override;
    void SetItemIndex(int index) override;
    int ItemIndex() const override;
    void SetLabelFor(NativeControl* target) override;
    void SetDefaultButton(bool isDefault) override;

    NativeControlKind Kind() const noexcept { return kind_; }
    HWND Handle() const noexcept { return handle_; }
    // True while SetText runs: the change notification it causes is not the user's.
    bool SettingText() const noexcept { return settingText_; }
    // Places the peer again at the form's current scale and font.
    void Rescale();

private:
    Win32FormWindow& form_;
    NativeControlKind kind_;
    HWND handle_ = nullptr;
    TRectF bounds_;
    bool settingText_ = false;
};
