#pragma once

#include <stdexcept>

#include "ui/platform/NativeControl.h"


#include <QPointer>
#include <QWidget>

// The peer of one control: a QPlainTextEdit, QLineEdit or QPushButton that is a child of the
// form's widget. Only our anchor layout places it.
class QtControl final : public NativeControl {
public:
    QtControl(NativeControlKind kind, QWidget& form);
    ~QtControl() override;
    QtControl(const QtControl&) = delete;
    QtControl& operator=(const QtControl&) = delete;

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

    NativeControlKind Kind() const noexcept { return kind_; }
    // Null once the form's window, which owns the widget, has gone.
    QWidget* Widget() const noexcept { return widget_.data(); }

private:
    NativeControlKind kind_;
    QPointer<QWidget> widget_;

    [[noreturn]] static void Unsupported() { throw std::logic_error("This control kind has no peer on this platform yet"); }
};
